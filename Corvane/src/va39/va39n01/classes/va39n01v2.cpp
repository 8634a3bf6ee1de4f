/*
 * Builds the second-revision product by swapping in its own model and passing the interface and
 * field steps to static helpers of Va39001v2, a class it does not inherit from.
 */
#include "va39n01v2.h"

#include "va39001v2.h"
#include "va39n01modelv2.h"

Va39N01v2::Va39N01v2() = default;

Va39N01v2::~Va39N01v2() = default;

CvnProduct *Va39N01v2::create()
{
    auto *product = new Va39N01v2;
    product->afterCreated();
    return product;
}

void Va39N01v2::createModel()
{
    model = new Va39N01Modelv2(this);
}

void Va39N01v2::createProductInterface()
{
    Va39001v2::_createProductInterface(this);
}

void Va39N01v2::createFields()
{
    Va39001v2::_createFields(this);
}
