/*
 * Embeds IndirectPrivate by value, so its private header must be included here.
 */
#pragma once

#include "open.h"
#include "indirect_p.h"

struct Indirect : Open
{
    IndirectPrivate d;
};
