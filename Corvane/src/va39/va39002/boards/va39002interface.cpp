/*
 * Swaps the subassembly in slot 0 for the VA39-6 after the VA39-001 interface is built.
 */
#include "va39002interface.h"

#include "va39_6subassembly.h"

Va39002Interface::Va39002Interface(QObject *parent)
    : Va39001Interface(parent)
{
    replaceSubassembly(0, new Va39_6Subassembly(this));
}
