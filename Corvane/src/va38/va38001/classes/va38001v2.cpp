/*
 * Swaps the second-revision model and bus interface into the product and leaves the rest to
 * Va38001. The interface must exist before the fields, since the chip holding the level copies is
 * looked up in it.
 */
#include "va38001v2.h"

#include "productinterface.h"
#include "va38001interfacev2.h"
#include "va38001modelv2.h"

Va38001v2::Va38001v2() = default;

Va38001v2::~Va38001v2() = default;

CvnProduct *Va38001v2::create()
{
    auto *product = new Va38001v2;
    product->afterCreated();
    return product;
}

void Va38001v2::createModel()
{
    model = new Va38001Modelv2(this);
}

void Va38001v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va38001v2::createFields()
{
    _createFields(this);
}

void Va38001v2::_createProductInterface(Va38001 *product)
{
    product->productInterface = new Va38001Interfacev2(product);
}

// The X9408 potentiometers cannot be read back: a read takes their levels from the copies.
void Va38001v2::_createFields(Va38001 *product)
{
    // The qualified call goes straight to the base; a plain createFields would return here through
    // the override.
    product->CvnProduct::createFields();
    if (!product->productInterface)
        return;
    createPotentiometerProxyFields(product, product->productInterface->device(ProxyBus, ProxyAddress),
                                   FirstProxyRegister);
}
