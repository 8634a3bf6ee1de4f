/*
 * Registers the Rev E board as the interface's one subassembly.
 */
#include "va14001interfacev2.h"

#include "va14_001subassemblyv2.h"

Va14001Interfacev2::Va14001Interfacev2(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Va14_001Subassemblyv2(this));
}
