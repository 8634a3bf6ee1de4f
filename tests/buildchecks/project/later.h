#pragma once

// Gains a class with a meta-object after the first build (added/later.h).
#include "laterclass.h"
