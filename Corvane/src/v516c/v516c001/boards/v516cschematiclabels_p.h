#pragma once

#include <QString>

#include <array>

namespace V516cSchematicLabels {

// The printed labels of one chip on a board's bus: potentiometer wipers 0-3, or I/O expander
// pins 0-8. Every place the schematic names is listed; any other reads empty.
struct Chip
{
    int address;
    std::array<const char *, 9> labels;
};

template<std::size_t N>
QString label(const std::array<Chip, N> &chips, int boardBus, int busNumber, int address, int index)
{
    if (busNumber != boardBus || index < 0 || index >= 9)
        return QString();
    for (const Chip &chip : chips) {
        if (chip.address == address)
            return chip.labels[index] ? QString::fromLatin1(chip.labels[index]) : QString();
    }
    return QString();
}

} // namespace V516cSchematicLabels
