#ifndef Q_MOC_RUN
#include "boardsimlink.h"
#include "device.h"
#include "productdataheader.h"
#include "testmain.h"
#include "va38001interface.h"
#include "va38001interfacev2.h"

#include <memory>
#endif

namespace {

constexpr int Va38BoardSimPort = 5;
// Spare bytes of each chip's memory that the test marks as its own: the general-purpose
// bytes of an ISL22343, the user bytes of a DS4520 behind the product data header.
constexpr int Va38IslMarkOffset = 0x04;
constexpr int Va38ExpanderMarkOffset = 0x38;

std::unique_ptr<ProductInterface> makeVa38SimInterface(int revision)
{
    if (revision == 2)
        return std::make_unique<Va38001Interfacev2>();
    return std::make_unique<Va38001Interface>();
}

QString va38ImagePath(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va38-001-v2.json"
                                       : "../../../../../tools/productsim/images/va38-001.json");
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

    void image_headerAndLevelMirrors_data();
    void image_headerAndLevelMirrors();

    void readList_everyDeviceAnswersOnItsBus_data();
    void readList_everyDeviceAnswersOnItsBus();
    void write_reachesItsChipAndTheJournal_data();
    void write_reachesItsChipAndTheJournal();

private:
    void start(int revision, ProductSim::Delivery delivery);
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

void tst_BoardSim::image_headerAndLevelMirrors_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("buildConfiguration");
    QTest::newRow("rev1") << 1 << "A";
    QTest::newRow("rev2") << 2 << "B";
}

// The header is whole, and on the second revision the expander U24 holds a copy of every
// X9408 wiper from register 24 on, in device order, as a read restores the levels from it.
void tst_BoardSim::image_headerAndLevelMirrors()
{
    QFETCH(int, revision);
    QFETCH(QString, buildConfiguration);
    QVERIFY2(m_sim->loadImage(va38ImagePath(revision)), qPrintable(m_sim->errorString()));
    ProductDataHeader header;
    QVERIFY(header.setData(m_sim->readMemory(0, 0xA0, 0, ProductDataHeader::HeaderSize)));
    QCOMPARE(header.model(), QStringLiteral("VA38-001"));
    QCOMPARE(header.buildConfiguration(), buildConfiguration);
    QCOMPARE(header.headerCrc(), header.calculatedHeaderCrc());

    const auto product = makeVa38SimInterface(revision);
    QByteArray wipers;
    for (const Device *device : product->devices()) {
        if (device->type() == Device::TypeX9408)
            wipers += m_sim->readMemory(device->busNumber(), device->busAddress(), 0, 4);
    }
    QCOMPARE(wipers.size(), revision == 2 ? 40 : 0);
    // The X9408 keeps the six low bits of the byte written; the copy keeps the byte.
    QByteArray copies = m_sim->readMemory(1, 0xAA, 24, wipers.size());
    for (char &copy : copies)
        copy = char(copy & 0x3F);
    QCOMPARE(copies, wipers);
}

void tst_BoardSim::start(int revision, ProductSim::Delivery delivery)
{
    const QString image = va38ImagePath(revision);
    QVERIFY(!image.isEmpty());
    m_product = makeVa38SimInterface(revision);
    const QString failure = m_link->start(image, Va38BoardSimPort, delivery, quint32(revision), m_product.get());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_link->model(), QStringLiteral("VA38-001"));
}

void tst_BoardSim::readList_everyDeviceAnswersOnItsBus_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("delivery");
    QTest::addColumn<QString>("buildConfiguration");
    // The first revision at the line's real pace.
    QTest::newRow("rev1 paced") << 1 << int(ProductSim::Paced) << "A";
    QTest::newRow("rev2 pieces") << 2 << int(ProductSim::Pieces) << "B";
}

