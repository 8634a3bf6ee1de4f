#pragma once

// A product of the test model with an X9408 and an AD5144A behind a second bus, and its
// simulated unit: for the test and the benchmark of what a write proves of each level, read back
// where the chip keeps it (the AD5144A) or acknowledged on the bus (the X9408, which nothing can
// read). Header only: its users link the product framework, the link and the simulator.

#include "device.h"
#include "productdataheader.h"
#include "productinterface.h"
#include "productsim.h"
#include "sc18im700.h"
#include "subassembly.h"
#include "testmodel.h"
#include "testproduct.h"

namespace WiperProofs {

// Device 0, a DS4520 on bus 0, keeps the header and the copies of the X9408 levels after it.
constexpr quint8 HeaderExpander = 0xA0;
constexpr int CopiesRegister = 0x38;
constexpr int X9408Bus = 1;
constexpr quint8 X9408Address = 0x52;
constexpr int Ad5144aBus = 1;
constexpr quint8 Ad5144aAddress = 0x58;
// GPIO 3 high connects bus 0.
constexpr quint8 ProofsBusMask = 0x08;
constexpr quint8 ProofsBus0 = 0x08;
constexpr quint8 ProofsBus1 = 0x00;

class ProofsBoard : public Subassembly
{
public:
    explicit ProofsBoard(QObject *parent)
        : Subassembly(parent)
    {
        setBusController(new SC18IM700(QStringLiteral("U1")));
        addDevice(Device::TypeDS4520, 0, HeaderExpander, QStringLiteral("U2"));
        addDevice(Device::TypeX9408, X9408Bus, X9408Address, QStringLiteral("U3"));
        addDevice(Device::TypeAD5144A, Ad5144aBus, Ad5144aAddress, QStringLiteral("U4"));
    }

    QString name() const override { return QStringLiteral("Proofs Board"); }
};

class ProofsInterface : public ProductInterface
{
public:
    explicit ProofsInterface(QObject *parent)
        : ProductInterface(parent)
    {
        addSubassembly(new ProofsBoard(this));
        setBusSelect(true);
    }

    DeviceCommand *selectBusCommand(const int &busNumber) override
    {
        return gpioBusSelectCommand(busController(), busNumber, ProofsBus0, ProofsBus1);
    }
};

// A new unit of the product on the simulator: its chips as the interface lists them, on the
// buses its GPIO selects, and a header of the model that was never written. False when a chip
// was refused.
inline bool setUpUnit(ProductSim &sim, const ProductInterface &interface)
{
    sim.setBusSelect(ProofsBusMask, ProofsBus0);
    for (const Device *device : interface.devices()) {
        if (!sim.addDevice(device->busNumber(), device->deviceName(), device->busAddress()))
            return false;
    }
    ProductDataHeader header;
    header.setProductInfo(QString::fromLatin1(TestModel::ProductModel), QStringLiteral("1234"), 0, QStringLiteral("A"));
    return sim.writeMemory(0, HeaderExpander, 0, header.data());
}

} // namespace WiperProofs

// The model's trims on bus 1 (D:1.52) are the X9408's wipers 0 and 1, its gains (D:1.58) the
// AD5144A's; the rows of chips the board lacks have no field.
class ProofsProduct : public TestProduct
{
public:
    CvnProduct *create() override
    {
        auto *product = new ProofsProduct;
        product->afterCreated();
        return product;
    }
    void createProductInterface() override { productInterface = new WiperProofs::ProofsInterface(this); }
    void createFields() override
    {
        CvnProduct::createFields();
        createPotentiometerProxyFields(this, productInterface->device(0, WiperProofs::HeaderExpander),
                                       WiperProofs::CopiesRegister);
    }
};

