#pragma once

#include "fixturelater_export.h"

#include <QString>

// The class name of the meta-object added/later.h brings (empty until then).
FIXTURELATER_EXPORT QString laterClass();
