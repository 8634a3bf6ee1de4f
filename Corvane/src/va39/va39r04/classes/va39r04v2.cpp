/*
 * Swaps in the second-revision model. The class derives from Va39R04, so it reaches the VA39-001
 * second-revision bus interface and fields through static helpers that take the product to fill.
 */
#include "va39r04v2.h"

#include "va39001v2.h"
#include "va39r04modelv2.h"

Va39R04v2::Va39R04v2() = default;

Va39R04v2::~Va39R04v2() = default;

CvnProduct *Va39R04v2::create()
{
    auto *product = new Va39R04v2;
    product->afterCreated();
    return product;
}

void Va39R04v2::createModel()
{
    model = new Va39R04Modelv2(this);
}

void Va39R04v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va39R04v2::createFields()
{
    _createFields(this);
}

void Va39R04v2::_createProductInterface(Va39001 *product)
{
    Va39001v2::_createProductInterface(product);
}

void Va39R04v2::_createFields(Va39001 *product)
{
    Va39001v2::_createFields(product);
}
