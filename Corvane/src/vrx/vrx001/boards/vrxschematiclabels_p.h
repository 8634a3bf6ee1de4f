#pragma once

#include <QString>

#include <cstddef>

namespace VrxSchematicLabels {

// One printed label that replaces the VA39 board's: chip address, wiper or pin.
struct Label
{
    int address;
    int index;
    const char *text;
};

// The table's label of the place, a null text when the table has none.
template<std::size_t N>
QString label(const Label (&labels)[N], int address, int index)
{
    for (const Label &entry : labels) {
        if (entry.address == address && entry.index == index)
            return QString::fromLatin1(entry.text);
    }
    return QString();
}

} // namespace VrxSchematicLabels
