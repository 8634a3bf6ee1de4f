#include "va39001v2.h"

#include "productinterface.h"
#include "va39001interfacev2.h"
#include "va39001modelv2.h"

Va39001v2::Va39001v2() = default;

Va39001v2::~Va39001v2() = default;

CvnProduct *Va39001v2::create()
{
    auto *product = new Va39001v2;
    product->afterCreated();
    return product;
}

void Va39001v2::createModel()
{
    model = new Va39001Modelv2(this);
}

void Va39001v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va39001v2::createFields()
{
    _createFields(this);
}

void Va39001v2::_createProductInterface(Va39001 *product)
{
    product->productInterface = new Va39001Interfacev2(product);
}

// The X9408 potentiometers cannot be read back: each level is also kept, one byte each, in the
// user memory of the I/O expander, and a read restores the levels from there.
void Va39001v2::_createFields(Va39001 *product)
{
    product->CvnProduct::createFields();
    if (!product->productInterface)
        return;
    createPotentiometerProxyFields(product, product->productInterface->device(ProxyBus, ProxyAddress),
                                   FirstProxyRegister);
}
