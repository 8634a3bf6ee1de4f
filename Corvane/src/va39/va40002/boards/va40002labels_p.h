#pragma once

#include <QString>

#include <cstddef>

// The schematic labels a VA40 board prints where its VA39 base board prints another: they
// depend on the chip's address and the wiper or pin only.
namespace Va40002Labels
{

struct Place {
    int address;
    int index;
    const char *label;
};

template <std::size_t N>
QString replaced(const Place (&places)[N], int address, int index, const QString &base)
{
    for (const Place &place : places) {
        if (place.address == address && place.index == index)
            return QString::fromLatin1(place.label);
    }
    return base;
}

} // namespace Va40002Labels
