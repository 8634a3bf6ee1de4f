#pragma once

#include "connectormappanel.h"
#include "vch3001_export.h"

// The control head's five sheets: the P1 and P2/P3 connectors, the notes, the J1 interconnect
// and its options.
class VCH3001_EXPORT Vch3001ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Vch3001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vch3001ConnectorMapPanel() override;

    // Makes the sheets, then lists them (the base init).
    void init() override;
};
