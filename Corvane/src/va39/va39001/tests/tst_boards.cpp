/*
 * Checks how the product interfaces and boards of both revisions are put together: bus switching,
 * device order, board names, ownership of the bridge and schematic labels. Tests of a whole
 * product build it afresh for the revision under test and compare it with literals kept here, so
 * no state passes from one data row to the next. Commands are inspected as objects and not sent
 * over a link. The label tests build the boards on their own, without a product around them.
 */
#ifndef Q_MOC_RUN
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "va39001interface.h"
#include "va39001interfacev2.h"
#include "va39_1subassembly.h"
#include "va39_2subassembly.h"
#include "va39_51subassembly.h"
#include "va39_52subassembly.h"

#include <memory>
#endif

namespace {

// Any revision other than 2 gets the first revision's interface, so a new revision needs its own
// branch here before data rows can name it.
std::unique_ptr<ProductInterface> makeInterface(int revision)
{
    if (revision == 2)
        return std::make_unique<Va39001Interfacev2>();
    return std::make_unique<Va39001Interface>();
}

// One device as "bus.address type designator".
QString describe(const Device *device)
{
    // The address is padded to two hex digits and the whole text is put in upper case at the end,
    // because the digits come out in lower case: bus 0, address 0xa0 becomes "0.A0 DS4520 U2".
    // Names are raised with it, so expected lists must be in upper case too.
    return QStringLiteral("%1.%2 %3 %4")
        .arg(int(device->busNumber()))
        .arg(int(device->busAddress()), 2, 16, QLatin1Char('0'))
        .arg(device->deviceName(), device->name())
        .toUpper();
}

// Spelled out here and not taken from the product classes, so that a change in the bytes they
// build fails the tests. The two commands differ in the middle byte alone.
const QByteArray SelectBus0 = QByteArray::fromHex("4F0F50");
const QByteArray SelectBus1 = QByteArray::fromHex("4F0750");

} // namespace

class tst_Boards : public QObject
{
    Q_OBJECT

private slots:
    void selectBusCommand_data();
    void selectBusCommand();
    void readList_busSelectLeadsEachDeviceBlock_data();
    void readList_busSelectLeadsEachDeviceBlock();
    void deviceOrder_data();
    void deviceOrder();
    void boardNames_exact();
    void transmitBoards_ownTheBridge();
    void secondRevisionLabels_data();
    void secondRevisionLabels();
    void firstRevisionLabels_empty();
};

void tst_Boards::selectBusCommand_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("bus");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("bytes");
    for (int revision : {1, 2}) {
        const QByteArray rev = QByteArray("rev") + QByteArray::number(revision);
        QTest::newRow((rev + " bus 0").constData()) << revision << 0 << "Select Bus0" << SelectBus0;
        QTest::newRow((rev + " bus 1").constData()) << revision << 1 << "Select Bus1" << SelectBus1;
        // Numbers on either side of the valid range 0 to 1. The empty label tells the test to
        // expect no command at all.
        QTest::newRow((rev + " bus 2").constData()) << revision << 2 << QString() << QByteArray();
        QTest::newRow((rev + " bus -1").constData()) << revision << -1 << QString() << QByteArray();
    }
}

void tst_Boards::selectBusCommand()
{
    QFETCH(int, revision);
    QFETCH(int, bus);
    QFETCH(QString, label);
    QFETCH(QByteArray, bytes);
    auto product = makeInterface(revision);
    QVERIFY(product->busSelect());
    // The caller owns the returned command. The check for a missing parent further down backs this
    // up: with a QObject parent, the command would have a second owner beside this pointer.
    std::unique_ptr<DeviceCommand> command(product->selectBusCommand(bus));
    if (label.isEmpty()) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->name(), label);
    QCOMPARE(command->bytes(), bytes);
    // Nothing comes back for a bus switch, so a sender must not wait for a reply.
    QCOMPARE(command->responseBytes(), 0);
    QVERIFY(!command->parent());
}

