#pragma once

#include "cvndevices_export.h"
#include "potentiometerdevice.h"

// The X9408 quad digital potentiometer: wiper counter registers WCR0-WCR3, each saved into its
// non-volatile data register R0. A product read never reads it: its receive buffer holds what
// the product copies into it. Only the read-back of a write reads the chip, each written wiper's
// WCR and R0 (proofReads).
class CVNDEVICES_EXPORT X9408Device : public PotentiometerDevice
{
    Q_OBJECT

public:
    X9408Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    int taps() const override;
    QList<ProofRead> proofReads(int page) const override;

    // The two bridge frames of a wiper write: set wiper counter register p, then save it into
    // its non-volatile data register 0.
    static QByteArray writeWiperCommand(const quint8 &address, const quint8 &wiper,
                                        const quint8 &level);
    static QByteArray saveWiperCommand(const quint8 &address, const quint8 &wiper);
    // The instructions that make the chip send a register: wiper counter register p, and data
    // register r of wiper p.
    static QByteArray readWiperInstruction(const quint8 &wiper);
    static QByteArray readDataRegisterInstruction(const quint8 &wiper, const quint8 &reg);
};
