#pragma once

#include <QString>

#include <array>

namespace Va39SchematicLabels {

// The printed labels of one chip: potentiometer wipers 0-3, or I/O expander pins 0-8. Places
// past the listed ones read "N/C" on an I/O expander and empty on a potentiometer.
struct Chip
{
    int address;
    bool ioExpander;
    std::array<const char *, 9> labels;
};

template<std::size_t N>
QString label(const std::array<Chip, N> &chips, int address, int index)
{
    for (const Chip &chip : chips) {
        if (chip.address != address)
            continue;
        const char *text = index >= 0 && index < int(chip.labels.size()) ? chip.labels[index] : nullptr;
        if (text)
            return QString::fromLatin1(text);
        return chip.ioExpander ? QStringLiteral("N/C") : QString();
    }
    return QString();
}

// One place where a board derived from a VA39 board prints another label: the chip's address
// and the wiper or pin only.
struct Place
{
    int address;
    int index;
    const char *label;
};

// The place's own label, else the base board's.
template<std::size_t N>
QString replaced(const Place (&places)[N], int address, int index, const QString &base)
{
    for (const Place &place : places) {
        if (place.address == address && place.index == index)
            return QString::fromLatin1(place.label);
    }
    return base;
}

} // namespace Va39SchematicLabels
