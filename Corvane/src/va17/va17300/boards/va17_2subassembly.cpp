#include "va17_2subassembly.h"

#include <array>

namespace {

struct Va17_2DeviceRow
{
    Device::DeviceTypes type;
    int bus;
    int address;
    const char *reference;
};

const std::array<Va17_2DeviceRow, 10> va17_2Devices{{
    {Device::TypeDS4520, 0, 0xA8, "U56"},
    {Device::TypeDS4520, 0, 0xAA, "U57"},
    {Device::TypeDS4520, 0, 0xAC, "U58"},
    {Device::TypeDS4520, 0, 0xAE, "U59"},
    {Device::TypeAD5144A, 0, 0x50, "U64:5"},
    {Device::TypeAD5144A, 0, 0x56, "U65:5"},
    {Device::TypeDS4520, 1, 0xA8, "U60"},
    {Device::TypeDS4520, 1, 0xAA, "U61"},
    {Device::TypeDS4520, 1, 0xAC, "U62"},
    {Device::TypeDS4520, 1, 0xAE, "U63"},
}};

// A chip's pins 0-8 or wipers 0-3.
struct Va17_2ChipLabels
{
    int bus;
    int address;
    std::array<const char *, 9> labels;
};

const std::array<Va17_2ChipLabels, 4> va17_2Labels{{
    {0, 0x50,
     {"Message 2 Thermocouple Trigger Level", "Message 1 Thermocouple Trigger Level",
      "Message 2 0-100mVdc Pressure Trigger Level", "Message 1 0-5Vdc Pressure Trigger Level"}},
    {0, 0x56,
     {"Message 3 0-100mVdc Pressure Trigger Level", "Not Used", "Message 3 0-5Vdc Pressure Trigger Level",
      "Not Used"}},
    {0, 0xA8,
     {"MESSAGE 1 TRIGGER DIGITAL", "MESSAGE 1 TRIGGER ANALOG", "MESSAGE 1 TYPE 1 GAIN=10",
      "MESSAGE 2 TRIGGER DIGITAL", "MESSAGE 2 TRIGGER ANALOG", "MESSAGE 2 TYPE 1 GAIN=10",
      "MESSAGE 3 TRIGGER DIGITAL", "MESSAGE 3 TRIGGER ANALOG", "MESSAGE 3 TYPE 1 GAIN=10"}},
    {0, 0xAA,
     {"MESSAGE 1 ANALOG TYPE 1", "MESSAGE 1 ANALOG TYPE 2", "MESSAGE 1 ANALOG TYPE 3",
      "MESSAGE 2 ANALOG TYPE 1", "MESSAGE 2 ANALOG TYPE 2", "MESSAGE 2 ANALOG TYPE 3",
      "MESSAGE 3 ANALOG TYPE 1", "MESSAGE 3 ANALOG TYPE 2", "MESSAGE 3 ANALOG TYPE 3"}},
}};

// The tachometer presets: a low byte chip (bits 0-7, pin 8 not connected) and a high byte chip
// (bits 8-15, pin 8 the count or period choice) per tachometer.
struct Va17_2TachometerChip
{
    int bus;
    int address;
    int tachometer;
    bool highByte;
};

const std::array<Va17_2TachometerChip, 6> va17_2TachometerChips{{
    {0, 0xAC, 1, false},
    {0, 0xAE, 1, true},
    {1, 0xA8, 2, false},
    {1, 0xAA, 2, true},
    {1, 0xAC, 3, false},
    {1, 0xAE, 3, true},
}};

constexpr int Va17_2PresetPins = 8;

} // namespace

Va17_2Subassembly::Va17_2Subassembly(QObject *parent)
    : Subassembly(parent)
{
    for (const Va17_2DeviceRow &row : va17_2Devices)
        addDevice(row.type, row.bus, row.address, QString::fromLatin1(row.reference));
}

QString Va17_2Subassembly::name() const
{
    return QStringLiteral("VA17-2 Analog Input Subassembly Rev A");
}

QString Va17_2Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    if (index < 0)
        return QString();
    for (const Va17_2ChipLabels &chip : va17_2Labels) {
        if (chip.bus == busNumber && chip.address == busAddress) {
            const char *label = index < int(chip.labels.size()) ? chip.labels[std::size_t(index)] : nullptr;
            return label ? QString::fromLatin1(label) : QString();
        }
    }
    for (const Va17_2TachometerChip &chip : va17_2TachometerChips) {
        if (chip.bus != busNumber || chip.address != busAddress)
            continue;
        if (index < Va17_2PresetPins)
            return QStringLiteral("TACH %1 Bit %2").arg(chip.tachometer).arg(index + (chip.highByte ? Va17_2PresetPins : 0));
        if (index == Va17_2PresetPins)
            return chip.highByte ? QStringLiteral("TACH %1 COUNT/PERIOD").arg(chip.tachometer) : QStringLiteral("N/C");
        return QString();
    }
    return QString();
}
