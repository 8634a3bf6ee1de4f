// Both hardware versions against the simulated unit through the program's link: the handshake
// reads the header on bus 0 after the bridge reset, every read reaches the chip on its bus, and
// a full write keeps the header while it sets every wiper.
#ifndef Q_MOC_RUN
#include "boardsimlink.h"
#include "device.h"
#include "testmain.h"
#include "vrx2001devicesinterface.h"
#include "vrx2001interfacev2.h"

#include <memory>
#endif

namespace {

constexpr int vrx2001SimPort = 5;
// The product data header: pages 0-6 of the DS4520 at bus 0, A0h.
constexpr int vrx2001HeaderBytes = 56;

} // namespace

class tst_Vrx2001BoardSim : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readList_fillsEveryDeviceFromItsBus_data();
    void readList_fillsEveryDeviceFromItsBus();
    void fullWrite_keepsTheHeaderAndSetsEveryWiper();

private:
    void start(int version, ProductSim::Delivery delivery);

    std::unique_ptr<BoardSimLink> m_link;
    std::unique_ptr<ProductInterface> m_product;
};

void tst_Vrx2001BoardSim::init()
{
    m_link = std::make_unique<BoardSimLink>();
}

void tst_Vrx2001BoardSim::cleanup()
{
    m_link.reset();
    m_product.reset();
}

void tst_Vrx2001BoardSim::start(int version, ProductSim::Delivery delivery)
{
    const QString image = QFINDTESTDATA(version == 2 ? "../../../../../tools/productsim/images/vrx2-001-v2.json"
                                                     : "../../../../../tools/productsim/images/vrx2-001.json");
    QVERIFY(!image.isEmpty());
    if (version == 2)
        m_product = std::make_unique<Vrx2001Interfacev2>();
    else
        m_product = std::make_unique<Vrx2001DevicesInterface>();
    const QString failure = m_link->start(image, vrx2001SimPort, delivery, quint32(version), m_product.get());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_link->model(), QStringLiteral("VRX2-001"));
}

void tst_Vrx2001BoardSim::readList_fillsEveryDeviceFromItsBus_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("buildConfiguration");
    QTest::addColumn<QStringList>("chips");
    QTest::newRow("v1") << 1 << "A"
                        << QStringList{"U55 DS4520 0.a0",    "U6:5 ISL22343 0.a2",  "U7:5 ISL22343 0.a4",
                                       "U8:5 ISL22343 0.a6",  "U9:5 ISL22343 0.a8",  "U53:5 ISL22343 0.aa",
                                       "U54:5 ISL22343 0.ac", "U10:5 ISL22343 0.ae", "U85:5 ISL22343 1.a0",
                                       "U86:5 ISL22343 1.a2", "U87:5 ISL22343 1.a4", "U88:5 ISL22343 1.a6",
                                       "U22:5 ISL22343 1.a8", "U90 DS4520 1.aa",     "U89 DS4520 1.ac",
                                       "U68 DS4520 1.ae"};
    QTest::newRow("v2") << 2 << "B"
                        << QStringList{"U55 DS4520 0.a0", "U6:5 X9408 0.52", "U7:5 X9408 0.54",  "U8:5 X9408 0.56",
                                       "U9:5 X9408 0.58", "U53:5 X9408 0.5a", "U54:5 X9408 0.5c", "U10:5 X9408 0.5e",
                                       "U85:5 X9408 1.50", "U86:5 X9408 1.52", "U87:5 X9408 1.54", "U88:5 X9408 1.56",
                                       "U22:5 X9408 1.58", "U90 DS4520 1.aa", "U89 DS4520 1.ac", "U68 DS4520 1.ae"};
}

// Replies in random pieces, byte-wise at worst.
void tst_Vrx2001BoardSim::readList_fillsEveryDeviceFromItsBus()
{
    QFETCH(int, version);
    QFETCH(QString, buildConfiguration);
    QFETCH(QStringList, chips);
    start(version, ProductSim::Pieces);
    if (QTest::currentTestFailed())
        return;
    // The build configuration tells the program which version's classes to take.
    QCOMPARE(m_link->buildConfiguration(), buildConfiguration);
    QCOMPARE(BoardSimLink::deviceLines(*m_product), chips);
    // Every chip of the interface is in the image.
    for (Device *device : m_product->devices())
        QVERIFY2(m_link->sim().readMemory(device->busNumber(), device->busAddress(), 0, 1).size() == 1,
                 qPrintable(device->name()));

    QVERIFY(m_link->run(m_product->readCommands()));
    QList<Device *> readable;
    for (Device *device : m_product->devices()) {
        if (device->readPages() > 0)
            readable << device;
    }
    QCOMPARE(readable.size(), version == 2 ? 4 : 16);
    const QString mismatch = m_link->readMismatch(readable);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(m_product->device(0, 0xA0)->rxData(0, 8), QByteArray("VRX2-001"));
}

// At the product's 9600 baud. Only the read list sets the bridge's GPIO port up, so the write
// follows a read, as in the program.
void tst_Vrx2001BoardSim::fullWrite_keepsTheHeaderAndSetsEveryWiper()
{
    start(2, ProductSim::Paced);
    if (QTest::currentTestFailed())
        return;
    ProductSim &sim = m_link->sim();
    QVERIFY(m_link->run(m_product->readCommands()));
    const QByteArray header = sim.readMemory(0, 0xA0, 0, vrx2001HeaderBytes);
    QCOMPARE(header.left(8), QByteArray("VRX2-001"));

    Device *holder = m_product->device(0, 0xA0);
    Device *volume = m_product->device(0, 0x52);
    QVERIFY(holder && volume);
    // Bytes that would spoil the header if the write took them there.
    holder->setTxData(0, QByteArray(vrx2001HeaderBytes, 'Z'));
    // Six-bit wiper levels.
    const QByteArray wipers = QByteArray::fromHex("0A152A3F");
    for (int wiper = 0; wiper < wipers.size(); ++wiper)
        volume->setTxData(quint8(wiper), wipers.mid(wiper, 1));
    sim.clearI2cWrites();

    const DeviceCommandList writes = m_product->writeCommands();
    const bool written = m_link->run(writes);
    qDeleteAll(writes);
    QVERIFY(written);
    // A read behind the list: its reply shows the bridge has taken every write.
    const DeviceCommandList gpio = m_product->readGpioCommands();
    QVERIFY(m_link->run(gpio));
    qDeleteAll(gpio);

    QCOMPARE(sim.readMemory(0, 0xA0, 0, vrx2001HeaderBytes), header);
    for (int wiper = 0; wiper < wipers.size(); ++wiper)
        QCOMPARE(sim.readMemory(0, 0x52, wiper, 1), wipers.mid(wiper, 1));
}

CORVANE_TEST_MAIN(tst_Vrx2001BoardSim)
#include "tst_vrx2001boardsim.moc"
