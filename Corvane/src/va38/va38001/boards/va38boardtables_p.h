#pragma once

#include "schematiclabels.h"
#include "subassembly.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

#include <array>

// The tables the VA38 boards are built from: their chips in the order the boards add them, and
// the labels printed on the board schematics.
namespace Va38BoardTables {

struct DeviceRow
{
    Device::DeviceTypes type;
    int bus;
    int address;
    const char *reference;
};

template<std::size_t N>
void addDevices(Subassembly *board, const std::array<DeviceRow, N> &rows)
{
    for (const DeviceRow &row : rows)
        board->addDevice(row.type, row.bus, row.address, QString::fromLatin1(row.reference));
}

// The labels of one chip: potentiometer wipers 0-3, or I/O expander pins 0-8.
using ChipLabels = SchematicLabels::Chip;

// Both receive boards label the relay expander U58 alike.
inline constexpr ChipLabels ReceiveExpander{
    0xA0,
    {"MUTE RX ON TX", "EMER DIRECT XOVER ON", "EMER DIRECT XOVER OFF", "NORM DIRECT XOVER", "RX COMP SELECT",
     "LEFT CVR ON", "LEFT CVR OFF", "RIGHT CVR ON", "RIGHT CVR OFF"}};

// Both transmit boards label their expanders U23 and U24 alike.
inline constexpr ChipLabels TransmitExpanderU23{
    0xA8,
    {"ISOLATE LEFT USER", "ISOLATE RIGHT USER", "PAX LEFT/RIGHT ASSIGN", "PAX RX AUDIO ENABLE", "MUTE ICS ON TX",
     "COM5 DUPLEX", "LEFT COM1 SIMULCAST", "LEFT COM2 SIMULCAST", "LEFT COM3 SIMULCAST"}};
inline constexpr ChipLabels TransmitExpanderU24{
    0xAA,
    {"LEFT COM4 SIMULCAST", "LEFT COM5 SIMULCAST", "RIGHT COM1 SIMULCAST", "RIGHT COM2 SIMULCAST",
     "RIGHT COM3 SIMULCAST", "RIGHT COM4 SIMULCAST", "RIGHT COM5 SIMULCAST", "REAR HAND MIC MODE", "ICS GAIN"}};

} // namespace Va38BoardTables
