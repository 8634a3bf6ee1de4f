/*
 * Sets up the product's interface with its single board as child.
 */
#include "va15805interface.h"

#include "va15_5subassembly.h"

Va15805Interface::Va15805Interface(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Va15_5Subassembly(this));
}