void tst_BoardSim::readList_everyDeviceAnswersOnItsBus()
{
    QFETCH(int, revision);
    QFETCH(int, delivery);
    QFETCH(QString, buildConfiguration);
    start(revision, ProductSim::Delivery(delivery));
    if (QTest::currentTestFailed())
        return;
    // The build configuration tells the program which revision's classes to take.
    QCOMPARE(m_link->buildConfiguration(), buildConfiguration);

    // Every chip of the image is a device of the interface, each marked with its own bus and
    // address, so that a read from the same address on the other bus shows.
    QList<Device *> readable;
    for (Device *device : m_product->devices()) {
        const int bus = device->busNumber();
        const quint8 address = device->busAddress();
        QVERIFY2(m_sim->readMemory(bus, address, 0, 1).size() == 1, qPrintable(device->name()));
        if (device->readPages() == 0)
            continue;
        readable << device;
        const QByteArray mark = QByteArray(1, char(0x50 + bus)) + char(address);
        const int offset = device->type() == Device::TypeDS4520 ? Va38ExpanderMarkOffset : Va38IslMarkOffset;
        QVERIFY(m_sim->writeMemory(bus, address, offset, mark));
    }
    m_sim->clearI2cWrites();

    QVERIFY(run(m_product->readCommands()));
    for (Device *device : qAsConst(readable)) {
        for (int page = 0; page < device->readPages(); ++page) {
            const int address = device->readPageAddress(page);
            const int size = device->readPageSize(page);
            QCOMPARE(device->rxData(quint8(address), quint8(size)),
                     m_sim->readMemory(device->busNumber(), device->busAddress(), address, size));
        }
    }
    QCOMPARE(m_product->device(0, 0xA0)->rxData(0, 8), QByteArray("VA38-001"));

    // Each chip took the pointer writes of its own reads, on its own bus, in device order.
    QStringList reached;
    for (const ProductSim::I2cWrite &write : m_sim->i2cWrites()) {
        const QString chip = QStringLiteral("%1.%2").arg(write.bus).arg(write.address, 2, 16, QLatin1Char('0'));
        if (reached.isEmpty() || reached.last() != chip)
            reached << chip;
    }
    QStringList expected;
    for (const Device *device : qAsConst(readable))
        expected << QStringLiteral("%1.%2").arg(device->busNumber()).arg(device->busAddress(), 2, 16, QLatin1Char('0'));
    QCOMPARE(reached, expected);
}

void tst_BoardSim::write_reachesItsChipAndTheJournal_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("journal");
    // Each address is taken on both buses, so a write on the wrong bus shows. The value written
    // is 2Ah.
    QTest::newRow("rev1 bus 1 pot") << 1 << 1 << 0xA2 << 2 << QStringList{"1.a2 02 2a"};
    QTest::newRow("rev1 bus 0 pot") << 1 << 0 << 0xA4 << 1 << QStringList{"0.a4 01 2a"};
    // A wiper and its save to the non-volatile register.
    QTest::newRow("rev2 bus 1 X9408") << 2 << 1 << 0x52 << 3 << QStringList{"1.52 a3 2a", "1.52 e3 "};
}

void tst_BoardSim::write_reachesItsChipAndTheJournal()
{
    QFETCH(int, revision);
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, offset);
    QFETCH(QStringList, journal);
    start(revision, ProductSim::Fast);
    if (QTest::currentTestFailed())
        return;
    const int otherBus = 1 - bus;
    const QByteArray otherBefore = m_sim->readMemory(otherBus, quint8(address), 0, 4);
    QVERIFY(!otherBefore.isEmpty());

    Device *device = m_product->device(bus, address);
    QVERIFY(device);
    const QByteArray value(1, '\x2A');
    QVERIFY(m_sim->readMemory(bus, quint8(address), offset, 1) != value);
    device->setTxData(quint8(offset), value);
    // Starts on the other bus, so that the write must switch.
    std::unique_ptr<DeviceCommand> away(m_product->selectBusCommand(otherBus));
    QVERIFY(run({away.get()}));
    m_sim->clearI2cWrites();
    const DeviceCommandList writes = m_product->writeCommands(device, quint8(offset), 1);
    QVERIFY(run(writes));
    qDeleteAll(writes);

    // A write without a reply ends the list once it has left the link: the unit takes it in soon
    // after.
    const auto written = [this] {
        QStringList lines;
        for (const ProductSim::I2cWrite &write : m_sim->i2cWrites()) {
            lines << QStringLiteral("%1.%2 %3 %4")
                         .arg(write.bus)
                         .arg(write.address, 2, 16, QLatin1Char('0'))
                         .arg(write.reg, 2, 16, QLatin1Char('0'))
                         .arg(QString::fromLatin1(write.bytes.toHex(' ')));
        }
        return lines;
    };
    QTRY_COMPARE(written(), journal);
    QCOMPARE(m_sim->readMemory(bus, quint8(address), offset, 1), value);
    QCOMPARE(m_sim->readMemory(otherBus, quint8(address), 0, 4), otherBefore);
}

CORVANE_TEST_MAIN(tst_BoardSim)
#include "tst_boardsim.moc"
