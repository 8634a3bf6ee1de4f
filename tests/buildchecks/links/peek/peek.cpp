#include "peek.h"

// Another library's private header, found through the link to it: refused.
#include "hidden_p.h"

Peek peek;
