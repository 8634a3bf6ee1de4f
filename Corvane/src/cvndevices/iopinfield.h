#pragma once

#include "cvndevices_export.h"
#include "field.h"

// One pin of an I/O expander. The row's value 1 means pin state 1 when the pin is active high,
// pin state 0 when it is active low.
class CVNDEVICES_EXPORT IoPinField : public Field
{
    Q_OBJECT

public:
    // Bits of the row's memory configuration.
    static constexpr int PullUpEnabledBit = 0x01;
    static constexpr int ActiveHighBit = 0x02;

    // Also sets the pin's pull-up in the device from the row's configuration.
    IoPinField(QAbstractItemModel *model, int row, Device *device, QObject *parent = nullptr);

    bool activeHigh() const { return m_activeHigh; }
    // The pin's logical state in the receive (Device::RxImage) or transmit image.
    bool ioPinState(int image) const;

    void mapToEmbeddedData() override;
    void mapFromEmbeddedData() override;
    QString memoryAddressToString() const override;
    QString memoryConfigToString() const override;
    // Its pin alone, not the rest of the port's byte.
    bool isChanged() const override;

private:
    bool m_activeHigh = true;
};
