#pragma once

#include "devicecommand.h"
#include "productinterface.h"
#include "sc18im700.h"
#include "subassembly.h"

// A small product: a DS4520 as device 0, potentiometers and an EEPROM on two I2C buses.
//   main board:  U17 bridge, U2 DS4520 0.A0, U5 ISL22343 0.58, U7 AD5144A 1.58
//   audio board: U3 CAT24AA02 1.A8, U41:5 X9408 1.52, U6 X95840 0.50
class TestMainBoard : public Subassembly
{
public:
    explicit TestMainBoard(QObject *parent = nullptr)
        : Subassembly(parent)
    {
        setBusController(new SC18IM700(QStringLiteral("U17")));
        addDevice(Device::TypeDS4520, 0, 0xA0, QStringLiteral("U2"));
        addDevice(Device::TypeISL22343, 0, 0x58, QStringLiteral("U5"));
        addDevice(Device::TypeAD5144A, 1, 0x58, QStringLiteral("U7"));
    }

    QString name() const override { return QStringLiteral("Main Board"); }

    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override
    {
        return QStringLiteral("Main %1.%2.%3 type %4").arg(busNumber).arg(busAddress, 0, 16).arg(index).arg(int(type));
    }
};

class TestAudioBoard : public Subassembly
{
public:
    explicit TestAudioBoard(QObject *parent = nullptr)
        : Subassembly(parent)
    {
        addDevice(Device::TypeCAT24AA02, 1, 0xA8, QStringLiteral("U3"));
        addDevice(Device::TypeX9408, 1, 0x52, QStringLiteral("U41:5"));
        addDevice(Device::TypeX95840, 0, 0x50, QStringLiteral("U6"));
    }

    QString name() const override { return QStringLiteral("Audio Board"); }
};

class TestProductInterface : public ProductInterface
{
public:
    // The bridge's GPIO port value that connects each bus: GPIO 3 high selects bus 0.
    static constexpr quint8 BusSelectMask = 0x08;
    static constexpr quint8 BusGpioValues[] = {0x08, 0x00};

    explicit TestProductInterface(bool busSelect, QObject *parent = nullptr)
        : ProductInterface(parent)
    {
        addSubassembly(new TestMainBoard(this));
        addSubassembly(new TestAudioBoard(this));
        setBusSelect(busSelect);
    }

    DeviceCommand *selectBusCommand(const int &busNumber) override
    {
        if (busNumber < 0 || busNumber > 1)
            return nullptr;
        return new DeviceCommand(QStringLiteral("Select Bus %1.").arg(busNumber),
                                 SC18IM700::writeGpioCommands(BusGpioValues[busNumber]));
    }
};
