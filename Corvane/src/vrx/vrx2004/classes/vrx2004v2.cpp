/*
 * Keeps the VRX2-004's panels and borrows the second version's interface and fields through
 * Vrx2001v2's static functions, since Vrx2001v2 is not a base class here.
 */
#include "vrx2004v2.h"

#include "vrx2001v2.h"
#include "vrx2004modelv2.h"

Vrx2004v2::Vrx2004v2() = default;

CvnProduct *Vrx2004v2::create()
{
    auto *product = new Vrx2004v2;
    product->afterCreated();
    return product;
}

void Vrx2004v2::createModel()
{
    model = new Vrx2004Modelv2(this);
}

void Vrx2004v2::createProductInterface()
{
    Vrx2001v2::_createProductInterface(this);
}

void Vrx2004v2::createFields()
{
    Vrx2001v2::_createFields(this);
}

// Takes the product as an argument, so no Vrx2004v2 object is needed.
void Vrx2004v2::_createProductInterface(Vrx2001 *product)
{
    Vrx2001v2::_createProductInterface(product);
}

void Vrx2004v2::_createFields(Vrx2001 *product)
{
    Vrx2001v2::_createFields(product);
}
