/*
 * Extends the public type Open, getting base.h through open.h.
 */
#pragma once

#include "open.h"

struct OpenPrivate : Open
{
};
