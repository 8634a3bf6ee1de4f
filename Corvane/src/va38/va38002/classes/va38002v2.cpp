/*
 * Joins the VA38-002's panels to the second-revision model, and hands the bus interface and the
 * fields to the statics of Va38044v2, which take the product as an argument because this class
 * does not inherit from Va38044v2.
 */
#include "va38002v2.h"

#include "va38002modelv2.h"
#include "va38044v2.h"

Va38002v2::Va38002v2() = default;

Va38002v2::~Va38002v2() = default;

CvnProduct *Va38002v2::create()
{
    auto *product = new Va38002v2;
    product->afterCreated();
    return product;
}

void Va38002v2::createModel()
{
    model = new Va38002Modelv2(this);
}

void Va38002v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va38002v2::createFields()
{
    _createFields(this);
}

void Va38002v2::_createProductInterface(Va38001 *product)
{
    Va38044v2::_createProductInterface(product);
}

void Va38002v2::_createFields(Va38001 *product)
{
    Va38044v2::_createFields(product);
}
