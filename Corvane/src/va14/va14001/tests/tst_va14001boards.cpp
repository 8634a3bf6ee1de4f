/*
 * Tests the product objects of the two VA14-001 hardware versions, first on their own and then
 * over a simulated link. Two data-driven tests build a product with makeVa14Interface() and
 * compare its board, devices and labels with fixed tables. The third starts a ProductSim on a
 * port, opens the same port with CvnCom, checks the unit's header and runs the product's read
 * commands. What the devices then hold must equal the simulator's memory and agree with the CRC in
 * the header. Simulator and link are members, so cleanup() can take them down in a fixed order.
 */
#ifndef Q_MOC_RUN
#include "va14001interface.h"
#include "va14001interfacev2.h"
#include "va14_001subassembly.h"
#include "va14_001subassemblyv2.h"

#include "cvncom.h"
#include "device.h"
#include "i2cbuscontroller.h"
#include "productsim.h"
#include "testmain.h"
#include "vcore.h"
#include "vcrc.h"
#include "vhex.h"

#include <QSignalSpy>

#include <memory>
#endif

namespace {

constexpr int Va14BoardsPort = 5;
constexpr int Va14BoardsWaitMs = 20000;
constexpr int Va14BoardsConnectIntervalMs = 200;
constexpr int Va14HeaderSize = 56;
// Four bytes from offset 52 end at 56, the header size, so the data CRC is the last field of the
// header and the data starts right after it.
constexpr int Va14DataCrcOffset = 52;

std::unique_ptr<ProductInterface> makeVa14Interface(int version)
{
    if (version == 2)
        return std::make_unique<Va14001Interfacev2>();
    return std::make_unique<Va14001Interface>();
}

// Lists the devices in the order of product.devices(), so one string comparison checks their
// number, order, type, bus, address and name. The address is padded to two lower-case hex digits:
// type CAT24AA02 on bus 0 at 0xA0 with the name U9 gives "CAT24AA02 0.a0 U9".
QString va14DeviceList(const ProductInterface &product)
{
    QStringList devices;
    for (const Device *device : product.devices())
        devices << QStringLiteral("%1 %2.%3 %4")
                       .arg(Device::deviceName(device->type()))
                       .arg(device->busNumber())
                       .arg(device->busAddress(), 2, 16, QLatin1Char('0'))
                       .arg(device->name());
    return devices.join(QStringLiteral(", "));
}

} // namespace

class tst_Va14001Boards : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void boards_carryTheirDevices_data();
    void boards_carryTheirDevices();
    void schematicLabels_data();
    void schematicLabels();
    void readList_fillsBothDevicesFromImage_data();
    void readList_fillsBothDevicesFromImage();

private:
    bool run(const DeviceCommandList &commands);

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
};

// QtTest calls this after each data row. The link goes before the simulator, so CvnCom does not
// outlive the other end of its port. After the tests that open no link both pointers are null and
// the resets do nothing.
void tst_Va14001Boards::cleanup()
{
    m_com.reset();
    m_sim.reset();
}

void tst_Va14001Boards::boards_carryTheirDevices_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("bridge");
    QTest::addColumn<QString>("devices");
    QTest::newRow("Rev A") << 1 << "VA14-001 Bluetooth Transceiver Rev A" << "U13"
                           << "CAT24AA02 0.a0 U9, X95840 0.a2 U5E";
    QTest::newRow("Rev E") << 2 << "VA14-001 Bluetooth Transceiver Rev E" << "U16"
                           << "DS4520 0.a0 U15, X95840 0.a2 U11:5";
}

void tst_Va14001Boards::boards_carryTheirDevices()
{
    QFETCH(int, version);
    const auto product = makeVa14Interface(version);
    // A wrong count ends the test here, before constFirst() could touch an empty list.
    QCOMPARE(product->subassemblies().size(), 1);
    Subassembly *board = product->subassemblies().constFirst();
    QCOMPARE(board->parent(), product.get());
    QTEST(board->name(), "board");
    QVERIFY(product->busController());
    QTEST(product->busController()->name(), "bridge");
    QTEST(va14DeviceList(*product), "devices");
    // One bus: nothing selects it.
    QVERIFY(!product->busSelect());
    QVERIFY(!product->selectBusCommand(0));
}

