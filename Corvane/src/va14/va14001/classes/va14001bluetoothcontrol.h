#pragma once

#include "va14001_export.h"
#include "wt32bluetoothcontrol.h"

class Va14001Model;

// The first-version VA14-001's control of its WT32 Bluetooth module: the command lines of each
// adapter setting come from the model's command lists, chosen by the setting's row. It also
// reads the module's report of its serial port binding into the cache.
class VA14001_EXPORT Va14001BlueToothControl : public WT32BlueToothControl
{
    Q_OBJECT

public:
    // The index of the module's serial settings (as row 4's) in the cache.
    static constexpr CacheDataValues SerialPortSetting = CacheDataValues(7);

    Va14001BlueToothControl(Va14001Model *model, QObject *parent = nullptr);

public slots:
    void clearPairingInfo() override;
    void setDefaults() override;
    void writeAll() override;
    void writeMicBias();
    void writeProfile();
    void writeSideToneEnabled();
    void writeSecurity();
    void writeBaud();

protected:
    QVariant getValue(const WT32BlueToothControl::CacheDataValues &key) const override;
    QStringList setProfileCommands() const override;
    bool setCacheValueFromReceivedCommand(const QStringList &words) override;
    virtual QStringList clearPairingInfoCommands() const;
    virtual QStringList setMicBiasCommands() const;
    virtual QStringList setSideToneEnabledCommands() const;
    virtual QStringList setSecurityCommands() const;
    virtual QStringList setBaudCommands() const;

private:
    const Va14001Model *va14Model() const;
    int rowValue(int row) const;
};
