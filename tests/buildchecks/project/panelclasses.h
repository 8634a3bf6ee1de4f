#pragma once

#include "fixtureguarded_export.h"

// Prints the class names of a Panel's meta-object and of its Guarded's. Apart from panel.h, so
// that the program that calls it compiles without Qt's headers.
FIXTUREGUARDED_EXPORT void printPanelClasses();
