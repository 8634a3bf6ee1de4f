#pragma once

#include "schematiclabels.h"
#include "subassembly.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

#include <array>

// The tables the VRX2 boards are built from: each chip in the order its board adds it, with the
// nets its wipers or pins drive on the board schematic (SchematicLabels::label reads them). The
// VA12-001's boards share some of them.
namespace Vrx2BoardTables {

struct Chip
{
    Device::DeviceTypes type;
    int bus;
    int address;
    const char *reference;
    // Wipers 0-3 or I/O pins 0-8; a null entry takes `other`.
    std::array<const char *, 9> labels;
    // The label of every place the table leaves out: "N/C" on an expander with unused pins.
    const char *other;
};

// The second version's transmit levels, which the VA12-001's transmit board shares.
inline constexpr Chip TransmitLevelsU85{
    Device::TypeX9408, 1, 0x50, "U85:5",
    {"VOX OFF DELAY", "ICS TIE INPUT LEVEL", "LIGHTING LEVEL", "ICS TIE OUTPUT LEVEL"},
    nullptr};
inline constexpr Chip TransmitLevelsU86{
    Device::TypeX9408, 1, 0x52, "U86:5",
    {"COM1 TX LEVEL", "USER2 ARTIFICIAL SIDETONE LEVEL", "USER1 ARTIFICIAL SIDETONE LEVEL", "COM2 TX LEVEL"},
    nullptr};
inline constexpr Chip TransmitLevelsU87{
    Device::TypeX9408, 1, 0x54, "U87:5",
    {"COM3 TX LEVEL", "COM6 TX LEVEL", "COM5 TX LEVEL", "COM4 TX LEVEL"},
    nullptr};
inline constexpr Chip TransmitLevelsU88{
    Device::TypeX9408, 1, 0x56, "U88:5",
    {"COM7 TX LEVEL", "COM10 TX LEVEL", "COM9 TX LEVEL", "COM8 TX LEVEL"},
    nullptr};

// Both hardware versions wire the transmit and control boards' expanders alike.
inline constexpr Chip TransmitExpanderU90{
    Device::TypeDS4520, 1, 0xAA, "U90",
    {"/ICS GAIN HI", "/COM7 DUPLEX", "/COM8 DUPLEX", "/COM9 DUPLEX", "/COM10 DUPLEX", "MUTE ICS ON TX",
     "PAX TO USER1", "/USER1 ISOLATE ENABLE", "/USER2 ISOLATE ENABLE"},
    nullptr};
inline constexpr Chip TransmitExpanderU89{
    Device::TypeDS4520, 1, 0xAC, "U89",
    {"/EMER CREW LO IMPED", "/EMER CREW HI IMPED", "CREW HI IMPED", "PAX HI IMPED"},
    "N/C"};
inline constexpr Chip ControlExpanderU68{
    Device::TypeDS4520, 1, 0xAE, "U68",
    {"USER1 RESET INPUT ENABLE", "USER1 RESET TIMER ENABLE", "USER1 COM7 - 10 ENABLE", "USER1 COM6 DEFAULT",
     "USER2 RESET INPUT ENABLE", "USER2 RESET TIMER ENABLE", "USER2 COM7 - 10 ENABLE", "USER2 COM6/10 DEFAULT",
     "USER1 COM10 DEFAULT"},
    nullptr};

template<std::size_t N>
void addDevices(Subassembly *board, const std::array<Chip, N> &chips)
{
    for (const Chip &chip : chips)
        board->addDevice(chip.type, chip.bus, chip.address, QString::fromLatin1(chip.reference));
}

} // namespace Vrx2BoardTables
