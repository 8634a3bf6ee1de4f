#pragma once

#include "cvndevices_export.h"
#include "potentiometerdevice.h"

// The X9408 quad digital potentiometer: wiper counter registers WCR0-WCR3, written only. Its
// receive buffer holds what the product copies into it, never bytes read from the chip.
class CVNDEVICES_EXPORT X9408Device : public PotentiometerDevice
{
    Q_OBJECT

public:
    X9408Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    int taps() const override;

    // The two bridge frames of a wiper write: set wiper counter register p, then save it into
    // its non-volatile data register 0.
    static QByteArray writeWiperCommand(const quint8 &address, const quint8 &wiper,
                                        const quint8 &level);
    static QByteArray saveWiperCommand(const quint8 &address, const quint8 &wiper);
};
