/*
 * Gives the product interface its one subassembly, the main board.
 */
#include "va15001interface.h"

#include "va15_1subassembly.h"

Va15001Interface::Va15001Interface(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Va15_1Subassembly(this));
}
