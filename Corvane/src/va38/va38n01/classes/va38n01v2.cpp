/*
 * Combines the VA38-N01's inherited panels with a second-revision model. Its base is Va38N01 and
 * not Va38001v2, so the bus interface and fields are made by calling Va38001v2's statics on this
 * product.
 */
#include "va38n01v2.h"

#include "va38001v2.h"
#include "va38n01modelv2.h"

Va38N01v2::Va38N01v2() = default;

Va38N01v2::~Va38N01v2() = default;

CvnProduct *Va38N01v2::create()
{
    auto *product = new Va38N01v2;
    product->afterCreated();
    return product;
}

void Va38N01v2::createModel()
{
    model = new Va38N01Modelv2(this);
}

void Va38N01v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va38N01v2::createFields()
{
    _createFields(this);
}

void Va38N01v2::_createProductInterface(Va38001 *product)
{
    Va38001v2::_createProductInterface(product);
}

void Va38N01v2::_createFields(Va38001 *product)
{
    Va38001v2::_createFields(product);
}
