#pragma once

#include "va12001_export.h"
#include "vrx2004frontpanel.h"

// The single-user control panel that operates a running VA12-001 over the product-control port:
// the dual remote audio controller's face with the VA12-001's virtual-panel rows on its own
// picture. It only drives the unit, so reports and comparisons leave it out.
class VA12001_EXPORT Va12001VirtualPanel : public Vrx2004FrontPanel
{
    Q_OBJECT

public:
    explicit Va12001VirtualPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va12001VirtualPanel() override;

    bool isPrintable() const override;
    int firstButtonLegendRow() const override;
    int lastButtonLegendRow() const override;
    int lockButtonLegendsRow() const override;
    QList<int> txEnableSwitchRows() const override;
    QList<int> rxEnableSwitchRows() const override;
    QList<int> txVolumeKnobRows() const override;
    QList<int> rxVolumeKnobRows() const override;
    int txRotatryKnobRow() const override;
    int masterRxVolumeKnobRow() const override;
    int voxVolumeKnobRow() const override;
    int icsVolumeKnobRow() const override;
    int emerNormSwitchRow() const override;
    int xmitIcsSwitchRow() const override;
};
