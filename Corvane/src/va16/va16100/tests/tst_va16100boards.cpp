/*
 * Checks both board revisions at three levels: the devices and labels they declare, the write
 * commands their interfaces build, and a full read from a simulated unit. The version column, 1 or
 * 2, picks the interface, board class and simulator image through small helpers. Write tests
 * compare command lists as text and need no link; the simulator test keeps its link and product in
 * members, which cleanup() releases after each test, even a failed one.
 */
#ifndef Q_MOC_RUN
#include "boardsimlink.h"
#include "device.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "productsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va16100interface.h"
#include "va16100interfacev2.h"
#include "va16_1bsubassembly.h"
#include "va16_1subassembly.h"

#include <QFile>
#include <QJsonDocument>

#include <memory>
#endif

namespace {

constexpr int Va16BoardSimPort = 7;

QString va16BoardImage(int version)
{
    return QStringLiteral(VA16100_IMAGE_DIR) + (version == 2 ? QStringLiteral("/va16-100-v2.json")
                                                             : QStringLiteral("/va16-100.json"));
}

// A version other than 2 gives the first hardware, as in va16BoardImage(), so image and interface
// stay in step.
std::unique_ptr<ProductInterface> va16Interface(int version)
{
    if (version == 2)
        return std::make_unique<Va16100Interfacev2>();
    return std::make_unique<Va16100Interface>();
}

// A command list as text, one command a line: its name and its bytes.
QStringList va16Commands(const DeviceCommandList &commands)
{
    QStringList lines;
    for (const DeviceCommand *command : commands)
        lines << command->name() + QLatin1Char(' ') + QString::fromLatin1(command->bytes().toHex());
    // The list's commands are deleted here, so a caller must not use them after this call. Only
    // the text lines outlive it, which lets two lists be compared without keeping either.
    qDeleteAll(commands);
    return lines;
}

// The devices a read fills: the X9408s cannot be read.
QList<Device *> va16ReadDevices(const ProductInterface &product)
{
    QList<Device *> devices;
    for (Device *device : product.devices()) {
        if (device->readPages() > 0)
            devices << device;
    }
    return devices;
}

} // namespace

// The VA16-100's two main board revisions and their interfaces, alone and against the
// simulated units through the program's link.
class tst_Va16100Boards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void devicesAndBridge_data();
    void devicesAndBridge();
    void labels_data();
    void labels();
    void secondHardwareExpanderWrites_data();
    void secondHardwareExpanderWrites();
    void potentiometerWrites_areTheBase();
    void sim_readFillsEveryReadDevice_data();
    void sim_readFillsEveryReadDevice();

private:
    // Kept as members because a failing QVERIFY returns from the test function at once; cleanup()
    // still runs and releases them.
    std::unique_ptr<BoardSimLink> m_link;
    std::unique_ptr<ProductInterface> m_product;
};

// The products list gives an old header's build configuration by serial number.
void tst_Va16100Boards::initTestCase()
{
    QFile products(StagedFiles::path(QStringLiteral("corvanedat/products.dat")));
    QVERIFY(products.open(QIODevice::ReadOnly));
    // Goes through the shared instance, so the list is loaded once for the whole run and stays
    // until cleanupTestCase() destroys it.
    QVERIFY(ProductsFile::instance()->fromJsonDocument(QJsonDocument::fromJson(products.readAll())));
}

void tst_Va16100Boards::cleanupTestCase()
{
    ProductsFile::destroyInstance();
}

void tst_Va16100Boards::cleanup()
{
    // The link was started with a bare pointer to the product, so it goes first. Leaving this to
    // the members' own destruction would reverse the order.
    m_link.reset();
    m_product.reset();
}

void tst_Va16100Boards::devicesAndBridge_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QStringList>("devices");
    const QString ds = Device::deviceName(Device::TypeDS4520);
    const QString isl = Device::deviceName(Device::TypeISL22343);
    const QString x = Device::deviceName(Device::TypeX9408);
    // An entry reads name, device type, then bus and address in hex, as in "0.a0" for bus 0,
    // address A0h. The order of the list counts too: other tests take the first device as the I/O
    // expander.
    QTest::newRow("rev A") << 1 << "VA16-1 Main Subassembly Rev A"
                           << QStringList{"U17 " + ds + " 0.a0",    "U10:5 " + isl + " 0.a2",
                                          "U11:5 " + isl + " 0.a4", "U12:5 " + isl + " 0.a6",
                                          "U14:5 " + isl + " 0.a8", "U9:5 " + isl + " 0.ae"};
    QTest::newRow("rev B") << 2 << "VA16-1 Main Subassembly Rev B"
                           << QStringList{"U17 " + ds + " 0.a0",  "U9:5 " + x + " 0.50", "U11:5 " + x + " 0.52",
                                          "U14:5 " + x + " 0.54", "U12:5 " + x + " 0.56", "U10:5 " + x + " 0.58"};
}

