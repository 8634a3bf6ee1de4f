/*
 * Adds the single board during construction, with the interface as its parent.
 */
#include "va18002interface.h"

#include "va15_6subassembly.h"

Va18002Interface::Va18002Interface(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Va15_6Subassembly(this));
}
