#pragma once

#include "schematiclabels.h"

// The I/O expander at A0h of a VA16-1 main board, alike on both revisions.
inline constexpr SchematicLabels::Chip va16ExpanderLabels{
    0xA0,
    {"GROUP 1 PRIORITY", "GROUP 2 PRIORITY", "OUTPUT 1 - GROUP 2 MUTE", "OUTPUT 2 - GROUP 1 MUTE", "SPLIT MODE"},
    "N/C"};
