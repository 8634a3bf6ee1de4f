// Products with two I2C buses behind one bridge: a reopen resets the bridge, whose GPIO port then
// routes every frame to bus 0; so does a bridge that restarts on its own, between lists or in the
// middle of a failed one, and so may raw bytes sent in direct mode. A field update after any of them, with no read in between, must
// set the port up again on the line, reach the chip on bus 1 and leave the chip at the same
// address on bus 0 alone.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "productinterface.h"
#include "sc18im700.h"
#include "simulatedunit.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#endif

namespace {

constexpr int BusSelectPort = 13;
// The bridge's GPIO port configuration after its reset: every pin an input, no bus select.
const QByteArray PortAtReset = QByteArrayLiteral("\x02\x55\x03\x55");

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
    void fieldUpdateAfterBridgeReset_setsUpBusAndReachesBus1Only_data();
    void fieldUpdateAfterBridgeReset_setsUpBusAndReachesBus1Only();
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

void tst_BusSelect::fieldUpdateAfterBridgeReset_setsUpBusAndReachesBus1Only_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("reset");
    const QString va39001 = QFINDTESTDATA("../../../../../tools/productsim/images/va39-001.json");
    const QString va38001 = QFINDTESTDATA("../../../../../tools/productsim/images/va38-001.json");
    QTest::newRow("VA39-001 reopened") << va39001 << QStringLiteral("VA39-001 1 Va39001") << "reopen";
    QTest::newRow("VA38-001 reopened") << va38001 << QStringLiteral("VA38-001 1 Va38001") << "reopen";
    QTest::newRow("VA38-001 bridge restarted") << va38001 << QStringLiteral("VA38-001 1 Va38001") << "restart";
    QTest::newRow("VA38-001 failed list") << va38001 << QStringLiteral("VA38-001 1 Va38001") << "failed list";
    QTest::newRow("VA38-001 direct write") << va38001 << QStringLiteral("VA38-001 1 Va38001") << "direct write";
}

void tst_BusSelect::fieldUpdateAfterBridgeReset_setsUpBusAndReachesBus1Only()
{
    QFETCH(QString, image);
    QFETCH(QString, identity);
    QFETCH(QString, reset);
    SimulatedUnit unit;
    QCOMPARE(unit.identify(image, BusSelectPort, 1), identity);
    const QString model = identity.section(QLatin1Char(' '), 0, 0);
    SimulatedUnit::ProductPtr product = unit.connectedProduct(identity.section(QLatin1Char(' '), 2, 2));
    QVERIFY(product);
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(model));
    // What a product queued for after its read (the VA38-001's relays) runs before the reopen.
    QCoreApplication::sendPostedEvents(product.get(), QEvent::MetaCall);

    Field *field = sharedAddressField(*product);
    QVERIFY(field);
    Device *device = field->device();
    if (reset == QLatin1String("reopen") || reset == QLatin1String("restart")) {
        // The link reopens the port, or the bridge restarts on its own: either way it greets, and
        // the product is identified again.
        QSignalSpy opened(&unit.com(), &CvnCom::connectionOpened);
        if (reset == QLatin1String("reopen"))
            unit.com().reconnect();
        else
            QVERIFY(unit.sim().restartBridge());
        QVERIFY(opened.wait(SimulatedUnit::WaitMs));
    } else if (reset == QLatin1String("failed list")) {
        // A list of the product's own on bus 1, whose first page reply the bridge never sends: it
        // restarts as at power-up and greets instead, and the list fails.
        const DeviceCommandList read = product->productInterface->readDeviceCommands(device, false);
        unit.sim().injectFault(ProductSim::Restart, 1);
        QVERIFY(!product->runCommandList(read, true));
        qDeleteAll(read);
        QCOMPARE(unit.sim().faultLog().size(), 1);
    } else {
        // Raw bytes in direct mode, here the port configuration the bridge has after its reset.
        const QByteArray bytes = SC18IM700::writeInternalRegisterCommand(PortAtReset);
        unit.sim().clearReceived();
        unit.com().setComMode(CvnCom::DirectMode);
        unit.com().directWriteBuffer(bytes, 0);
        unit.com().setComMode(CvnCom::ProtocolMode);
        QTRY_VERIFY_WITH_TIMEOUT(unit.sim().received().contains(bytes), SimulatedUnit::WaitMs);
    }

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
    unit.sim().clearReceived();

    emit product->widgets->widgetValueChangeFinished(field->row());

    QCOMPARE(unit.status(), QStringLiteral("Data updated in the %1.").arg(model));
    // On the line: the port set up before the update's first frame to a chip.
    const DeviceCommandList setUp = product->productInterface->initializeMasterBusController();
    QVERIFY(!setUp.isEmpty());
    const QByteArray setUpBytes = setUp.first()->bytes();
    qDeleteAll(setUp);
    const QByteArray sent = unit.sim().received();
    const int setUpAt = sent.indexOf(setUpBytes);
    QVERIFY2(setUpAt >= 0, qPrintable(sent.left(64).toHex(' ')));
    QVERIFY(setUpAt < sent.indexOf(char(SC18IM700::StartCommand)));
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
