#pragma once

// Reached from a public header, so its includes are a user's too.
#include "base.h"

struct IndirectPrivate : Base
{
};
