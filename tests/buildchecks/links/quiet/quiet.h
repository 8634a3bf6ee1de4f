#pragma once

// #include "base.h"
/* Once:
#include "base.h"
 */

struct Quiet
{
};
