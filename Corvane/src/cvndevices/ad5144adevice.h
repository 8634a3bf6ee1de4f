#pragma once

#include "cvndevices_export.h"
#include "potentiometerdevice.h"

// The AD5144A quad digital potentiometer: wipers RDAC1-RDAC4, read back and written one wiper
// at a time. A write goes to the wiper and is then stored in the chip's EEPROM, which the
// read-back of a write reads too (proofReads).
class CVNDEVICES_EXPORT AD5144ADevice : public PotentiometerDevice
{
    Q_OBJECT

public:
    AD5144ADevice(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    int taps() const override;
    QList<ProofRead> proofReads(int page) const override;

    // The I2C data of its transfers, for wiper (page) p.
    // Read back RDAC p: 30h|p, 03h, then a read.
    static QByteArray readBackPrefix(const quint8 &wiper);
    // Read back the EEPROM value of wiper p: 30h|p, 01h, then a read.
    static QByteArray eepromReadBackPrefix(const quint8 &wiper);
    // Write RDAC p: 10h|p, then the levels.
    static QByteArray writeWiperData(const quint8 &wiper, const QByteArray &levels);
    // Store RDAC p in the chip's EEPROM: 70h|p, 01h.
    static QByteArray storeWiperData(const quint8 &wiper);
};
