/*
 * Gives the product interface its single board, created as its child.
 */
#include "va19001interface.h"

#include "va19_001subassembly.h"

Va19001Interface::Va19001Interface(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Va19_001Subassembly(this));
}
