/*
 * Moves a whole port byte between the row and the device's images, bit for bit and with no
 * polarity applied.
 */
#include "ioportfield.h"

#include "device.h"

IoPortField::IoPortField(QAbstractItemModel *model, int row, Device *device, QObject *parent)
    : Field(model, row, device, parent)
{
    setMemorySize(1);
    if (!device)
        return;
    QByteArray enables = device->pullUpEnables();
    // Makes sure byte 0 exists before it is assigned; further bytes go back to the device as they
    // were.
    if (enables.isEmpty())
        enables.resize(1);
    // The cast keeps the low eight bits of the configuration, so 0x1FF is stored as FFh.
    enables[0] = static_cast<char>(modelData(MemoryConfigColumn, Qt::EditRole).toInt());
    device->setPullUpEnables(enables);
}

void IoPortField::mapToEmbeddedData()
{
    if (!device())
        return;
    const QByteArray value = modelEmbeddedValue();
    // An empty row value drives the port to 0.
    device()->setIoPortValue(memoryAddress(), value.isEmpty() ? 0 : static_cast<quint8>(value.at(0)));
}

void IoPortField::mapFromEmbeddedData()
{
    if (!device())
        return;
    setModelValue(QByteArray(1, static_cast<char>(device()->ioPortValue(memoryAddress(), Device::RxImage))));
}

bool IoPortField::isChanged() const
{
    return device()
        && device()->ioPortValue(memoryAddress(), Device::RxImage) != device()->ioPortValue(memoryAddress(), Device::TxImage);
}

QString IoPortField::memoryConfigToString() const
{
    return typeAndConfigText();
}
