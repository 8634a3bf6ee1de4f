/*
 * Creates the product with its own model and leaves the bus interface and fields to the VA39-001
 * v2 statics. The virtual methods pass this to static forms that accept any Va39001.
 */
#include "va39043v2.h"

#include "va39001v2.h"
#include "va39043modelv2.h"

Va39043v2::Va39043v2() = default;

Va39043v2::~Va39043v2() = default;

CvnProduct *Va39043v2::create()
{
    auto *product = new Va39043v2;
    product->afterCreated();
    return product;
}

void Va39043v2::createModel()
{
    model = new Va39043Modelv2(this);
}

void Va39043v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va39043v2::createFields()
{
    _createFields(this);
}

void Va39043v2::_createProductInterface(Va39001 *product)
{
    Va39001v2::_createProductInterface(product);
}

void Va39043v2::_createFields(Va39001 *product)
{
    Va39001v2::_createFields(product);
}
