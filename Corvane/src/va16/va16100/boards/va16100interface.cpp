/*
 * Builds the product interface from one subassembly, the revision A board.
 */
#include "va16100interface.h"

#include "va16_1subassembly.h"

Va16100Interface::Va16100Interface(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Va16_1Subassembly(this));
}