void tst_Va16100Boards::devicesAndBridge()
{
    QFETCH(int, version);
    QFETCH(QString, board);
    QFETCH(QStringList, devices);
    const auto product = va16Interface(version);
    QStringList found;
    for (const Device *device : product->devices()) {
        // Two separate arg() steps matter little for the text, but the last one does: base 16, two
        // digits, padded with zeros and in lower case, so A2h comes out as "a2" to match the rows.
        found << QStringLiteral("%1 %2 %3.%4")
                     .arg(device->name(), device->deviceName())
                     .arg(device->busNumber())
                     .arg(device->busAddress(), 2, 16, QLatin1Char('0'));
    }
    QCOMPARE(found, devices);
    QCOMPARE(product->subassemblies().size(), 1);
    const Subassembly *subassembly = product->subassemblies().first();
    QCOMPARE(subassembly->name(), board);
    // The product is the board's QObject parent and so deletes it; the test must not.
    QCOMPARE(subassembly->parent(), product.get());
    QVERIFY(product->busController());
    QCOMPARE(product->busController()->name(), QStringLiteral("U16"));
    // The bridge shares the board's parent.
    QCOMPARE(product->busController()->parent(), product.get());
    QVERIFY(!product->busSelect());
}

void tst_Va16100Boards::labels_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("labels");
    const QStringList expander{"GROUP 1 PRIORITY", "GROUP 2 PRIORITY", "OUTPUT 1 - GROUP 2 MUTE",
                               "OUTPUT 2 - GROUP 1 MUTE", "SPLIT MODE", "N/C", "N/C"};
    const QStringList inputs{"INPUT 1 LEVEL", "INPUT 2 LEVEL", "INPUT 3 LEVEL", "INPUT 4 LEVEL",
                             "INPUT 5 LEVEL", "INPUT 6 LEVEL", "INPUT 7 LEVEL"};
    const QStringList thresholds{"DETECTOR THRESHOLD 1", "DETECTOR THRESHOLD 2", "DETECTOR THRESHOLD 3",
                                 "DETECTOR THRESHOLD 4", "DETECTOR THRESHOLD 5", "DETECTOR THRESHOLD 6",
                                 "DETECTOR THRESHOLD 7"};
    // Empty strings stand for registers without a label. They are listed so that the seven
    // registers are all checked, unlike "N/C" and "NOT USED", which are labels in their own right.
    const QStringList inputs56{"INPUT 5 LEVEL", "INPUT 6 LEVEL", "GROUP 1 MUTE DEPTH", "GROUP 2 MUTE DEPTH", "", "", ""};
    const QStringList delay{"DETECTOR THRESHOLD 5", "DETECTOR OFF DELAY", "NOT USED", "NOT USED", "", "", ""};
    const QStringList none{"", "", "", "", "", "", ""};
    QTest::newRow("A A0") << 1 << 0xA0 << expander;
    QTest::newRow("A A2") << 1 << 0xA2 << inputs56;
    QTest::newRow("A A4") << 1 << 0xA4 << thresholds;
    QTest::newRow("A A6") << 1 << 0xA6 << delay;
    QTest::newRow("A A8") << 1 << 0xA8
                          << QStringList{"OUTPUT 1 LEVEL", "OUTPUT 1 GROUP 2 LEVEL", "OUTPUT 2 LEVEL",
                                         "OUTPUT 2 GROUP 1 LEVEL", "", "", ""};
    QTest::newRow("A AE") << 1 << 0xAE << inputs;
    // Address 54h belongs to a chip of the other revision, so this board must answer with empty
    // labels. The row "B A8" checks the same the other way round.
    QTest::newRow("A 54") << 1 << 0x54 << none;
    QTest::newRow("B A0") << 2 << 0xA0 << expander;
    QTest::newRow("B 50") << 2 << 0x50 << inputs;
    QTest::newRow("B 52") << 2 << 0x52 << thresholds;
    // Registers 1 and 3 are swapped against revision A: here register 1 holds output 2's group 1
    // level and register 3 output 1's group 2 level.
    QTest::newRow("B 54") << 2 << 0x54
                          << QStringList{"OUTPUT 1 LEVEL", "OUTPUT 2 GROUP 1 LEVEL", "OUTPUT 2 LEVEL",
                                         "OUTPUT 1 GROUP 2 LEVEL", "", "", ""};
    QTest::newRow("B 56") << 2 << 0x56 << delay;
    QTest::newRow("B 58") << 2 << 0x58 << inputs56;
    QTest::newRow("B A8") << 2 << 0xA8 << none;
}

