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

} // namespace Va39SchematicLabels
