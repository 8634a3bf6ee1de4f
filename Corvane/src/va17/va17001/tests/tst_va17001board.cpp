/*
 * Checks the devices, labels and commands of the product's interface, first alone and then by
 * running its command lists against a simulated product. The simulator tests call start(), which
 * fills m_link and m_product, then run a list, delete it and compare the devices' copies or the
 * simulator's memory with what is expected. cleanup() drops both objects after each test function
 * and data row, so no run inherits the state of the one before.
 */
#ifndef Q_MOC_RUN
#include "boardsimlink.h"
#include "device.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "va17001interface.h"
#include "va17_001subassembly.h"

#include <memory>
#endif

namespace {

constexpr int Va17BoardSimPort = 7;
// The product data header takes the first 56 bytes of the device at A0, so 0x38 is also the
// address of the first byte after it.
constexpr int Va17BoardHeaderBytes = 0x38;

QString va17BoardImage()
{
    return QStringLiteral(VA17001_IMAGE_DIR "/va17-001.json");
}

} // namespace

// The VA17-001's board and its interface, alone and against the simulated product through the
// program's link.
class tst_Va17001Board : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void devicesAndBridge();
    void labels_data();
    void labels();
    void readList_configuresTheBridgePorts();
    void sim_readFillsEveryDevice_data();
    void sim_readFillsEveryDevice();
    void sim_fullWriteKeepsTheHeader();

private:
    void start(ProductSim::Delivery delivery);

    // Destroyed as plain members these would go in reverse order, interface first; cleanup() has
    // emptied both before that can matter.
    std::unique_ptr<BoardSimLink> m_link;
    std::unique_ptr<Va17001Interface> m_product;
};

void tst_Va17001Board::cleanup()
{
    // The link goes first because start() gave it a plain pointer to the interface, which must not
    // be destroyed while the link could still use it.
    m_link.reset();
    m_product.reset();
}

void tst_Va17001Board::devicesAndBridge()
{
    Va17001Interface product;
    QStringList devices;
    // Each device becomes one text of name, type, bus and two-digit hexadecimal address, ending
    // for example in "0.a0". A single comparison then checks the set, the addresses and the order.
    for (const Device *device : product.devices()) {
        devices << QStringLiteral("%1 %2 %3.%4")
                       .arg(device->name(), device->deviceName())
                       .arg(device->busNumber())
                       .arg(device->busAddress(), 2, 16, QLatin1Char('0'));
    }
    QCOMPARE(devices, (QStringList{"U16 " + Device::deviceName(Device::TypeDS4520) + " 0.a0",
                                   "U13:5 " + Device::deviceName(Device::TypeX95840) + " 0.a2",
                                   "U14:5 " + Device::deviceName(Device::TypeX95840) + " 0.a4",
                                   "U15:5 " + Device::deviceName(Device::TypeX95840) + " 0.a6"}));
    QVERIFY(product.busController());
    QCOMPARE(product.busController()->name(), QStringLiteral("U12"));
    // The interface is the controller's QObject parent and so deletes it.
    QCOMPARE(product.busController()->parent(), &product);
    const auto boards = product.findChildren<Va17_001Subassembly *>();
    QCOMPARE(boards.size(), 1);
    QCOMPARE(boards.first()->name(), QStringLiteral("VA17-001 Aural Message Generator Rev E"));
}

void tst_Va17001Board::labels_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("U16") << 0xA0
                         << QStringList{"Alert1_Key1_Active_Hi", "Alert1_Key2_Active_Hi", "Alert1_Oneshot",
                                        "Alert2_Key1_Active_Hi", "Alert2_Key2_Active_Hi", "Alert2_Oneshot",
                                        "RX_Audio_Enabled", "Alert3_Key2_Active_Hi", "Alert3_Oneshot", ""};
    QTest::newRow("U13") << 0xA2
                         << QStringList{"PHN 1 ALERT1 LEVEL", "PHN 1 ALERT2 LEVEL", "PHN 1 ALERT3 LEVEL",
                                        "Alert3 Keys Active Level", "", "", "", "", "", ""};
    QTest::newRow("U14") << 0xA4
                         << QStringList{"PHN 2 ALERT1 LEVEL", "PHN 2 ALERT2 LEVEL", "PHN 2 ALERT3 LEVEL",
                                        "Priority Enabled", "", "", "", "", "", ""};
    QTest::newRow("U15") << 0xA6
                         << QStringList{"PHN 2 RX 2 LEVEL", "PHN 2 RX 1 LEVEL", "PHN 1 RX 2 LEVEL", "PHN 1 RX 1 LEVEL",
                                        "", "", "", "", "", ""};
    // A8 is one step past the last potentiometer at A6, an address that none of the board's
    // devices has.
    QTest::newRow("none at A8") << 0xA8 << QStringList{"", "", "", "", "", "", "", "", "", ""};
}

// Registers 0 to 9 of a chip, the same whatever bus and field type are asked.
void tst_Va17001Board::labels()
{
    QFETCH(int, address);
    QFETCH(QStringList, labels);
    Va17_001Subassembly board;
    // Bus and field type change together from one ask to the next, while the expected labels stay
    // the same.
    const QList<QPair<int, Corvane::FieldTypes>> asks = {
        {0, Corvane::FieldTypes(0)}, {1, Corvane::FieldTypes(1)}, {3, Corvane::FieldTypes(3)}};
    for (const auto &ask : asks) {
        QStringList found;
        for (int index = 0; index < 10; ++index)
            found << board.schematicLabel(ask.first, address, index, ask.second);
        QCOMPARE(found, labels);
    }
    // An index below the first register has to be answered without a label, for the known chips as
    // well as for A8.
    QCOMPARE(board.schematicLabel(0, address, -1, Corvane::FieldTypes(0)), QString());
}

