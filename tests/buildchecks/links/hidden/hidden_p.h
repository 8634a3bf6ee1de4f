#pragma once

// Included by the library's sources only: its include is no user's business.
#include "base.h"

struct HiddenPrivate : Base
{
};
