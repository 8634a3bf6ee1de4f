#pragma once

#include "cvndevices_export.h"
#include "potentiometerdevice.h"

// The X9408 quad digital potentiometer: wiper counter registers WCR0-WCR3, each saved into its
// non-volatile data register R0. Nothing ever reads it: its address byte has no read bit and it
// sends a register in the transfer of the read instruction, which the bridge cannot make. Its
// receive buffer holds what the product copies into it; a write proves only that the chip
// acknowledged each transfer (acknowledgedTransfer).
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
    // A transfer framed so that the bridge's I2C status read after it tells whether the chip
    // took it: a one-byte write to an address no device acknowledges, the transfer, the status
    // register read twice (two reply bytes, both I2cOk when the chip acknowledged every byte).
    static constexpr int StatusReads = 2;
    static QByteArray acknowledgedTransfer(const quint8 &address, const QByteArray &transfer);
};
