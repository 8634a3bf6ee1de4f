/*
 * Builds the second-revision product with its own model. The interface and field overrides go
 * through statics that forward to Va39001v2.
 */
#include "va39n11v2.h"

#include "va39001v2.h"
#include "va39n11modelv2.h"

Va39N11v2::Va39N11v2() = default;

Va39N11v2::~Va39N11v2() = default;

CvnProduct *Va39N11v2::create()
{
    auto *product = new Va39N11v2;
    product->afterCreated();
    return product;
}

void Va39N11v2::createModel()
{
    model = new Va39N11Modelv2(this);
}

void Va39N11v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va39N11v2::createFields()
{
    _createFields(this);
}

// Works on the product passed in, so callers need only a Va39001 and no object of this class.
void Va39N11v2::_createProductInterface(Va39001 *product)
{
    Va39001v2::_createProductInterface(product);
}

void Va39N11v2::_createFields(Va39001 *product)
{
    Va39001v2::_createFields(product);
}
