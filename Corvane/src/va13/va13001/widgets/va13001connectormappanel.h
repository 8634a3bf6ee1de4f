#pragma once

#include "connectormappanel.h"
#include "va13001_export.h"

// The VA13-001's six sheets: the P1 connector, the notes, the J1 interconnect and its three
// user options.
class VA13001_EXPORT Va13001ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va13001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // Makes the sheets, then lists them (the base init).
    void init() override;
};
