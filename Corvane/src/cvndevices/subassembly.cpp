/*
 * Creates the chips of one board from their type, keeps them in the order they were added and
 * finds them again by bus and address. The list that addDevice() fills owns the chips and device()
 * searches it, so the pointers both hand out must not be used once the board is gone.
 */
#include "subassembly.h"

#include "ad5144adevice.h"
#include "cat24aa02device.h"
#include "ds4520device.h"
#include "i2cbuscontroller.h"
#include "isl22343device.h"
#include "logger.h"
#include "x95840device.h"
#include "x9408device.h"

Subassembly::Subassembly(QObject *parent)
    : QObject(parent)
{
}

Subassembly::~Subassembly()
{
    // Runs before the QObject destructor deletes the board's children, so a bus controller
    // parented to the board outlives these chips.
    qDeleteAll(m_devices);
}

QString Subassembly::schematicLabel(int, int, int, Corvane::FieldTypes) const
{
    return QString();
}

void Subassembly::setBusController(I2CBusController *controller)
{
    m_busController = controller;
    // A controller that already has a parent keeps that owner.
    if (controller && !controller->parent())
        controller->setParent(this);
}

Device *Subassembly::addDevice(Device::DeviceTypes type, int busNumber, int busAddress,
                               const QString &name)
{
    Device *device = nullptr;
    switch (type) {
    case Device::TypeDS4520:
        device = new DS4520Device(busNumber, busAddress, name);
        break;
    case Device::TypeISL22343:
        device = new ISL22343Device(busNumber, busAddress, name);
        break;
    case Device::TypeX95840:
        device = new X95840Device(busNumber, busAddress, name);
        break;
    case Device::TypeCAT24AA02:
        device = new CAT24AA02Device(busNumber, busAddress, name);
        break;
    case Device::TypeAD5144A:
        device = new AD5144ADevice(busNumber, busAddress, name);
        break;
    case Device::TypeX9408:
        device = new X9408Device(busNumber, busAddress, name);
        break;
    default:
        // An unlisted type adds nothing to the board, so callers must be ready for null.
        LOG_WARNING() << "No chip class for device type" << int(type) << name;
        return nullptr;
    }
    m_devices.append(device);
    return device;
}

Device *Subassembly::device(int busNumber, int busAddress) const
{
    for (Device *device : m_devices) {
        // Only the low eight bits of the arguments count: 0x150 finds the chip at 0x50. Where two
        // chips match, the earlier in the list wins.
        if (device->busNumber() == static_cast<quint8>(busNumber)
            && device->busAddress() == static_cast<quint8>(busAddress))
            return device;
    }
    return nullptr;
}
