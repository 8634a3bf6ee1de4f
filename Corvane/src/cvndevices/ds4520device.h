#pragma once

#include "cvndevices_export.h"
#include "fixedlayoutdevice.h"

// The DS4520 I/O expander: nine I/O pins with pull-ups, 64 bytes of EEPROM and its control
// registers. The image covers registers 00h-F7h; pages 0-7 are the EEPROM, page 8 the
// registers F0h-F7h.
class CVNDEVICES_EXPORT DS4520Device : public FixedLayoutDevice
{
    Q_OBJECT

public:
    static constexpr quint8 PullUpEnable0 = 0xF0;
    static constexpr quint8 PullUpEnable1 = 0xF1;
    static constexpr quint8 IoControl0 = 0xF2;
    static constexpr quint8 IoControl1 = 0xF3;
    static constexpr quint8 Configuration = 0xF4;
    // The configuration's SEE bit: writes to F0h-F3h reach their SRAM copy alone, not the
    // EEPROM a power-up reloads them from.
    static constexpr quint8 VolatileIoRegisters = 0x01;
    static constexpr quint8 UserEeprom = 0xF5;
    static constexpr int RegisterPage = 8;
    // Pin numbers above this one all mean the ninth pin; negative ones name no pin: reads give
    // false and changes are refused.
    static constexpr int LastPortPin = 7;

    DS4520Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    bool ioPinState(int pin, int image) const override;
    bool ioPinPullUpEnable(int pin, int image) const override;
    quint8 ioPortValue(int port, int image) const override;
    void setIoPinState(int pin, bool state) override;
    void setIoPinPullUpEnable(int pin, bool enable) override;
    void setIoPortValue(int port, quint8 value) override;
    void setPullUpEnables(const QByteArray &enables) override;

    // Both keep the pull-up enable registers at the stored pull-up enable bytes.
    void clearTxData() override;
    using Device::setTxData;
    void setTxData(const QByteArray &bytes) override;

    // The register page starts at the pull-up enable registers.
    int readPageAddress(int page) const override;
    int writePageAddress(int page) const override;

    // Its reads run on through the EEPROM's rows; the register page is not next to them.
    bool readsOnFromPreviousPage(int page) const override;
    QTextStream &output(QTextStream &stream) override;
    QTextStream &toHtml(QTextStream &stream) override;

private:
    quint8 imageByte(int reg, int image) const;
    void refusePin(int pin) const;
    void storePullUpEnables();
};