void tst_Boards::readList_busSelectLeadsEachDeviceBlock_data()
{
    QTest::addColumn<int>("revision");
    QTest::newRow("rev1") << 1;
    QTest::newRow("rev2") << 2;
}

// Every run of reads of one device starts with the switch to that device's bus; a device
// that cannot be read (the X9408) gets no block and no switch.
void tst_Boards::readList_busSelectLeadsEachDeviceBlock()
{
    QFETCH(int, revision);
    auto product = makeInterface(revision);
    const DeviceCommandList commands = product->readCommands();
    QVERIFY(!commands.isEmpty());

    // Devices in the order their blocks begin. A device whose reads were split by another device's
    // would be entered twice and fail the comparison with the readable devices below.
    QList<Device *> blocks;
    for (int i = 0; i < commands.size(); ++i) {
        Device *device = commands.at(i)->device();
        // Commands without a device, the bus switches among them, and those of the bridge itself
        // do not open a block.
        if (!device || device == product->busController())
            continue;
        // A further read of the device whose block is already open needs no new switch.
        if (!blocks.isEmpty() && blocks.last() == device)
            continue;
        blocks.append(device);
        // A block cannot be the first thing in the list, as its switch has to stand before it.
        // This also keeps the index i - 1 below in range.
        QVERIFY2(i > 0, qPrintable(device->name()));
        const DeviceCommand *select = commands.at(i - 1);
        QVERIFY(!select->device());
        QCOMPARE(select->name(), QStringLiteral("Select Bus%1").arg(int(device->busNumber())));
        QCOMPARE(select->bytes(), device->busNumber() == 0 ? SelectBus0 : SelectBus1);
    }

    // Built from the interface's own device order, so the comparison checks both that no readable
    // device is left out and that the blocks follow that order.
    QList<Device *> readable;
    for (Device *device : product->devices()) {
        if (device->readPages() > 0)
            readable.append(device);
    }
    QCOMPARE(blocks, readable);

    // Only the blocks' own switches: none in front of the bridge set-up, none doubled.
    int selects = 0;
    for (const DeviceCommand *command : commands)
        selects += command->name().startsWith(QLatin1String("Select Bus")) ? 1 : 0;
    // One switch for each block, even where two neighbouring devices share a bus. Leaving out the
    // repeated switch as an optimisation would fail here.
    QCOMPARE(selects, readable.size());
}

void tst_Boards::deviceOrder_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QStringList>("devices");
    // The order counts, not just the content. Bus and address together identify a device: 0.A8 is
    // the potentiometer U10, while 1.A8 is the expander U15.
    QTest::newRow("rev1") << 1
                          << QStringList{"0.A0 DS4520 U2",       "0.A2 ISL22343 U11:5", "0.A4 ISL22343 U12:5",
                                         "0.A6 ISL22343 U13:5", "0.A8 ISL22343 U10:5", "1.A0 ISL22343 U41:5",
                                         "1.A2 ISL22343 U42:5", "1.A4 ISL22343 U43:5", "1.A6 ISL22343 U44:5",
                                         "1.A8 DS4520 U15",     "1.AA DS4520 U16"};
    // The expanders keep their places from the first revision. The potentiometers keep designators
    // and order but change type and address, as U11 does from 0.A2 to 0.52.
    QTest::newRow("rev2") << 2
                          << QStringList{"0.A0 DS4520 U2",    "0.52 X9408 U11:5", "0.54 X9408 U12:5",
                                         "0.56 X9408 U13:5",  "0.58 X9408 U10:5", "1.50 X9408 U41:5",
                                         "1.52 X9408 U42:5",  "1.54 X9408 U43:5", "1.56 X9408 U44:5",
                                         "1.A8 DS4520 U15",   "1.AA DS4520 U16"};
}

