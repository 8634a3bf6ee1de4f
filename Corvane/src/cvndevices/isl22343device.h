#pragma once

#include "cvndevices_export.h"
#include "potentiometerdevice.h"

// The ISL22343 quad digital potentiometer: wipers IVR0-IVR3 at 00h-03h and general-purpose
// EEPROM at 04h-0Eh, read in one page and written one register per page.
class CVNDEVICES_EXPORT ISL22343Device : public PotentiometerDevice
{
    Q_OBJECT

public:
    ISL22343Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    int taps() const override;
    // The access control register 10h: wiper writes stored (VOL clear), wipers connected (SHDN
    // set).
    QList<ControlRegister> controlRegisters() const override;
    static constexpr quint8 AccessControl = 0x10;
    static constexpr quint8 AccessControlMeant = 0x40;
    // VOL: wiper writes go to the wiper alone, not to its IVR.
    static constexpr quint8 AccessControlVolatile = 0x80;

protected:
    // The EEPROM area.
    void outputTail(QTextStream &stream, const QByteArray &buffer) override;
    void htmlTail(QTextStream &stream, const QByteArray &rx, const QByteArray &tx) override;
};
