/*
 * Pairs its own model with second-revision setup borrowed from Va38001v2, each virtual override
 * passing this object to a static.
 */
#include "va38044v2.h"

#include "va38001v2.h"
#include "va38044modelv2.h"

Va38044v2::Va38044v2() = default;

Va38044v2::~Va38044v2() = default;

CvnProduct *Va38044v2::create()
{
    auto *product = new Va38044v2;
    product->afterCreated();
    return product;
}

void Va38044v2::createModel()
{
    model = new Va38044Modelv2(this);
}

void Va38044v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va38044v2::createFields()
{
    _createFields(this);
}

void Va38044v2::_createProductInterface(Va38001 *product)
{
    // Va38001v2 is no base of this class, so its static works through the Va38001 pointer.
    Va38001v2::_createProductInterface(product);
}

void Va38044v2::_createFields(Va38001 *product)
{
    Va38001v2::_createFields(product);
}
