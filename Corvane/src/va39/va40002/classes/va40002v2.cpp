/*
 * Builds the second-revision VA40-002: create() returns a new product once afterCreated() has run,
 * and the factory overrides supply the second-revision model and interface, while the fields come
 * from Va39002v2 unchanged.
 */
#include "va40002v2.h"

#include "va39002v2.h"
#include "va40002interfacev2.h"
#include "va40002modelv2.h"

Va40002v2::Va40002v2() = default;

Va40002v2::~Va40002v2() = default;

CvnProduct *Va40002v2::create()
{
    auto *product = new Va40002v2;
    product->afterCreated();
    return product;
}

void Va40002v2::createModel()
{
    model = new Va40002Modelv2(this);
}

void Va40002v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va40002v2::createFields()
{
    _createFields(this);
}

void Va40002v2::_createProductInterface(Va39001 *product)
{
    product->productInterface = new Va40002Interfacev2(product);
}

void Va40002v2::_createFields(Va39001 *product)
{
    Va39002v2::_createFields(product);
}
