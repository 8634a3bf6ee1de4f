#ifndef Q_MOC_RUN
#include "boardsimlink.h"
#include "device.h"
#include "testmain.h"
#include "vrx001interface.h"
#include "vrx001interfacev2.h"

#include <memory>
#endif

namespace {

constexpr int Vrx001BoardSimPort = 6;

} // namespace

// Both hardware versions against the simulated product through the program's link: every
// device of the read list is read from its own bus, and a write reaches only its bus.
class tst_Vrx001BoardSim : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void readList_fillsEveryDeviceFromItsBus_data();
    void readList_fillsEveryDeviceFromItsBus();
    void write_reachesOnlyItsBus_data();
    void write_reachesOnlyItsBus();

private:
    void start(int version, ProductSim::Delivery delivery);

    std::unique_ptr<BoardSimLink> m_link;
    std::unique_ptr<ProductInterface> m_product;
};

void tst_Vrx001BoardSim::cleanup()
{
    m_link.reset();
    m_product.reset();
}

void tst_Vrx001BoardSim::start(int version, ProductSim::Delivery delivery)
{
    // The simulated unit of the hardware version, its header naming the remote controller.
    const QString image = QFINDTESTDATA(version == 2 ? "../../../../../tools/productsim/images/vrx-001-v2.json"
                                                     : "../../../../../tools/productsim/images/vrx-001.json");
    QVERIFY(!image.isEmpty());
    m_link = std::make_unique<BoardSimLink>();
    if (version == 2)
        m_product = std::make_unique<Vrx001Interfacev2>();
    else
        m_product = std::make_unique<Vrx001Interface>();
    const QString failure = m_link->start(image, Vrx001BoardSimPort, delivery, quint32(version), m_product.get());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_link->model(), QStringLiteral("VRX-001"));
    QCOMPARE(m_link->buildConfiguration(), version == 2 ? QStringLiteral("B") : QStringLiteral("A"));
}

void tst_Vrx001BoardSim::readList_fillsEveryDeviceFromItsBus_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("delivery");
    // One paced road per hardware version, byte-wise pieces for the rest.
    QTest::newRow("v1 paced") << 1 << int(ProductSim::Paced);
    QTest::newRow("v2 paced") << 2 << int(ProductSim::Paced);
}

void tst_Vrx001BoardSim::readList_fillsEveryDeviceFromItsBus()
{
    QFETCH(int, version);
    QFETCH(int, delivery);
    start(version, ProductSim::Delivery(delivery));
    if (QTest::currentTestFailed())
        return;
    ProductSim &sim = m_link->sim();
    QVERIFY(m_link->run(m_product->readCommands()));
    int pagesRead = 0;
    for (Device *device : m_product->devices()) {
        for (int page = 0; page < device->readPages(); ++page) {
            const int address = device->readPageAddress(page);
            const int size = device->readPageSize(page);
            QCOMPARE(device->rxData(quint8(address), quint8(size)),
                     sim.readMemory(device->busNumber(), device->busAddress(), address, size));
            ++pagesRead;
        }
    }
    QVERIFY(pagesRead > 0);
    QCOMPARE(m_product->device(0, 0xA0)->rxData(0, 7), QByteArray("VRX-001"));
}

void tst_Vrx001BoardSim::write_reachesOnlyItsBus_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("offset");
    // Each address is taken on both buses, so a write on the wrong bus shows.
    QTest::newRow("v1 bus 0 pot") << 1 << 0 << 0xA2 << 1;
    QTest::newRow("v1 bus 1 expander") << 1 << 1 << 0xA8 << 2;
    QTest::newRow("v2 bus 0 pot") << 2 << 0 << 0x52 << 1;
    QTest::newRow("v2 bus 1 pot") << 2 << 1 << 0x52 << 3;
}

void tst_Vrx001BoardSim::write_reachesOnlyItsBus()
{
    QFETCH(int, version);
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, offset);
    start(version, ProductSim::Pieces);
    if (QTest::currentTestFailed())
        return;
    ProductSim &sim = m_link->sim();
    const int otherBus = 1 - bus;
    const QByteArray otherBefore = sim.readMemory(otherBus, quint8(address), offset, 1);
    const QByteArray before = sim.readMemory(bus, quint8(address), offset, 1);

    Device *device = m_product->device(bus, address);
    QVERIFY(device);
    const QByteArray value(1, before.at(0) == '\x2A' ? '\x15' : '\x2A');
    device->setTxData(quint8(offset), value);
    // Starts on the other bus, so that the write must switch.
    std::unique_ptr<DeviceCommand> away(m_product->selectBusCommand(otherBus));
    QVERIFY(m_link->run({away.get()}));
    const DeviceCommandList writes = m_product->writeCommands(device, quint8(offset), 1);
    QVERIFY(m_link->run(writes));
    qDeleteAll(writes);
    // A read behind the write: its reply shows the bridge has taken the write.
    const DeviceCommandList gpio = m_product->readGpioCommands();
    QVERIFY(m_link->run(gpio));
    qDeleteAll(gpio);

    QCOMPARE(sim.readMemory(bus, quint8(address), offset, 1), value);
    QCOMPARE(sim.readMemory(otherBus, quint8(address), offset, 1), otherBefore);
}

CORVANE_TEST_MAIN(tst_Vrx001BoardSim)
#include "tst_vrx001boardsim.moc"
