#include "va12_9subassembly.h"

#include "vrx2boardtables_p.h"

namespace {

const std::array<Vrx2BoardTables::Chip, 6> Va12_9SubassemblyChips = {{
    Vrx2BoardTables::Chip{Device::TypeX9408, 1, 0x50, "U85:5",
                          {"VOX OFF DELAY", "ICS TIE INPUT LEVEL", "LIGHTING LEVEL", "ICS TIE OUTPUT LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 1, 0x52, "U86:5",
                          {"COM1 TX LEVEL", "USER2 ARTIFICIAL SIDETONE LEVEL", "USER1 ARTIFICIAL SIDETONE LEVEL",
                           "COM2 TX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 1, 0x54, "U87:5",
                          {"COM3 TX LEVEL", "COM6 TX LEVEL", "COM5 TX LEVEL", "COM4 TX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 1, 0x56, "U88:5",
                          {"COM7 TX LEVEL", "COM10 TX LEVEL", "COM9 TX LEVEL", "COM8 TX LEVEL"},
                          nullptr},
    // The VRX2 transmit board's expander, wired alike.
    Vrx2BoardTables::TransmitExpanderU90,
    // Pin 4 reads the model; pins past 8 have no label, unlike the VRX2 board's.
    Vrx2BoardTables::Chip{Device::TypeDS4520, 1, 0xAC, "U89",
                          {"/EMER CREW LO IMPED", "/EMER CREW HI IMPED", "CREW HI IMPED", "PAX HI IMPED",
                           "MODEL SELECT", "N/C", "N/C", "N/C", "N/C"},
                          nullptr},
}};

} // namespace

Va12_9Subassembly::Va12_9Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Vrx2BoardTables::addDevices(this, Va12_9SubassemblyChips);
}

QString Va12_9Subassembly::name() const
{
    return QStringLiteral("VA12-9 Transmit Subassembly Rev A");
}

QString Va12_9Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return Vrx2BoardTables::label(Va12_9SubassemblyChips, busNumber, busAddress, index);
}
