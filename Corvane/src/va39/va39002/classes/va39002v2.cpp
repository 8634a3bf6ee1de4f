/*
 * Replaces the model, interface and fields of the VA39-002 with second-revision ones; widgets and
 * panels are inherited.
 */
#include "va39002v2.h"

#include "va39001v2.h"
#include "va39002interfacev2.h"
#include "va39002modelv2.h"

Va39002v2::Va39002v2() = default;

Va39002v2::~Va39002v2() = default;

CvnProduct *Va39002v2::create()
{
    auto *product = new Va39002v2;
    product->afterCreated();
    return product;
}

void Va39002v2::createModel()
{
    model = new Va39002Modelv2(this);
}

void Va39002v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va39002v2::createFields()
{
    _createFields(this);
}

// Takes the VA39-001 base type, so products that do not derive from this class can call it too.
void Va39002v2::_createProductInterface(Va39001 *product)
{
    product->productInterface = new Va39002Interfacev2(product);
}

void Va39002v2::_createFields(Va39001 *product)
{
    // The fields are the same as the VA39-001 second revision's.
    Va39001v2::_createFields(product);
}
