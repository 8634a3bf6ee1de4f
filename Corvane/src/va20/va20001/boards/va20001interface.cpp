/*
 * Fits the product interface with its single board, which the interface owns as its QObject
 * parent.
 */
#include "va20001interface.h"

#include "va20_001subassembly.h"

Va20001Interface::Va20001Interface(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Va20_001Subassembly(this));
}
