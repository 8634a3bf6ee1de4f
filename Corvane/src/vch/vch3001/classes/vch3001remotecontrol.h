#pragma once

#include "vch3001_export.h"
#include "vrx001abstractremotecontrol.h"

// Live control of a VRX unit from the VCH3-001's front panel: the head's knob and switch rows
// (22 to 35) on the engine's value codes. Opening the link reads the unit's current state into
// the model; the watchdog is always served. The potentiometers no row feeds go out at 255.
class VCH3001_EXPORT Vch3001RemoteControl : public Vrx001AbstractRemoteControl
{
    Q_OBJECT

public:
    // The value of the codes that no row of the head feeds.
    static constexpr int UnusedLevel = 255;

    explicit Vch3001RemoteControl(CvnModel *model, QObject *parent = nullptr);

    void close() override;
    bool open() override;

    // The value code written when the row changes; -1 for rows that drive none.
    static int rowValue(const int &row);

protected:
    void updateRowInDevice(const int &row) override;

public:
    void setModelData() override;
    void getModelData() override;
    bool watchDogEnabled() const override;

protected:
    // The row's current value (edit role).
    QVariant rowData(const int &row) const;
    void setRow(const int &row, const int &value);
};
