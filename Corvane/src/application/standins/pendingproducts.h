#pragma once

#include "standinproduct.h"

// The one list of product classes whose plug-in is not written yet, by plug-in. A product issue
// removes its lines here as it adds the real classes and includes their header in the catalogue.
