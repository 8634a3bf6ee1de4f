#pragma once

#include "cvndevices_export.h"
#include "potentiometerdevice.h"

// The X95840 quad digital potentiometer: wipers IVR0-IVR3, read in one page and written one
// wiper per page.
class CVNDEVICES_EXPORT X95840Device : public PotentiometerDevice
{
    Q_OBJECT

public:
    X95840Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    int taps() const override;
    // The access control register 08h: wiper writes stored (VOL clear).
    QList<ControlRegister> controlRegisters() const override;
    static constexpr quint8 AccessControl = 0x08;
    static constexpr quint8 AccessControlMeant = 0x00;
    // VOL: wiper writes go to the wiper alone, not to its IVR.
    static constexpr quint8 AccessControlVolatile = 0x80;

protected:
    // The registers 04h-07h, which the image leaves out.
    void outputTail(QTextStream &stream, const QByteArray &buffer) override;
};