// The index is a wiper number at A2h and, on Rev E, a pin number at A0h. The rows also step just
// outside these ranges (wiper 4, pin 9, -1) and to addresses without labels, where an empty string
// is expected.
void tst_Va14001Boards::schematicLabels_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");

    QTest::newRow("A: wiper 0") << 1 << 0xA2 << 0 << "LEFT + ATTENUATE";
    QTest::newRow("A: wiper 1") << 1 << 0xA2 << 1 << "LEFT - ATTENUATE";
    QTest::newRow("A: wiper 2") << 1 << 0xA2 << 2 << "RIGHT + ATTENUATE";
    QTest::newRow("A: wiper 3") << 1 << 0xA2 << 3 << "RIGHT - ATTENUATE";
    QTest::newRow("A: register 4") << 1 << 0xA2 << 4 << "";
    QTest::newRow("A: register -1") << 1 << 0xA2 << -1 << "";
    QTest::newRow("A: EEPROM") << 1 << 0xA0 << 0 << "";
    QTest::newRow("E: pin 0") << 2 << 0xA0 << 0 << "EAN";
    QTest::newRow("E: pin 1") << 2 << 0xA0 << 1 << "P2_0";
    QTest::newRow("E: pin 2") << 2 << 0xA0 << 2 << "P2_4";
    QTest::newRow("E: pin 3") << 2 << 0xA0 << 3 << "MIC BIAS ENABLE";
    QTest::newRow("E: pin 4") << 2 << 0xA0 << 4 << "SIDETONE ENABLE";
    QTest::newRow("E: pin 5") << 2 << 0xA0 << 5 << "MUSIC INPUT SELECT";
    QTest::newRow("E: pin 6") << 2 << 0xA0 << 6 << "PAIRING SELECT";
    QTest::newRow("E: pin 7") << 2 << 0xA0 << 7 << "BUS SELECT";
    QTest::newRow("E: pin 8") << 2 << 0xA0 << 8 << "CONFIG RESET";
    QTest::newRow("E: pin 9") << 2 << 0xA0 << 9 << "";
    QTest::newRow("E: wiper 0") << 2 << 0xA2 << 0 << "RECEIVE AND MUSIC LEFT OUTPUT LEVEL";
    QTest::newRow("E: wiper 1") << 2 << 0xA2 << 1 << "MIC INPUT LEVEL or MUSIC LEFT INPUT LEVEL";
    QTest::newRow("E: wiper 2") << 2 << 0xA2 << 2 << "MUSIC RIGHT OUTPUT LEVEL";
    QTest::newRow("E: wiper 3") << 2 << 0xA2 << 3 << "MUSIC RIGHT INPUT LEVEL";
    QTest::newRow("E: register 4") << 2 << 0xA2 << 4 << "";
    QTest::newRow("E: other address") << 2 << 0xA4 << 0 << "";
}

void tst_Va14001Boards::schematicLabels()
{
    QFETCH(int, version);
    QFETCH(int, address);
    QFETCH(int, index);
    const auto product = makeVa14Interface(version);
    const Subassembly *board = product->subassemblies().constFirst();
    // Bus and field type are not looked at.
    QTEST(board->schematicLabel(0, address, index, Corvane::FieldTypes()), "label");
    QTEST(board->schematicLabel(1, address, index, Corvane::FieldTypes()), "label");
}

// Runs the commands and waits for the end of the list. wait() counts only signals that arrive
// while it runs the event loop, so listFinished must come from there and not from inside
// executeDeviceCommands(). The result is true if it came exactly once and its second argument is
// true.
bool tst_Va14001Boards::run(const DeviceCommandList &commands)
{
    QSignalSpy finished(m_com.get(), &CvnCom::listFinished);
    m_com->executeDeviceCommands(commands, false);
    return finished.wait(Va14BoardsWaitMs) && finished.count() == 1 && finished.at(0).at(1).toBool();
}

void tst_Va14001Boards::readList_fillsBothDevicesFromImage_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("buildConfiguration");
    QTest::newRow("Rev A") << 1 << "va14-001.json" << "A";
    QTest::newRow("Rev E") << 2 << "va14-001-v2.json" << "B";
}

