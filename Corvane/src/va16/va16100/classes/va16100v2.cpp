#include "va16100v2.h"

#include "productdataheader.h"
#include "productinterface.h"
#include "va16100interfacev2.h"
#include "va16100modelv2.h"

Va16100v2::Va16100v2() = default;

Va16100v2::~Va16100v2() = default;

CvnProduct *Va16100v2::create()
{
    auto *product = new Va16100v2;
    product->afterCreated();
    return product;
}

void Va16100v2::createModel()
{
    model = new Va16100Modelv2(this);
}

void Va16100v2::createProductInterface()
{
    _createProductInterface(this);
}

void Va16100v2::createFields()
{
    _createFields(this);
}

void Va16100v2::_createProductInterface(Va16100 *product)
{
    product->productInterface = new Va16100Interfacev2(product);
}

// The X9408 wipers cannot be read back: each level is also kept in the header EEPROM, and a read
// takes the levels from there.
void Va16100v2::_createFields(Va16100 *product)
{
    product->CvnProduct::createFields();
    if (!product->productInterface)
        return;
    createPotentiometerProxyFields(product, product->productInterface->device(HeaderBus, HeaderAddress),
                                   FirstCopyRegister);
}

// The short header has no program version or time stamps: only its data CRC is rewritten, so
// that the serial number and the header CRC before it stay as they are.
QList<DeviceCommand *> Va16100v2::updateHeaderCommands()
{
    ProductDataHeader *header = productDataHeader(ProductDataHeader::ReadHeader);
    if (!header || !productInterface)
        return {};
    updateDataCrc();
    return productInterface->updateHeaderCommands(quint8(header->size() - HeaderCrcBytes), quint8(HeaderCrcBytes));
}