void tst_Boards::deviceOrder()
{
    QFETCH(int, revision);
    QFETCH(QStringList, devices);
    auto product = makeInterface(revision);
    QStringList interfaceOrder;
    for (const Device *device : product->devices())
        interfaceOrder << describe(device);
    QCOMPARE(interfaceOrder, devices);

    // The boards add their devices in the same order: receive board, then transmit board.
    QStringList boardOrder;
    const QList<Subassembly *> boards = product->subassemblies();
    QCOMPARE(boards.size(), 2);
    for (const Subassembly *board : boards) {
        for (const Device *device : board->devices())
            boardOrder << describe(device);
    }
    // Joining the boards' lists must give the interface's list again, so a device added to one
    // side has to be added to the other at the same place.
    QCOMPARE(boardOrder, devices);
}

void tst_Boards::boardNames_exact()
{
    Va39001Interface first;
    Va39001Interfacev2 second;
    QStringList names;
    for (const ProductInterface *product : {static_cast<ProductInterface *>(&first), static_cast<ProductInterface *>(&second)}) {
        for (const Subassembly *board : product->subassemblies())
            names << board->name();
    }
    // Compared to the letter, including the space that ends the last name; trimming it on one side
    // only breaks the test.
    QCOMPARE(names, QStringList({"VA39-1 Receive Subassembly Rev B", "VA39-2 Transmit Subassembly Rev E",
                                 "VA39-51 RECEIVE SUBASSEMBLY Rev A", "VA39-52 TRANSMIT SUBASSEMBLY Rev A "}));
}

void tst_Boards::transmitBoards_ownTheBridge()
{
    for (int revision : {1, 2}) {
        auto product = makeInterface(revision);
        const QList<Subassembly *> boards = product->subassemblies();
        // The receive board comes first and has no bridge; the transmit board is second and hands
        // out the same object as the product.
        QVERIFY(!boards.at(0)->busController());
        I2CBusController *bridge = boards.at(1)->busController();
        QVERIFY(bridge);
        QCOMPARE(bridge->name(), QStringLiteral("U17"));
        QCOMPARE(bridge->type(), Device::TypeSC18IM700);
        QCOMPARE(product->busController(), bridge);
        // As the bridge's QObject parent, the product deletes it. The board merely points to it
        // and must not delete it as well.
        QCOMPARE(bridge->parent(), product.get());
    }
}

