#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QString>
#endif

namespace Corvane {

// The kind of device memory behind a product model field. Models store it as a number, and any
// int is a value: numbers outside the list are no field type.
enum FieldTypes : int {
    FieldNone = 0,
    FieldEeprom = 1,
    FieldDcpLevel = 2,
    FieldIoPin = 3,
    FieldIoPort = 4
};

// Display text of a field type; empty for FieldNone and for values outside the enumeration.
CVNCORE_EXPORT QString fieldTypeToString(const FieldTypes &type);

} // namespace Corvane
