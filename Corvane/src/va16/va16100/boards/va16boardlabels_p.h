#pragma once

#include <QString>

// The schematic labels of one chip of a VA16-1 main board: named registers from 0 on, or one
// text numbered register + 1 for every register; the registers past the named ones get the
// other text.
struct Va16ChipLabels
{
    static constexpr int MaxNamed = 5;

    int busAddress;
    const char *registers[MaxNamed]; // null past the last named register
    const char *numbered;            // "%1" takes register + 1; null when the registers are named
    const char *other;
};

// The I/O expander at A0h, alike on both revisions.
constexpr Va16ChipLabels va16ExpanderLabels = {
    0xA0,
    {"GROUP 1 PRIORITY", "GROUP 2 PRIORITY", "OUTPUT 1 - GROUP 2 MUTE", "OUTPUT 2 - GROUP 1 MUTE", "SPLIT MODE"},
    nullptr,
    "N/C"};

template<int N>
QString va16BoardLabel(const Va16ChipLabels (&chips)[N], int busAddress, int index)
{
    for (const Va16ChipLabels &chip : chips) {
        if (chip.busAddress != busAddress)
            continue;
        if (chip.numbered)
            return QString::fromLatin1(chip.numbered).arg(index + 1);
        if (index >= 0 && index < Va16ChipLabels::MaxNamed && chip.registers[index])
            return QString::fromLatin1(chip.registers[index]);
        return QString::fromLatin1(chip.other);
    }
    return QString();
}
