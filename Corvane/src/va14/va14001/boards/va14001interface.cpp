/*
 * Registers the Rev A board as the interface's one subassembly.
 */
#include "va14001interface.h"

#include "va14_001subassembly.h"

Va14001Interface::Va14001Interface(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Va14_001Subassembly(this));
}
