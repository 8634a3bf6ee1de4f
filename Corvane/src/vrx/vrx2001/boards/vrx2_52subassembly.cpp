#include "vrx2_52subassembly.h"

#include "vrx2boardtables_p.h"

namespace {

const std::array<Vrx2BoardTables::Chip, 6> Vrx2_52SubassemblyChips = {{
    Vrx2BoardTables::Chip{Device::TypeX9408, 1, 0x50, "U85:5",
                          {"VOX OFF DELAY", "ICS TIE INPUT LEVEL", "LIGHTING LEVEL", "ICS TIE OUTPUT LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 1, 0x52, "U86:5",
                          {"COM1 TX LEVEL", "USER2 ARTIFICIAL SIDETONE LEVEL", "USER1 ARTIFICIAL SIDETONE LEVEL", "COM2 TX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 1, 0x54, "U87:5",
                          {"COM3 TX LEVEL", "COM6 TX LEVEL", "COM5 TX LEVEL", "COM4 TX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 1, 0x56, "U88:5",
                          {"COM7 TX LEVEL", "COM10 TX LEVEL", "COM9 TX LEVEL", "COM8 TX LEVEL"},
                          nullptr},
    Vrx2BoardTables::TransmitExpanderU90,
    Vrx2BoardTables::TransmitExpanderU89
}};

} // namespace

Vrx2_52Subassembly::Vrx2_52Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Vrx2BoardTables::addDevices(this, Vrx2_52SubassemblyChips);
}

QString Vrx2_52Subassembly::name() const
{
    return QStringLiteral("VRX2-52 Transmit Subassembly Rev A");
}

QString Vrx2_52Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return Vrx2BoardTables::label(Vrx2_52SubassemblyChips, busNumber, busAddress, index);
}
