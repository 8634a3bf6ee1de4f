#include "va39002interfacev2.h"

#include "va39_56subassembly.h"

Va39002Interfacev2::Va39002Interfacev2(QObject *parent)
    : Va39001Interfacev2(parent)
{
    // The receive board goes first, as on the first revision.
    replaceSubassembly(0, new Va39_56Subassembly(this));
}
