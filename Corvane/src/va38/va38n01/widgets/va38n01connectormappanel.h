#pragma once

#include "va38001connectormappanel.h"
#include "va38n01_export.h"

// The VA38-001's eight sheets under the VA38-N01's drawing.
class VA38N01_EXPORT Va38N01ConnectorMapPanel : public Va38001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va38N01ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38N01ConnectorMapPanel() override;

    void init() override;
};
