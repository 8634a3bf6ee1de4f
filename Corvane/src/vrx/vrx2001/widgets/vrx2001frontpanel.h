#pragma once

#include "frontpanel.h"
#include "vrx2001_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#endif

class QAction;
class QToolBar;
class VLed;

// One user's control head of the dual remote audio controller: the first user's nineteen
// legends, toggle switches, volume knobs and transmit selector live on its picture, with the
// product-control LED, tool bar and legend lock above it. The product drives the actions and the
// LED. Derived faces override the row functions and the legend rows; init reaches every row
// through them.
class VRX2001_EXPORT Vrx2001FrontPanel : public FrontPanel
{
    Q_OBJECT

public:
    explicit Vrx2001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx2001FrontPanel() override;

    void init() override;
    int firstButtonLegendRow() const override;
    int lastButtonLegendRow() const override;

    virtual int lockButtonLegendsRow() const;
    virtual QList<int> txEnableSwitchRows() const;
    virtual QList<int> rxEnableSwitchRows() const;
    virtual QList<int> txVolumeKnobRows() const;
    virtual QList<int> rxVolumeKnobRows() const;
    virtual int txRotatryKnobRow() const;
    virtual int masterRxVolumeKnobRow() const;
    virtual int voxVolumeKnobRow() const;
    virtual int icsVolumeKnobRow() const;
    virtual int emerNormSwitchRow() const;
    virtual int xmitIcsSwitchRow() const;
    // A switch as the face labels it: the legends beside it as they read now ("COM3",
    // "EMER/NORM"), a blank legend by the text it has by default; empty for a row that is no
    // switch of this face.
    QString switchLabel(int row) const;

    QAction *enableRemoteControlAction = nullptr;
    QAction *programPowerUpSettingsAction = nullptr;
    QAction *programCurrentSettingsAction = nullptr;
    QAction *readPowerUpSettingsAction = nullptr;
    QAction *readCurrentSettingsAction = nullptr;
    VLed *productControlLed = nullptr;
    QToolBar *productControlToolBar = nullptr;

public slots:
    void onLockLabelsToggled(const bool &locked);
};
