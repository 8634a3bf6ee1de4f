// The library's own private header, and another's public one: both fine.
#include "open_p.h"
#include "base.h"

OpenPrivate open;