// Registers 0 to 6 of a chip, the same whatever bus and field type are asked.
void tst_Va16100Boards::labels()
{
    QFETCH(int, version);
    QFETCH(int, address);
    QFETCH(QStringList, labels);
    std::unique_ptr<Subassembly> board;
    if (version == 2)
        board = std::make_unique<Va16_1BSubassembly>();
    else
        board = std::make_unique<Va16_1Subassembly>();
    // Three bus and field type pairs are enough to show that neither argument changes the answer
    // for these registers.
    for (const auto &[bus, type] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{0, 3}}) {
        QStringList found;
        for (int index = 0; index < labels.size(); ++index)
            found << board->schematicLabel(bus, address, index, Corvane::FieldTypes(type));
        QCOMPARE(found, labels);
    }
    // A further expander offset, 38h, asked with field type 1, is unconnected on both boards.
    if (address == 0xA0)
        QCOMPARE(board->schematicLabel(0, address, 0x38, Corvane::FieldTypes(1)), QStringLiteral("N/C"));
}

void tst_Va16100Boards::secondHardwareExpanderWrites_data()
{
    QTest::addColumn<bool>("onlyDirty");
    QTest::addColumn<QByteArray>("changed"); // offsets of the I/O expander changed
    QTest::addColumn<QList<int>>("pages");   // -1: the 4-byte write at 24h
    QTest::newRow("nothing dirty") << true << QByteArray() << QList<int>{};
    // Pages are 8 bytes, so an offset's page is its value divided by 8: 38h is in page 7, 30h in
    // page 6, 3Eh in page 7. Page 4 runs from 20h to 27h and is split by the header's end at 24h,
    // hence the separate 4-byte write. 1Ch lies inside the header and yields no write.
    QTest::newRow("input level 1 copy") << true << QByteArray("\x24") << QList<int>{-1};
    QTest::newRow("a source") << true << QByteArray("\x38") << QList<int>{7};
    QTest::newRow("header only") << true << QByteArray("\x1C") << QList<int>{};
    QTest::newRow("copies and a source") << true << QByteArray("\x27\x30\x3E") << QList<int>{-1, 6, 7};
    QTest::newRow("all") << false << QByteArray() << QList<int>{-1, 5, 6, 7, 8};
}

// The expander is written from the end of the 36-byte header on: the level copies at 24h-27h
// alone, then whole pages.
void tst_Va16100Boards::secondHardwareExpanderWrites()
{
    QFETCH(bool, onlyDirty);
    QFETCH(QByteArray, changed);
    QFETCH(QList<int>, pages);
    Va16100Interfacev2 product;
    Device *expander = product.devices().first();
    QCOMPARE(expander->busAddress(), 0xA0);
    QCOMPARE(expander->writePages(), 9);
    // As read back after a write: nothing differs but what the row changes.
    expander->setRxData(expander->txBuffer());
    for (const char offset : changed) {
        const quint8 place = quint8(offset);
        // XOR with a nonzero value changes the byte whatever it held, so the offset is sure to be
        // dirty.
        expander->setTxData(place, QByteArray(1, char(expander->txBuffer().at(place) ^ 0x5A)));
    }
    // The expected list is built with the product's own command functions. The comparison
    // therefore checks which writes are chosen and in what order, not how a single command is
    // encoded.
    DeviceCommandList expected;
    for (const int page : pages) {
        if (page < 0)
            expected << product.writeCommand(expander, 0x24, 4);
        else
            expected << product.writeDevicePageCommands(expander, page);
    }
    // Turned into text once and kept, since the conversion deletes the expected commands.
    const QStringList wanted = va16Commands(expected);
    QCOMPARE(va16Commands(product.writeDeviceCommands(expander, onlyDirty)), wanted);

    // Pins the start and length of the short write in plain text, which the comparison above
    // cannot do: both of its sides come from the same function.
    if (!pages.isEmpty() && pages.first() < 0)
        QVERIFY2(wanted.first().startsWith(QStringLiteral("Write Device: 0.A0.24 (4 Bytes)")), qPrintable(wanted.first()));
}

