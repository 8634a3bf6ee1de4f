/*
 * The model is this class's own, while the bus interface and fields come from Va39N11v2's static
 * builders, which take the product as an argument and so serve a class outside their own line.
 */
#include "va39070v2.h"

#include "va39070modelv2.h"
#include "va39n11v2.h"

Va39070v2::Va39070v2() = default;

Va39070v2::~Va39070v2() = default;

CvnProduct *Va39070v2::create()
{
    auto *product = new Va39070v2;
    product->afterCreated();
    return product;
}

void Va39070v2::createModel()
{
    model = new Va39070Modelv2(this);
}

void Va39070v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va39070v2::createFields()
{
    _createFields(this);
}

void Va39070v2::_createProductInterface(Va39001 *product)
{
    Va39N11v2::_createProductInterface(product);
}

void Va39070v2::_createFields(Va39001 *product)
{
    Va39N11v2::_createFields(product);
}
