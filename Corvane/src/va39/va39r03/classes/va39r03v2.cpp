/*
 * Builds the VA39-R03 around its second-revision model, while the bus interface and fields come
 * from the static helpers of Va39001v2, which receive the product as an argument; create() calls
 * afterCreated() before handing the product out.
 */
#include "va39r03v2.h"

#include "va39001v2.h"
#include "va39r03modelv2.h"

Va39R03v2::Va39R03v2() = default;

Va39R03v2::~Va39R03v2() = default;

CvnProduct *Va39R03v2::create()
{
    auto *product = new Va39R03v2;
    product->afterCreated();
    return product;
}

void Va39R03v2::createModel()
{
    model = new Va39R03Modelv2(this);
}

void Va39R03v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va39R03v2::createFields()
{
    _createFields(this);
}

void Va39R03v2::_createProductInterface(Va39001 *product)
{
    Va39001v2::_createProductInterface(product);
}

void Va39R03v2::_createFields(Va39001 *product)
{
    Va39001v2::_createFields(product);
}
