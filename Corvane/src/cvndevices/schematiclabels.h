#pragma once

#ifndef Q_MOC_RUN
#include <QString>
#endif

#include <array>

// The labels a board's schematic prints at the places of its chips, as the boards answer
// Subassembly::schematicLabel from a table of their chips.
namespace SchematicLabels {

// A chip found by its address on whichever bus asks.
constexpr int AnyBus = -1;
// Potentiometer wipers 0-3, I/O expander pins 0-8.
constexpr int Places = 9;

// The labels of one chip; a place without its own label (null, or past the listed ones) takes
// `other`: "N/C" on an expander with unused pins, empty when null.
struct Chip
{
    int address;
    std::array<const char *, Places> labels;
    const char *other = nullptr;
    int bus = AnyBus;
};

// The label of a place: that of the first chip of the table at the address (on the bus, where
// the chip names one); empty when none is there. Rows other than Chip name the same members.
template<typename Rows>
QString label(const Rows &chips, int bus, int address, int index)
{
    for (const auto &chip : chips) {
        if (chip.address != address || (chip.bus != AnyBus && chip.bus != bus))
            continue;
        const char *text = index >= 0 && index < int(chip.labels.size()) ? chip.labels[std::size_t(index)] : nullptr;
        if (!text)
            text = chip.other;
        return text ? QString::fromLatin1(text) : QString();
    }
    return QString();
}

// A board whose chips all sit on one bus labels nothing on the other.
template<typename Rows>
QString labelOnBus(const Rows &chips, int boardBus, int bus, int address, int index)
{
    return bus == boardBus ? label(chips, bus, address, index) : QString();
}

// One place where a board derived from another prints another label: the chip's address and
// the wiper or pin only.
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

} // namespace SchematicLabels
