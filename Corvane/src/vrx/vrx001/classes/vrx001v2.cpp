/*
 * Overrides the product's creation steps so that the model, bus interface, fields and remote
 * control are the second version's.
 */
#include "vrx001v2.h"

#include "va39002v2.h"
#include "vrx001interfacev2.h"
#include "vrx001modelv2.h"
#include "vrx001remotecontrolv2.h"

Vrx001v2::Vrx001v2() = default;

Vrx001v2::~Vrx001v2() = default;

CvnProduct *Vrx001v2::create()
{
    auto *product = new Vrx001v2;
    // Called on the complete object, so virtual steps it runs reach the overrides here; from a
    // constructor they would not.
    product->afterCreated();
    return product;
}

void Vrx001v2::createModel()
{
    model = new Vrx001Modelv2(this);
}

void Vrx001v2::createProductInterface()
{
    _createProductInterface(this);
}

void Vrx001v2::createFields()
{
    _createFields(this);
}

void Vrx001v2::createRemoteControlObject()
{
    m_remoteControl = new Vrx001RemoteControlv2(model, this);
}

void Vrx001v2::_createProductInterface(Va39001 *product)
{
    product->productInterface = new Vrx001Interfacev2(product);
}

void Vrx001v2::_createFields(Va39001 *product)
{
    Va39002v2::_createFields(product);
}
