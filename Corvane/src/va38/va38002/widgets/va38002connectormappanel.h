#pragma once

#include "va38002_export.h"
#include "va38044connectormappanel.h"

// The VA38-044's nine sheets under the VA38-002's drawing.
class VA38002_EXPORT Va38002ConnectorMapPanel : public Va38044ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va38002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38002ConnectorMapPanel() override;

    void init() override;
};
