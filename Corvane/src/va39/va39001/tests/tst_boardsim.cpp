#ifndef Q_MOC_RUN
#include "boardsimlink.h"
#include "device.h"
#include "testmain.h"
#include "va39001interface.h"
#include "va39001interfacev2.h"

#include <memory>
#endif

namespace {

constexpr int BoardSimPort = 5;

std::unique_ptr<ProductInterface> makeInterfaceBoardSim(int revision)
{
    if (revision == 2)
        return std::make_unique<Va39001Interfacev2>();
    return std::make_unique<Va39001Interface>();
}

} // namespace

// Both revisions against the simulated product loaded with their images, through the
// program's link: the handshake finds the product on bus 0 after the bridge reset, and every
// read and write reaches the chip on its own bus.
class tst_BoardSim : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readList_fillsEveryDeviceFromItsBus_data();
    void readList_fillsEveryDeviceFromItsBus();
    void writes_reachOnlyTheirBus_data();
    void writes_reachOnlyTheirBus();

private:
    void start(int revision);
    bool run(const DeviceCommandList &commands) { return m_link->run(commands); }

    std::unique_ptr<BoardSimLink> m_link;
    ProductSim *m_sim = nullptr;
    std::unique_ptr<ProductInterface> m_product;
};

void tst_BoardSim::init()
{
    m_link = std::make_unique<BoardSimLink>();
    m_sim = &m_link->sim();
}

void tst_BoardSim::cleanup()
{
    m_link.reset();
    m_sim = nullptr;
    m_product.reset();
}

void tst_BoardSim::start(int revision)
{
    const QString image = QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va39-001-v2.json"
                                                      : "../../../../../tools/productsim/images/va39-001-erased.json");
    QVERIFY(!image.isEmpty());
    m_product = makeInterfaceBoardSim(revision);
    // Replies in random pieces, byte-wise at worst.
    const QString failure = m_link->start(image, BoardSimPort, ProductSim::Pieces, quint32(revision), m_product.get());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_link->model(), QStringLiteral("VA39-001"));
}

void tst_BoardSim::readList_fillsEveryDeviceFromItsBus_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("buildConfiguration");
    QTest::newRow("rev1") << 1 << "A";
    QTest::newRow("rev2") << 2 << "B";
}

void tst_BoardSim::readList_fillsEveryDeviceFromItsBus()
{
    QFETCH(int, revision);
    QFETCH(QString, buildConfiguration);
    start(revision);
    if (QTest::currentTestFailed())
        return;
    // The build configuration tells the program which revision's classes to take.
    QCOMPARE(m_link->buildConfiguration(), buildConfiguration);

    // Every chip of the image is a device of the interface, and the other way round.
    for (Device *device : m_product->devices()) {
        QVERIFY2(m_sim->readMemory(device->busNumber(), device->busAddress(), 0, 1).size() == 1,
                 qPrintable(device->name()));
    }

    QVERIFY(run(m_product->readCommands()));
    int pagesRead = 0;
    for (Device *device : m_product->devices()) {
        for (int page = 0; page < device->readPages(); ++page) {
            const int address = device->readPageAddress(page);
            const int size = device->readPageSize(page);
            QCOMPARE(device->rxData(quint8(address), quint8(size)),
                     m_sim->readMemory(device->busNumber(), device->busAddress(), address, size));
            ++pagesRead;
        }
    }
    QVERIFY(pagesRead > 0);
    QCOMPARE(m_product->device(0, 0xA0)->rxData(0, 8), QByteArray("VA39-001"));
}

void tst_BoardSim::writes_reachOnlyTheirBus_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("offset");
    // Each address is taken on both buses, so a write on the wrong bus shows.
    QTest::newRow("rev1 bus 0 pot") << 1 << 0 << 0xA2 << 1;
    QTest::newRow("rev1 bus 1 pot") << 1 << 1 << 0xA2 << 1;
    QTest::newRow("rev1 bus 1 expander") << 1 << 1 << 0xA8 << 2;
    QTest::newRow("rev2 bus 0 pot") << 2 << 0 << 0x52 << 1;
    QTest::newRow("rev2 bus 1 pot") << 2 << 1 << 0x52 << 3;
    QTest::newRow("rev2 bus 1 expander") << 2 << 1 << 0xAA << 0x21;
}

void tst_BoardSim::writes_reachOnlyTheirBus()
{
    QFETCH(int, revision);
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, offset);
    start(revision);
    if (QTest::currentTestFailed())
        return;
    const int otherBus = 1 - bus;
    const QByteArray otherBefore = m_sim->readMemory(otherBus, quint8(address), offset, 1);
    const QByteArray before = m_sim->readMemory(bus, quint8(address), offset, 1);

    Device *device = m_product->device(bus, address);
    QVERIFY(device);
    // Six bits, within every chip's range.
    const QByteArray value(1, before.at(0) == '\x2A' ? '\x15' : '\x2A');
    device->setTxData(quint8(offset), value);
    // Starts on the other bus, so that the write must switch.
    std::unique_ptr<DeviceCommand> away(m_product->selectBusCommand(otherBus));
    QVERIFY(run({away.get()}));
    const DeviceCommandList writes = m_product->writeCommands(device, quint8(offset), 1);
    QVERIFY(run(writes));
    qDeleteAll(writes);
    // A read behind the write: its reply shows the bridge has taken the write.
    const DeviceCommandList gpio = m_product->readGpioCommands();
    QVERIFY(run(gpio));
    qDeleteAll(gpio);

    QCOMPARE(m_sim->readMemory(bus, quint8(address), offset, 1), value);
    QCOMPARE(m_sim->readMemory(otherBus, quint8(address), offset, 1), otherBefore);
}

CORVANE_TEST_MAIN(tst_BoardSim)
#include "tst_boardsim.moc"
