#pragma once

#include "cvncore_export.h"

class QSettings;

// The numbered entries of an INI group: "count", then one key per entry, "0" to count - 1.
namespace IniEntries {

// How many entries of the settings' current group to read: its "count" (0 when absent), but
// never past the last numbered key below that count which the group holds, and never more
// than capacity. A damaged count (2000000000) then costs neither time nor memory. A cut is
// logged as a warning.
CVNCORE_EXPORT int readableCount(const QSettings &settings, int capacity);

} // namespace IniEntries