void tst_Va16100Boards::potentiometerWrites_areTheBase()
{
    for (const int version : {1, 2}) {
        const auto product = va16Interface(version);
        const QList<Device *> devices = product->devices();
        // Starts at 1 because device 0 is the I/O expander, whose writes the revisions treat in
        // their own way. The rest are the five potentiometers.
        for (int i = 1; i < devices.size(); ++i) {
            Device *device = devices.at(i);
            device->setRxData(device->txBuffer());
            // One byte, at offset 1, is made to differ from the read buffer, so the dirty-only
            // pass has something to write and cannot succeed on two empty lists.
            device->setTxData(1, QByteArray(1, char(device->txBuffer().at(1) ^ 0x21)));
            for (const bool onlyDirty : {true, false}) {
                const QStringList commands = va16Commands(product->writeDeviceCommands(device, onlyDirty));
                QVERIFY(!commands.isEmpty());
                // The qualified call runs the base class's version even when the interface
                // overrides it, giving the reference to compare with.
                QCOMPARE(commands, va16Commands(product->ProductInterface::writeDeviceCommands(device, onlyDirty)));
            }
        }
    }
    // The first hardware keeps the base's 56-byte header out of its writes.
    Va16100Interface first;
    // 56 is 38h, so the first command has to start there when everything is written.
    const QStringList all = va16Commands(first.writeDeviceCommands(first.devices().first(), false));
    QVERIFY(!all.isEmpty());
    QVERIFY2(all.first().startsWith(QStringLiteral("Write Device: 0.A0.38")), qPrintable(all.first()));
}

void tst_Va16100Boards::sim_readFillsEveryReadDevice_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("delivery");
    QTest::addColumn<QString>("buildConfiguration");
    QTest::addColumn<int>("readDevices");
    // At the line's real pace once.
    QTest::newRow("v1 paced") << 1 << int(ProductSim::Paced) << "A" << 6;
    QTest::newRow("v2 pieces") << 2 << int(ProductSim::Pieces) << "B" << 1;
}

void tst_Va16100Boards::sim_readFillsEveryReadDevice()
{
    QFETCH(int, version);
    QFETCH(int, delivery);
    QFETCH(QString, buildConfiguration);
    QFETCH(int, readDevices);
    m_link = std::make_unique<BoardSimLink>();
    m_product = va16Interface(version);
    const QString failure = m_link->start(va16BoardImage(version), Va16BoardSimPort, ProductSim::Delivery(delivery),
                                          16, m_product.get());
    // start() reports trouble as text, and an empty string means success; the text becomes the
    // failure message.
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_link->model(), QStringLiteral("VA16-100"));
    QCOMPARE(m_link->buildConfiguration(), buildConfiguration);
    ProductSim &sim = m_link->sim();
    // Each potentiometer marked with its own wiper values, so that a mix-up shows.
    for (const Device *device : m_product->devices()) {
        // The first marker byte is the address without its top bit: A2h gives 22h, A4h 24h, AEh
        // 2Eh, different for each of the five chips. It has to be written before the read below.
        // The second hardware has no ISL22343, so nothing is written there.
        if (device->type() == Device::TypeISL22343)
            QVERIFY(sim.writeMemory(0, quint8(device->busAddress()), 0,
                                    QByteArray(1, char(device->busAddress() & 0x7F)) + "\x11\x22\x33"));
    }
    const QList<Device *> devices = va16ReadDevices(*m_product);
    QCOMPARE(devices.size(), readDevices);
    // Taken from the product, not from the filtered list, so the commands are those a normal read
    // would send.
    const DeviceCommandList commands = m_product->readCommands();
    QVERIFY(m_link->run(commands));
    QCOMPARE(m_link->readMismatch(devices), QString());
    // The model text opens the header on both boards, so the expander's first eight bytes must
    // spell it.
    QCOMPARE(m_product->device(0, 0xA0)->rxData(0, 8), QByteArray("VA16-100"));
    // A4h without its top bit is 24h, the marker written above: this buffer was filled from its
    // own chip.
    if (version == 1)
        QCOMPARE(m_product->device(0, 0xA4)->rxData(0, 1), QByteArray("\x24"));
}

// The class with Q_OBJECT is defined in a .cpp, so moc's output is included at the end, where the
// class is already complete.
CORVANE_TEST_MAIN(tst_Va16100Boards)
#include "tst_va16100boards.moc"
