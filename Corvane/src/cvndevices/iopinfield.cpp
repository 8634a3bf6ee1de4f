/*
 * Translates between a row's on/off value and the level of one pin in the device's images. Both
 * directions use the same comparison with m_activeHigh, which undoes itself: off on an active-low
 * pin is written as level 1 and read back as off. The polarity is taken from the row once, at
 * construction.
 */
#include "iopinfield.h"

#include "device.h"

IoPinField::IoPinField(QAbstractItemModel *model, int row, Device *device, QObject *parent)
    : Field(model, row, device, parent)
{
    setMemorySize(1);
    const int config = modelData(MemoryConfigColumn, Qt::EditRole).toInt();
    m_activeHigh = config & ActiveHighBit;
    if (device)
        device->setIoPinPullUpEnable(memoryAddress(), config & PullUpEnabledBit);
}

bool IoPinField::ioPinState(int image) const
{
    if (!device())
        return false;
    return device()->ioPinState(memoryAddress(), image) == m_activeHigh;
}

void IoPinField::mapToEmbeddedData()
{
    if (!device())
        return;
    const QByteArray value = modelEmbeddedValue();
    // Only bit 0 of the first byte counts, and an empty value is off.
    const bool on = !value.isEmpty() && (value.at(0) & 0x01);
    device()->setIoPinState(memoryAddress(), on == m_activeHigh);
}

void IoPinField::mapFromEmbeddedData()
{
    if (!device())
        return;
    setModelValue(QByteArray(1, ioPinState(Device::RxImage) ? '\x01' : '\x00'));
}

bool IoPinField::isChanged() const
{
    return device() && ioPinState(Device::RxImage) != ioPinState(Device::TxImage);
}

QString IoPinField::memoryAddressToString() const
{
    return QStringLiteral("IO_%1").arg(modelData(MemoryAddressColumn, Qt::EditRole).toInt());
}

QString IoPinField::memoryConfigToString() const
{
    return typeAndConfigText();
}
