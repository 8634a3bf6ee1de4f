// Products with two I2C buses behind one bridge: a reopen resets the bridge, whose GPIO port then
// routes every frame to bus 0. A field update after a reopen, with no read in between, must still
// reach the chip on bus 1 and leave the chip at the same address on bus 0 alone.
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "simulatedunit.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>

namespace {

constexpr int BusSelectPort = 13;

// A field of an EEPROM on bus 1 whose bus address a chip on bus 0 shares: the field a frame
// that reached the wrong bus would write into another chip.
Field *sharedAddressField(const CvnProduct &product)
{
    for (Field *field : product.fields) {
        Device *device = field->device();
        if (!device || device->busNumber() != 1 || field->memoryType() != Corvane::FieldEeprom
            || field->memorySize() == 0 || device->readPages() == 0)
            continue;
        if (product.productInterface->device(0, device->busAddress()))
            return field;
    }
    return nullptr;
}

} // namespace

class tst_BusSelect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fieldUpdateAfterReopen_reachesBus1Only_data();
    void fieldUpdateAfterReopen_reachesBus1Only();
};

void tst_BusSelect::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va39001/va39001.dat"), QStringLiteral("products/va38001/va38001.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
}

void tst_BusSelect::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_BusSelect::fieldUpdateAfterReopen_reachesBus1Only_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("identity");
    QTest::newRow("VA39-001") << QFINDTESTDATA("../../../../../tools/productsim/images/va39-001.json")
                              << QStringLiteral("VA39-001 1 Va39001");
    QTest::newRow("VA38-001") << QFINDTESTDATA("../../../../../tools/productsim/images/va38-001.json")
                              << QStringLiteral("VA38-001 1 Va38001");
}

void tst_BusSelect::fieldUpdateAfterReopen_reachesBus1Only()
{
    QFETCH(QString, image);
    QFETCH(QString, identity);
    SimulatedUnit unit;
    QCOMPARE(unit.identify(image, BusSelectPort, 1), identity);
    const QString model = identity.section(QLatin1Char(' '), 0, 0);
    SimulatedUnit::ProductPtr product = unit.connectedProduct(identity.section(QLatin1Char(' '), 2, 2));
    QVERIFY(product);
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(model));
    // What a product queued for after its read (the VA38-001's relays) runs before the reopen.
    QCoreApplication::sendPostedEvents(product.get(), QEvent::MetaCall);

    // The link reopens the port: the bridge restarts and greets, the product is identified again.
    QSignalSpy opened(&unit.com(), &CvnCom::connectionOpened);
    unit.com().reconnect();
    QVERIFY(opened.wait(SimulatedUnit::WaitMs));

    Field *field = sharedAddressField(*product);
    QVERIFY(field);
    Device *device = field->device();
    const quint8 address = device->busAddress();
    const Device *twin = product->productInterface->device(0, address);
    const QByteArray bus0Before = unit.sim().readMemory(0, address, 0, twin->memorySize());
    const QByteArray bus1Before = unit.sim().readMemory(1, address, 0, device->memorySize());
    // The last read saw other bytes under the field: the update sends the row's value again.
    QByteArray seen = device->rxData(field->memoryAddress(), field->memorySize());
    for (char &byte : seen)
        byte = char(~byte);
    device->setRxData(field->memoryAddress(), seen);
    unit.sim().clearI2cWrites();

    emit product->widgets->widgetValueChangeFinished(field->row());

    QCOMPARE(unit.status(), QStringLiteral("Data updated in the %1.").arg(model));
    QList<ProductSim::I2cWrite> toAddress;
    for (const ProductSim::I2cWrite &write : unit.sim().i2cWrites()) {
        if (write.address == address)
            toAddress << write;
    }
    QVERIFY(!toAddress.isEmpty());
    for (const ProductSim::I2cWrite &write : qAsConst(toAddress))
        QCOMPARE(write.bus, 1);
    QCOMPARE(unit.sim().readMemory(0, address, 0, twin->memorySize()), bus0Before);
    QCOMPARE(unit.sim().readMemory(1, address, 0, device->memorySize()), bus1Before);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_BusSelect)
#include "tst_busselect.moc"