void tst_Boards::secondRevisionLabels_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("labels");
    // Wipers 0-4 of each potentiometer, pins 0-9 of each I/O expander.
    QTest::newRow("51 U11") << 51 << 0x52
                            << QStringList{"COM1 RX LEVEL", "FM1 RX LEVEL", "AUX RX LEVEL", "COM2 RX LEVEL", ""};
    QTest::newRow("51 U12") << 51 << 0x54
                            << QStringList{"FM2 RX LEVEL", "ADF1 RX LEVEL", "NAV2 RX LEVEL", "NAV1 RX LEVEL", ""};
    QTest::newRow("51 U13") << 51 << 0x56
                            << QStringList{"ADF2 RX LEVEL", "DIRECT AUDIO LEVEL", "MKR RX LEVEL", "DME RX LEVEL", ""};
    QTest::newRow("51 U10") << 51 << 0x58
                            << QStringList{"SIDETONE LEVEL", "CVR LEVEL", "RX COMPOSITE LEVEL", "RX DETECT THRESHOLD", ""};
    QTest::newRow("51 U2") << 51 << 0xA0
                           << QStringList{"Mute RX on TX", "N/C", "N/C", "Digital ICS Tie", "RX Comp Select",
                                          "REAR MUSIC SWITCH ENABLE", "N/C", "N/C", "N/C", "N/C"};
    // An address that belongs to the other board, here that of U41, must give empty labels and not
    // the other board's texts.
    QTest::newRow("51 unknown") << 51 << 0x50 << QStringList{"", "", "", "", ""};
    QTest::newRow("52 U41") << 52 << 0x50
                            << QStringList{"VOX OFF DELAY", "ICS TIE RETURN LEVEL", "MUSIC MUTE DEPTH", "ICS TIE LEVEL", ""};
    QTest::newRow("52 U42") << 52 << 0x52
                            << QStringList{"COM1 TX LEVEL", "FM1 TX LEVEL", "AUX TX LEVEL", "COM2 TX LEVEL", ""};
    QTest::newRow("52 U43") << 52 << 0x54
                            << QStringList{"FM2 TX LEVEL", "LIGHTING VOLTAGE", "PA SIDETONE LEVEL", "PA TX LEVEL", ""};
    QTest::newRow("52 U44") << 52 << 0x56
                            << QStringList{"ALERT1 LEVEL", "ALERT3 LEVEL", "MUSIC LEVEL", "ALERT2 LEVEL", ""};
    QTest::newRow("52 U15") << 52 << 0xA8
                            << QStringList{"TRANSMIT TIMEOUT", "N/C", "N/C", "MUTE ALERT ON TX", "MUTE ICS ON TX",
                                           "FM2 DUPLEX", "N/C", "3rd CREW TX", "4th CREW", "N/C"};
    QTest::newRow("52 U16") << 52 << 0xAA
                            << QStringList{"3rd CREW ICS", "ALERT2 ENABLE", "MFSW2 ENABLE", "CALL ENABLE",
                                           "PA PTT ENABLE", "N/C", "N/C", "PAX DROPCORD MODE", "ICS GAIN", "N/C"};
    QTest::newRow("52 unknown") << 52 << 0xA0 << QStringList{"", "", "", "", ""};
}

// The bus number and the field type play no part.
void tst_Boards::secondRevisionLabels()
{
    QFETCH(int, board);
    QFETCH(int, address);
    QFETCH(QStringList, labels);
    Va39_51Subassembly receive;
    Va39_52Subassembly transmit;
    // The cast gives both branches a common type; the two board classes' pointers would not
    // convert to each other.
    const Subassembly *subassembly = board == 51 ? static_cast<Subassembly *>(&receive) : &transmit;
    for (int index = 0; index < labels.size(); ++index) {
        // Each label is asked for on both buses and as both field types, so a potentiometer row
        // with 5 labels makes 5 x 2 x 2 = 20 comparisons.
        for (int bus : {0, 1}) {
            for (Corvane::FieldTypes type : {Corvane::FieldDcpLevel, Corvane::FieldIoPin}) {
                QCOMPARE(subassembly->schematicLabel(bus, address, index, type), labels.at(index));
            }
        }
    }
    // Only expander rows list more than five labels. For them an index outside the pins falls back
    // to "N/C", while potentiometers and unknown addresses answer with an empty string.
    const QString outside = labels.size() > 5 ? QStringLiteral("N/C") : QString();
    QCOMPARE(subassembly->schematicLabel(0, address, -1, Corvane::FieldIoPin), outside);
}

void tst_Boards::firstRevisionLabels_empty()
{
    Va39_1Subassembly receive;
    Va39_2Subassembly transmit;
    for (const Subassembly *board : {static_cast<Subassembly *>(&receive), static_cast<Subassembly *>(&transmit)}) {
        for (const Device *device : board->devices()) {
            // Ten indexes cover pins 0 to 9 of an expander. For a potentiometer they run past the
            // last wiper, which must give an empty label as well.
            for (int index = 0; index < 10; ++index) {
                QCOMPARE(board->schematicLabel(device->busNumber(), device->busAddress(), index, Corvane::FieldIoPin),
                         QString());
                QCOMPARE(board->schematicLabel(device->busNumber(), device->busAddress(), index,
                                               Corvane::FieldDcpLevel),
                         QString());
            }
        }
    }
}

CORVANE_TEST_MAIN(tst_Boards)
#include "tst_boards.moc"