void tst_Va17001Board::readList_configuresTheBridgePorts()
{
    Va17001Interface product;
    const DeviceCommandList commands = product.readCommands();
    // Guards the at(1) below, which needs a second command.
    QVERIFY(commands.size() > 1);
    QCOMPARE(commands.first()->name(), QStringLiteral("Configuring GPIO Register."));
    QCOMPARE(commands.first()->bytes(), QByteArray::fromHex("5702FF035550"));
    // The port configuration must not simply be repeated as the second command.
    QVERIFY(commands.at(1)->bytes() != commands.first()->bytes());
    // The list holds plain pointers that belong to the caller, so the commands are deleted here
    // and, in the simulator tests, after each run.
    qDeleteAll(commands);
}

// A failed check in here returns only from start() itself. Every caller therefore has to ask
// QTest::currentTestFailed() before it goes on to use the link.
void tst_Va17001Board::start(ProductSim::Delivery delivery)
{
    m_link = std::make_unique<BoardSimLink>();
    m_product = std::make_unique<Va17001Interface>();
    // start() reports a failure as text; an empty one means that the link is up.
    const QString failure = m_link->start(va17BoardImage(), Va17BoardSimPort, delivery, 17, m_product.get());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_link->model(), QStringLiteral("VA17-001"));
}

void tst_Va17001Board::sim_readFillsEveryDevice_data()
{
    // The delivery travels as an int, which needs no metatype declaration, and is cast back in the
    // test.
    QTest::addColumn<int>("delivery");
    // At the line's real pace once.
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("pieces") << int(ProductSim::Pieces);
}

void tst_Va17001Board::sim_readFillsEveryDevice()
{
    QFETCH(int, delivery);
    start(ProductSim::Delivery(delivery));
    if (QTest::currentTestFailed())
        return;
    ProductSim &sim = m_link->sim();
    // Each potentiometer marked with its own wiper values, so that a mix-up shows.
    for (const Device *device : m_product->devices()) {
        if (device->type() == Device::TypeX95840)
            QVERIFY(sim.writeMemory(0, device->busAddress(), 0,
                                    QByteArray(1, char(device->busAddress())) + "\x11\x22\x33"));
    }
    // The list is run only after the marks are in the simulator's memory, or the copies would hold
    // the image's values instead.
    const DeviceCommandList commands = m_product->readCommands();
    QVERIFY(m_link->run(commands));
    qDeleteAll(commands);
    QCOMPARE(m_link->readMismatch(m_product->devices()), QString());
    QCOMPARE(m_product->device(0, 0xA0)->rxData(0, 8), QByteArray("VA17-001"));
    // The first wiper byte is the chip's own address, so data of U13 that landed in U14's copy
    // would show A2 here instead of A4.
    QCOMPARE(m_product->device(0, 0xA4)->rxData(0, 1), QByteArray("\xA4"));
}

// A write from the program's copy of every device leaves the product data header alone, even
// where the copy differs from it.
void tst_Va17001Board::sim_fullWriteKeepsTheHeader()
{
    start(ProductSim::Fast);
    if (QTest::currentTestFailed())
        return;
    ProductSim &sim = m_link->sim();
    const DeviceCommandList reads = m_product->readCommands();
    QVERIFY(m_link->run(reads));
    qDeleteAll(reads);
    // Taken before the write, as the reference for the comparison at the end.
    const QByteArray header = sim.readMemory(0, 0xA0, 0, Va17BoardHeaderBytes);
    // Without this, two reads that both came back short could compare equal and the test would
    // prove nothing.
    QCOMPARE(header.size(), Va17BoardHeaderBytes);

    Device *expander = m_product->device(0, 0xA0);
    // Filled with 0x11, the copy differs from a header that starts with "VA17-001", so a write
    // that touched it would show.
    expander->setTxData(0, QByteArray(Va17BoardHeaderBytes, '\x11'));
    // This byte lies directly behind the header and has to arrive, which pins the protected range
    // to exactly 0x38 bytes.
    expander->setTxData(Va17BoardHeaderBytes, QByteArray("\x5A"));
    m_product->device(0, 0xA6)->setTxData(1, QByteArray("\x42"));
    const DeviceCommandList writes = m_product->writeCommands();
    QVERIFY(m_link->run(writes));
    qDeleteAll(writes);

    // An unchanged header alone would also result from a write that sent nothing; the two changed
    // bytes, one on A0 and one on A6, show that the write took place.
    QCOMPARE(sim.readMemory(0, 0xA0, 0, Va17BoardHeaderBytes), header);
    QCOMPARE(sim.readMemory(0, 0xA0, Va17BoardHeaderBytes, 1), QByteArray("\x5A"));
    QCOMPARE(sim.readMemory(0, 0xA6, 1, 1), QByteArray("\x42"));
}

// The moc output is included below because the class with Q_OBJECT is declared in a .cpp and not
// in a header.
CORVANE_TEST_MAIN(tst_Va17001Board)
#include "tst_va17001board.moc"
