/*
 * Builds the second hardware version's product from its own model, interface and remote control
 * and keeps the rest of Vrx2001. The interface and field steps go through statics that take the
 * product as an argument. The interface has to be created before the fields, because the fields
 * ask it for the device.
 */
#include "vrx2001v2.h"

#include "cvnproductwidgets.h"
#include "productinterface.h"
#include "vrx2001interfacev2.h"
#include "vrx2001modelv2.h"
#include "vrx2001remotecontrolv2.h"

Vrx2001v2::Vrx2001v2() = default;

Vrx2001v2::~Vrx2001v2() = default;

CvnProduct *Vrx2001v2::create()
{
    auto *product = new Vrx2001v2;
    product->afterCreated();
    return product;
}

void Vrx2001v2::createModel()
{
    model = new Vrx2001Modelv2(this);
}

void Vrx2001v2::createWidgets()
{
    Vrx2001::createWidgets();
    // The user settings page shows the passenger direct audio switch only when this exists.
    widgets->createWidget(CvnProductWidgets::CheckBoxWidget, PaxDirectAudioRow,
                          QStringLiteral("directAudioEnabledCheckBox"), nullptr);
}

void Vrx2001v2::createProductInterface()
{
    _createProductInterface(this);
}

void Vrx2001v2::createFields()
{
    _createFields(this);
}

void Vrx2001v2::createRemoteControlObject()
{
    m_remoteControl = new Vrx2001RemoteControlv2(model, this);
}

void Vrx2001v2::_createProductInterface(Vrx2001 *product)
{
    product->productInterface = new Vrx2001Interfacev2(product);
}

void Vrx2001v2::_createFields(Vrx2001 *product)
{
    // Calls the CvnProduct step by name, so whatever Vrx2001 itself does there is passed over.
    product->CvnProduct::createFields();
    if (!product->productInterface)
        return;
    createPotentiometerProxyFields(product, product->productInterface->device(ProxyBus, ProxyDeviceAddress),
                                   FirstProxyRegister);
}
