/*
 * Returns a string literal: static storage, so callers must not free it.
 */
#include "later.h"

const char *laterClass()
{
    return "";
}
