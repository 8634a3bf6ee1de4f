#pragma once

#include "fixturelater_export.h"

// The class name of the meta-object added/later.h brings (empty until then). Apart from later.h,
// so that the program that prints it compiles without Qt's headers and is not compiled again when
// later.h gains its class.
FIXTURELATER_EXPORT const char *laterClass();
