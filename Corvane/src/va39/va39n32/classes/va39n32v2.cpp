/*
 * Supplies the second-revision model and borrows the bus interface and the fields from Va39002v2
 * through static functions that take the product, since this class derives from Va39N32 and not
 * from Va39002v2.
 */
#include "va39n32v2.h"

#include "va39002v2.h"
#include "va39n32modelv2.h"

Va39N32v2::Va39N32v2() = default;

Va39N32v2::~Va39N32v2() = default;

CvnProduct *Va39N32v2::create()
{
    auto *product = new Va39N32v2;
    product->afterCreated();
    return product;
}

void Va39N32v2::createModel()
{
    model = new Va39N32Modelv2(this);
}

void Va39N32v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va39N32v2::createFields()
{
    _createFields(this);
}

void Va39N32v2::_createProductInterface(Va39001 *product)
{
    Va39002v2::_createProductInterface(product);
}

void Va39N32v2::_createFields(Va39001 *product)
{
    Va39002v2::_createFields(product);
}