void tst_Va14001Boards::readList_fillsBothDevicesFromImage()
{
    QFETCH(int, version);
    QFETCH(QString, image);
    QFETCH(QString, buildConfiguration);
    const QString path = QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + image);
    QVERIFY(!path.isEmpty());
    m_sim = std::make_unique<ProductSim>();
    QVERIFY2(m_sim->loadImage(path), qPrintable(m_sim->errorString()));
    // Replies in random pieces, byte-wise at worst.
    m_sim->setDelivery(ProductSim::Pieces);
    m_sim->setSeed(quint32(version));
    QVERIFY2(m_sim->start(VCore::programFolder(), Va14BoardsPort), qPrintable(m_sim->errorString()));
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(Va14BoardsConnectIntervalMs);
    QString model;
    QString configuration;
    bool headerCrcValid = false;
    // The lambda sets all three locals in one go, so once the wait below sees a model name, the
    // configuration and the CRC result are filled in too.
    connect(m_com.get(), &CvnCom::connectionOpened, this, [&](const ProductDataHeader &header) {
        model = header.model();
        configuration = header.buildConfiguration();
        headerCrcValid = header.headerCrc() == header.calculatedHeaderCrc();
    });
    m_com->comOpen(Va14BoardsPort);
    QTRY_VERIFY_WITH_TIMEOUT(!model.isEmpty(), Va14BoardsWaitMs);
    QCOMPARE(model, QStringLiteral("VA14-001"));
    QCOMPARE(configuration, buildConfiguration);
    QVERIFY(headerCrcValid);

    const auto product = makeVa14Interface(version);
    const DeviceCommandList reads = product->readCommands();
    // The EEPROM or expander at A0h is read before the potentiometer at A2h, and no command
    // switches a bus.
    int firstA0 = -1;
    int firstA2 = -1;
    for (int i = 0; i < reads.size(); ++i) {
        const QByteArray bytes = reads.at(i)->bytes();
        // The bus rule is tested on the first byte: no read command may start with 'O'.
        QVERIFY2(!bytes.startsWith('O'), qPrintable(reads.at(i)->name()));
        // The address follows the 'S', so the size is checked before byte 1 is read. The cast to
        // quint8 matters where char is signed: 0xA0 would otherwise compare as -96.
        if (bytes.size() > 1 && bytes.at(0) == 'S') {
            if (quint8(bytes.at(1)) == 0xA0 && firstA0 < 0)
                firstA0 = i;
            if (quint8(bytes.at(1)) == 0xA2 && firstA2 < 0)
                firstA2 = i;
        }
    }
    QVERIFY(firstA0 >= 0);
    // A firstA2 still at -1 fails here as well, since firstA0 is known to be at least 0.
    QVERIFY(firstA2 > firstA0);
    QVERIFY(run(reads));
    // The commands belong to this test. They are deleted after run() has returned, because the
    // link works on them until the list is finished.
    qDeleteAll(reads);

    for (Device *device : product->devices()) {
        // Compares page by page, so a mismatch is found within the range of one read.
        for (int page = 0; page < device->readPages(); ++page) {
            const int address = device->readPageAddress(page);
            const int size = device->readPageSize(page);
            QCOMPARE(device->rxData(quint8(address), quint8(size)),
                     m_sim->readMemory(device->busNumber(), device->busAddress(), address, size));
        }
    }
    // The image is a unit with its data intact: the header's data CRC is that of what was read.
    const QByteArray data = product->rxData();
    const uint stored = VHex::BufferToUint(data.mid(Va14DataCrcOffset, 4));
    // The CRC runs from byte 56 to the end of the data, so neither the header nor the stored CRC
    // goes into it. Both numbers are compared as hex text, which makes a failure message readable.
    QCOMPARE(QString::number(VCrc::crc32(data.mid(Va14HeaderSize), data.size() - Va14HeaderSize), 16),
             QString::number(stored, 16));
}

CORVANE_TEST_MAIN(tst_Va14001Boards)
#include "tst_va14001boards.moc"
