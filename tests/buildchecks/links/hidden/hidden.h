/*
 * Derives from Base, so users of this header need base.h too.
 */
#pragma once

#include "base.h"

struct Hidden : Base
{
};
