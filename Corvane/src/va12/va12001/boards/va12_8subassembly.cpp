/*
 * Describes the receive board as one table of three chips and draws both its devices and its
 * schematic labels from it. Because the constructor and the label lookup use the same table, a
 * changed address or chip needs only one edit.
 */
#include "va12_8subassembly.h"

#include "vrx2boardtables.h"

namespace {

// The labels carry no index of their own, so their order decides which one belongs to which pin or
// level; an inserted label shifts those after it.
const std::array<Vrx2BoardTables::Chip, 3> Va12_8SubassemblyChips = {{
    Vrx2BoardTables::Chip{Device::TypeDS4520, 0, 0xA0, "U55",
                          {"600 OHM PHONES SELECT", "8 OHM GAIN SELECT", "MUTE RX ON TX", "8 OHM PHONES SELECT",
                           "PAX DIRECT ENABLE", "COM7 ARTIFICIAL SIDETONE ENABLE", "COM8 ARTIFICIAL SIDETONE ENABLE",
                           "COM9 ARTIFICIAL SIDETONE ENABLE", "COM10 ARTIFICIAL SIDETONE ENABLE"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 0, 0x5A, "U53:5",
                          {"USER1 SIDETONE LEVEL", "USER1 CVR LEVEL", "USER1 RX COMPOSITE LEVEL", "RX DETECT THRESHOLD"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 0, 0x5C, "U54:5",
                          {"USER2 SIDETONE LEVEL", "USER2 CVR LEVEL", "USER2 RX COMPOSITE LEVEL", "SIDETONE TO RX COMP"},
                          nullptr},
}};

} // namespace

Va12_8Subassembly::Va12_8Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Vrx2BoardTables::addDevices(this, Va12_8SubassemblyChips);
}

QString Va12_8Subassembly::name() const
{
    return QStringLiteral("VA12-8 Receive Subassembly Rev A");
}

QString Va12_8Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    // The field type plays no part in the lookup.
    return SchematicLabels::label(Va12_8SubassemblyChips, busNumber, busAddress, index);
}
