#pragma once

#include "cvndevices_export.h"
#include "device.h"

// The bus master of a product: builds the bytes of every bus transfer it performs. Each
// operation returns the bytes to send; the bus address is the 8-bit write address.
class CVNDEVICES_EXPORT I2CBusController : public Device
{
    Q_OBJECT

public:
    using Device::Device;

    // Read from the current address.
    virtual QByteArray readExternalDevice(const quint8 &address, const quint8 &count) = 0;
    // Write of one register byte, repeated start, read.
    virtual QByteArray readExternalDevice(const quint8 &address, const quint8 &reg,
                                          const quint8 &count) = 0;
    // Write of any prefix bytes, repeated start, read.
    virtual QByteArray readExternalDevice(const quint8 &address, const QByteArray &prefix,
                                          const quint8 &count) = 0;
    virtual QByteArray writeExternalDevice(const quint8 &address, const QByteArray &data) = 0;
    virtual QByteArray writeExternalDevice(const quint8 &address, const quint8 &reg,
                                           const QByteArray &data) = 0;
    virtual QByteArray readGpio() = 0;
    virtual QByteArray writeGpio(const quint8 &value) = 0;
    virtual QByteArray readInternalRegisters() = 0;
    virtual QByteArray writeInternalRegister(const char *buffer, int length) = 0;
    // Register/value pairs.
    virtual QByteArray writeInternalRegister(const QByteArray &pairs) = 0;
};
