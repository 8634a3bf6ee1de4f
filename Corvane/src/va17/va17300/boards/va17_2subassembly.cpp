/*
 * Describes the board with two constant tables, one of the chips to register and one of the texts
 * for their pins and wipers. The constructor turns each chip row into an addDevice() call, and
 * schematicLabel() looks up the label table. Only bus and address tie the tables together, so a
 * chip that is added, readdressed or moved to the other bus has to be changed in both.
 */
#include "va17_2subassembly.h"

#include "schematiclabels.h"

#include <array>

namespace {

// One chip, with its fields in the order addDevice() takes them.
struct Va17_2DeviceRow
{
    Device::DeviceTypes type;
    int bus;
    // Unique only within a bus: 0xA8 is U56 on bus 0 and U60 on bus 1. The value includes the I2C
    // read/write bit position, which is why neighbouring expanders are 2 apart.
    int address;
    const char *reference;
};

// The size must match the number of rows. With fewer than 10 rows the rest would be zero-filled,
// and the constructor would still register them as devices at address 0 without a reference.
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

using SchematicLabels::Chip;

// A chip's pins 0-8 or wipers 0-3, on its bus. The tachometer presets: a low byte chip (bits 0-7,
// pin 8 not connected) and a high byte chip (bits 8-15, pin 8 the count or period choice) per
// tachometer.
const std::array<Chip, 10> va17_2Labels{{
    {0x50,
     {"Message 2 Thermocouple Trigger Level", "Message 1 Thermocouple Trigger Level",
      "Message 2 0-100mVdc Pressure Trigger Level", "Message 1 0-5Vdc Pressure Trigger Level"},
     nullptr, 0},
    {0x56,
     {"Message 3 0-100mVdc Pressure Trigger Level", "Not Used", "Message 3 0-5Vdc Pressure Trigger Level",
      "Not Used"},
     nullptr, 0},
    {0xA8,
     {"MESSAGE 1 TRIGGER DIGITAL", "MESSAGE 1 TRIGGER ANALOG", "MESSAGE 1 TYPE 1 GAIN=10",
      "MESSAGE 2 TRIGGER DIGITAL", "MESSAGE 2 TRIGGER ANALOG", "MESSAGE 2 TYPE 1 GAIN=10",
      "MESSAGE 3 TRIGGER DIGITAL", "MESSAGE 3 TRIGGER ANALOG", "MESSAGE 3 TYPE 1 GAIN=10"},
     nullptr, 0},
    {0xAA,
     {"MESSAGE 1 ANALOG TYPE 1", "MESSAGE 1 ANALOG TYPE 2", "MESSAGE 1 ANALOG TYPE 3",
      "MESSAGE 2 ANALOG TYPE 1", "MESSAGE 2 ANALOG TYPE 2", "MESSAGE 2 ANALOG TYPE 3",
      "MESSAGE 3 ANALOG TYPE 1", "MESSAGE 3 ANALOG TYPE 2", "MESSAGE 3 ANALOG TYPE 3"},
     nullptr, 0},
    {0xAC,
     {"TACH 1 Bit 0", "TACH 1 Bit 1", "TACH 1 Bit 2",
      "TACH 1 Bit 3", "TACH 1 Bit 4", "TACH 1 Bit 5",
      "TACH 1 Bit 6", "TACH 1 Bit 7", "N/C"},
     nullptr, 0},
    {0xAE,
     {"TACH 1 Bit 8", "TACH 1 Bit 9", "TACH 1 Bit 10",
      "TACH 1 Bit 11", "TACH 1 Bit 12", "TACH 1 Bit 13",
      "TACH 1 Bit 14", "TACH 1 Bit 15", "TACH 1 COUNT/PERIOD"},
     nullptr, 0},
    {0xA8,
     {"TACH 2 Bit 0", "TACH 2 Bit 1", "TACH 2 Bit 2",
      "TACH 2 Bit 3", "TACH 2 Bit 4", "TACH 2 Bit 5",
      "TACH 2 Bit 6", "TACH 2 Bit 7", "N/C"},
     nullptr, 1},
    {0xAA,
     {"TACH 2 Bit 8", "TACH 2 Bit 9", "TACH 2 Bit 10",
      "TACH 2 Bit 11", "TACH 2 Bit 12", "TACH 2 Bit 13",
      "TACH 2 Bit 14", "TACH 2 Bit 15", "TACH 2 COUNT/PERIOD"},
     nullptr, 1},
    {0xAC,
     {"TACH 3 Bit 0", "TACH 3 Bit 1", "TACH 3 Bit 2",
      "TACH 3 Bit 3", "TACH 3 Bit 4", "TACH 3 Bit 5",
      "TACH 3 Bit 6", "TACH 3 Bit 7", "N/C"},
     nullptr, 1},
    {0xAE,
     {"TACH 3 Bit 8", "TACH 3 Bit 9", "TACH 3 Bit 10",
      "TACH 3 Bit 11", "TACH 3 Bit 12", "TACH 3 Bit 13",
      "TACH 3 Bit 14", "TACH 3 Bit 15", "TACH 3 COUNT/PERIOD"},
     nullptr, 1},
}};

} // namespace

Va17_2Subassembly::Va17_2Subassembly(QObject *parent)
    : Subassembly(parent)
{
    // Devices are added in table order, those of bus 0 before those of bus 1.
    for (const Va17_2DeviceRow &row : va17_2Devices)
        addDevice(row.type, row.bus, row.address, QString::fromLatin1(row.reference));
}

QString Va17_2Subassembly::name() const
{
    return QStringLiteral("VA17-2 Analog Input Subassembly Rev A");
}

// The bus is needed because the expander addresses repeat: index 0 at 0xA8 is "MESSAGE 1 TRIGGER
// DIGITAL" on bus 0 but "TACH 2 Bit 0" on bus 1. In a tachometer's high byte chip the index is the
// bit number less 8, so index 2 at 0xAA on bus 1 is "TACH 2 Bit 10".
QString Va17_2Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(va17_2Labels, busNumber, busAddress, index);
}
