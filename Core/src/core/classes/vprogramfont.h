#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QFont>
#endif

// The one font the program draws its windows in. The pages place their controls for an 8-point
// sans serif of Arial's widths; the desktop's default font is often much wider, so the program
// does not take it. Liberation Sans and Arimo have Arial's widths.
VACORE_EXPORT QFont vProgramFont();
