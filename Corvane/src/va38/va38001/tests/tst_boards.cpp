/*
 * Checks that the boards and the interfaces built from them describe the hardware as expected, for
 * both revisions. Two factories make the object a data row asks for, and two dump functions turn a
 * board or a command list into lines of text, so that one comparison covers content and order
 * together. The tests go from single boards to whole interfaces, then to the bus select command
 * and the command lists. They use the objects directly and send nothing to a unit.
 */
#ifndef Q_MOC_RUN
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "va38001interface.h"
#include "va38001interfacev2.h"
#include "va38_1subassembly.h"
#include "va38_2subassembly.h"
#include "va38_51subassembly.h"
#include "va38_52subassembly.h"

#include <memory>
#endif

namespace {

// Any number other than 2 gives the first revision. The caller gets ownership, which also covers
// the boards and devices parented to the interface.
std::unique_ptr<ProductInterface> makeVa38Interface(int revision)
{
    if (revision == 2)
        return std::make_unique<Va38001Interfacev2>();
    return std::make_unique<Va38001Interface>();
}

// The number is the one in the board's name. An unknown number gives the VA38-52, so a mistyped
// data row fails on its contents and not on a null pointer.
std::unique_ptr<Subassembly> makeVa38Board(int board)
{
    switch (board) {
    case 1:
        return std::make_unique<Va38_1Subassembly>();
    case 2:
        return std::make_unique<Va38_2Subassembly>();
    case 51:
        return std::make_unique<Va38_51Subassembly>();
    default:
        return std::make_unique<Va38_52Subassembly>();
    }
}

// The board tests tell two kinds of chip apart; whatever is not a DS4520 is described as a
// potentiometer.
bool isExpander(const Device *device)
{
    return device->type() == Device::TypeDS4520;
}

// "reference type bus.address: label | label ...", every pin of an expander, every wiper of a
// potentiometer.
QString describeVa38Device(const Subassembly &board, const Device *device)
{
    QStringList labels;
    // An expander has nine pins and a potentiometer four wipers. A label beyond these counts would
    // not show in the dump, so the label tests ask for those places separately.
    const int places = isExpander(device) ? 9 : 4;
    const Corvane::FieldTypes type = isExpander(device) ? Corvane::FieldIoPin : Corvane::FieldDcpLevel;
    for (int index = 0; index < places; ++index)
        labels << board.schematicLabel(device->busNumber(), device->busAddress(), index, type);
    // The numbered markers are filled lowest first over three calls, because the bus goes in as an
    // integer. A device U58 at 0xA0 on bus 0 starts its line with "U58 DS4520 0.A0: ".
    return QStringLiteral("%1 %2 %3.%4: %5")
        .arg(device->name(), device->deviceName())
        .arg(int(device->busNumber()))
        .arg(QString::number(int(device->busAddress()), 16).toUpper(), labels.join(QLatin1String(" | ")));
}

// The board's name comes first, then its bridge or "no bridge", then the devices in the board's
// own order, so a reordered device list fails too.
QStringList dumpVa38Board(const Subassembly &board)
{
    QStringList lines{board.name()};
    lines << (board.busController() ? QStringLiteral("bridge ") + board.busController()->name()
                                    : QStringLiteral("no bridge"));
    for (const Device *device : board.devices())
        lines << describeVa38Device(board, device);
    return lines;
}

// A command list as the chips its I2C transfers address, one "bus.address" per run of
// transfers to one chip, the bus taken from the bus select right in front of the run; a run
// without a select in front shows as "unselected". Other bridge commands end a run.
QStringList dumpVa38Commands(const DeviceCommandList &commands)
{
    // Two values carry the state: selected is a bus select still waiting for its transfer, and
    // lastAddress is the chip of the current run, with -1 for no run.
    QStringList blocks;
    QString selected;
    int lastAddress = -1;
    for (const DeviceCommand *command : commands) {
        const QByteArray bytes = command->bytes();
        if (bytes == QByteArray::fromHex("4F0F50") || bytes == QByteArray::fromHex("4F0750")) {
            selected = bytes.at(1) == 0x0F ? QStringLiteral("0") : QStringLiteral("1");
            // Forgetting the chip makes the next transfer open a new block, even if it goes to the
            // same address as before. That matters for addresses such as A0h, which the first
            // revision uses on both buses.
            lastAddress = -1;
            continue;
        }
        if (!bytes.startsWith('S')) {
            // A select counts just for the transfer right behind it, so another command in between
            // drops it and the next chip shows as "unselected".
            selected.clear();
            lastAddress = -1;
            continue;
        }
        // An X9408 command opens with a frame to a reserved address: the chip it is for counts.
        const int address = command->chipBus() >= 0 ? int(command->chipAddress()) : quint8(bytes.at(1)) & 0xFE;
        // Further transfers to the current chip add no block. The low bit of an I2C address byte
        // is the read/write flag and is masked off above, so a write to A0h and a read from A1h
        // count as one chip.
        if (address == lastAddress && selected.isEmpty())
            continue;
        blocks << QStringLiteral("%1.%2")
                      .arg(selected.isEmpty() ? QStringLiteral("unselected") : selected)
                      .arg(QString::number(address, 16).toUpper());
        // The select is used up by the block it opened. Select bus 0, two transfers to A0h and one
        // to A2h therefore give "0.A0" and "unselected.A2", which shows that A2h has no select of
        // its own.
        selected.clear();
        lastAddress = address;
    }
    return blocks;
}

// The expected bytes are written out here and again in dumpVa38Commands, so a change of the select
// sequence has to be made in both places.
const QByteArray Va38SelectBus0 = QByteArray::fromHex("4F0F50");
const QByteArray Va38SelectBus1 = QByteArray::fromHex("4F0750");

} // namespace

// Qt Test runs a slot once for each row its _data partner adds, so a new case is normally a new
// row. The row's columns must match the QFETCH names and types in the test.
class tst_Boards : public QObject
{
    Q_OBJECT

private slots:
    void boardDump_data();
    void boardDump();
    void interfaceDevices_data();
    void interfaceDevices();
    void schematicLabel_data();
    void schematicLabel();
    void interfaceLabel_eepromEmpty_data();
    void interfaceLabel_eepromEmpty();
    void selectBusCommand_data();
    void selectBusCommand();
    void commandLists_selectLeadsEachDeviceBlock_data();
    void commandLists_selectLeadsEachDeviceBlock();
};

void tst_Boards::boardDump_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QStringList>("dump");
    const QString u58 = QStringLiteral(
        "U58 DS4520 0.A0: MUTE RX ON TX | EMER DIRECT XOVER ON | EMER DIRECT XOVER OFF | NORM DIRECT XOVER | "
        "RX COMP SELECT | LEFT CVR ON | LEFT CVR OFF | RIGHT CVR ON | RIGHT CVR OFF");
    // The expanders are the same chips at the same addresses in both revisions, so one text serves
    // two boards: U58 on the receive boards, U23 and U24 on the transmit boards.
    const QString u23 = QStringLiteral(
        "U23 DS4520 1.A8: ISOLATE LEFT USER | ISOLATE RIGHT USER | PAX LEFT/RIGHT ASSIGN | PAX RX AUDIO ENABLE | "
        "MUTE ICS ON TX | COM5 DUPLEX | LEFT COM1 SIMULCAST | LEFT COM2 SIMULCAST | LEFT COM3 SIMULCAST");
    const QString u24 = QStringLiteral(
        "U24 DS4520 1.AA: LEFT COM4 SIMULCAST | LEFT COM5 SIMULCAST | RIGHT COM1 SIMULCAST | RIGHT COM2 SIMULCAST | "
        "RIGHT COM3 SIMULCAST | RIGHT COM4 SIMULCAST | RIGHT COM5 SIMULCAST | REAR HAND MIC MODE | ICS GAIN");
    QTest::newRow("VA38-1") << 1 << QStringList{
        "VA38-1 Receive Subassembly Rev A",
        "no bridge",
        u58,
        "U17 ISL22343 0.A2: COM4 RX LEVEL | COM2 RX LEVEL | COM1 RX LEVEL | COM3 RX LEVEL",
        "U18 ISL22343 0.A4: DIR AUDIO1 RX LEVEL | DIR AUDIO2 RX LEVEL | COM6 RX LEVEL | COM5 RX LEVEL",
        "U20 ISL22343 0.A6: NAV3 RX LEVEL | NAV4 RX LEVEL | NAV1 RX LEVEL | NAV2 RX LEVEL",
        "U45 ISL22343 0.A8: LEFT RX DETECT THRESHOLD | LEFT RX COMPOSITE LEVEL | LEFT SIDETONE LEVEL | UNUSED",
        "U55 ISL22343 0.AC: RIGHT RX DETECT THRESHOLD | RIGHT SIDETONE LEVEL | RIGHT CVR LEVEL | RIGHT RX COMPOSITE LEVEL",
        "U21 ISL22343 0.AE: DIRECT3 RX LEVEL | LEFT CVR LEVEL | LEFT DIRECT 3 SELECT | RIGHT DIRECT 3 SELECT",
    };
    QTest::newRow("VA38-2") << 2 << QStringList{
        "VA38-2 Transmit Subassembly Rev A",
        "bridge U18",
        "U19 ISL22343 1.A0: VOX OFF DELAY | TRANSMIT TIMEOUT | ICS TIE LEVEL | ICS TIE RETURN LEVEL",
        "U20 ISL22343 1.A2: COM1 TX LEVEL | COM2 TX LEVEL | COM4 TX LEVEL | COM3 TX LEVEL",
        "U21 ISL22343 1.A4: LIGHTING VOLTAGE | COM6 TX LEVEL | COM6 SIDETONE LEVEL | COM5 TX LEVEL",
        "U22 ISL22343 1.A6: LEFT MUSIC MUTE DEPTH | RIGHT MUSIC MUTE DEPTH | RIGHT MUSIC LEVEL | LEFT MUSIC LEVEL",
        u23,
        u24,
    };
    // The second revision's potentiometers differ in wiper order as well as in address: "COM3 RX
    // LEVEL" is wiper 3 at 0.A2 on the VA38-1 but wiper 1 at 0.52 here. The order within a line is
    // therefore part of what is checked.
    QTest::newRow("VA38-51") << 51 << QStringList{
        "VA38-51 Receive Subassembly Rev A",
        "no bridge",
        u58,
        "U17:5 X9408 0.52: COM4 RX LEVEL | COM3 RX LEVEL | COM1 RX LEVEL | COM2 RX LEVEL",
        "U18:5 X9408 0.54: DIR AUDIO1 RX LEVEL | COM5 RX LEVEL | COM6 RX LEVEL | DIR AUDIO2 RX LEVEL",
        "U20:5 X9408 0.56: NAV3 RX LEVEL | NAV2 RX LEVEL | NAV1 RX LEVEL | NAV4 RX LEVEL",
        "U45:5 X9408 0.58: LEFT RX DETECT THRESHOLD | LEGACY VOX ENABLE | LEFT SIDETONE LEVEL | LEFT RX COMPOSITE LEVEL",
        "U55:5 X9408 0.5C: RIGHT RX DETECT THRESHOLD | RIGHT RX COMPOSITE LEVEL | RIGHT CVR LEVEL | RIGHT SIDETONE LEVEL",
        "U21:5 X9408 0.5E: DIRECT3 RX LEVEL | RIGHT DIRECT 3 SELECT | LEFT DIRECT 3 SELECT | LEFT CVR LEVEL",
    };
    // The same shift happens on the transmit side: "COM2 TX LEVEL" goes from wiper 1 at 1.A2 to
    // wiper 3 at 1.52.
    QTest::newRow("VA38-52") << 52 << QStringList{
        "VA38-52 Transmit Subassembly Rev A",
        "bridge U18",
        "U19:5 X9408 1.50: VOX OFF DELAY | ICS TIE RETURN LEVEL | ICS TIE LEVEL | TRANSMIT TIMEOUT",
        "U20:5 X9408 1.52: COM1 TX LEVEL | COM3 TX LEVEL | COM4 TX LEVEL | COM2 TX LEVEL",
        "U21:5 X9408 1.54: LIGHTING VOLTAGE | COM5 TX LEVEL | COM6 SIDETONE LEVEL | COM6 TX LEVEL",
        "U22:5 X9408 1.56: LEFT MUSIC MUTE DEPTH | LEFT MUSIC LEVEL | RIGHT MUSIC LEVEL | RIGHT MUSIC MUTE DEPTH",
        u23,
        u24,
    };
}

void tst_Boards::boardDump()
{
    QFETCH(int, board);
    QFETCH(QStringList, dump);
    const auto subassembly = makeVa38Board(board);
    QCOMPARE(dumpVa38Board(*subassembly), dump);
    // The receive boards have no bridge and skip this check. The dump has already settled which
    // boards have one, so a missing bridge cannot pass unseen.
    if (I2CBusController *bridge = subassembly->busController())
        QCOMPARE(bridge->type(), Device::TypeSC18IM700);
}

void tst_Boards::interfaceDevices_data()
{
    // The rows carry no expected values because both revisions must show the same structure: two
    // boards, thirteen devices and one bridge.
    QTest::addColumn<int>("revision");
    QTest::newRow("rev1") << 1;
    QTest::newRow("rev2") << 2;
}

// The receive board's seven chips on bus 0 first, then the transmit board's six on bus 1; the
// bridge is the interface's bus controller and none of its devices.
void tst_Boards::interfaceDevices()
{
    QFETCH(int, revision);
    const auto product = makeVa38Interface(revision);
    QVERIFY(product->busSelect());
    const QList<Subassembly *> boards = product->subassemblies();
    // A failed QCOMPARE leaves the test function, so the at() calls below are reached only when
    // both boards exist.
    QCOMPARE(boards.size(), 2);
    QCOMPARE(boards.at(0)->parent(), product.get());
    QCOMPARE(boards.at(1)->parent(), product.get());
    const QList<Device *> devices = product->devices();
    // The lists hold pointers, so this asks for the very same device objects, receive board first,
    // and not merely equal ones.
    QCOMPARE(devices, boards.at(0)->devices() + boards.at(1)->devices());
    QCOMPARE(devices.size(), 13);
    // Indexes 0 to 6 are the seven receive chips on bus 0, and 7 to 12 the six transmit chips on
    // bus 1.
    for (int i = 0; i < devices.size(); ++i)
        QCOMPARE(int(devices.at(i)->busNumber()), i < 7 ? 0 : 1);

    I2CBusController *bridge = product->busController();
    QVERIFY(bridge);
    QCOMPARE(bridge->name(), QStringLiteral("U18"));
    QCOMPARE(bridge, boards.at(1)->busController());
    // The bridge is found through the transmit board but has the interface as its parent, so under
    // Qt's ownership rules it is deleted with the interface.
    QCOMPARE(bridge->parent(), product.get());
    QVERIFY(!boards.at(0)->busController());
    QVERIFY(!devices.contains(bridge));
}

void tst_Boards::schematicLabel_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    // The numbers are board, bus, chip address and place, with places counted from 0: pin 4 is the
    // fifth label in the U24 line of the board dump.
    QTest::newRow("2 U24 pin 4") << 2 << 1 << 0xAA << 4 << "RIGHT COM3 SIMULCAST";
    QTest::newRow("52 U24 pin 4") << 52 << 1 << 0xAA << 4 << "RIGHT COM3 SIMULCAST";
    QTest::newRow("1 U45 wiper 3") << 1 << 0 << 0xA8 << 3 << "UNUSED";
    QTest::newRow("51 U45:5 wiper 1") << 51 << 0 << 0x58 << 1 << "LEGACY VOX ENABLE";
    QTest::newRow("1 U17 wiper 1") << 1 << 0 << 0xA2 << 1 << "COM2 RX LEVEL";
    QTest::newRow("51 U17:5 wiper 3") << 51 << 0 << 0x52 << 3 << "COM2 RX LEVEL";
    QTest::newRow("51 U58 pin 8") << 51 << 0 << 0xA0 << 8 << "RIGHT CVR OFF";
    // Places past the chip's last one.
    QTest::newRow("1 U17 wiper 4") << 1 << 0 << 0xA2 << 4 << "";
    QTest::newRow("52 U22:5 wiper 4") << 52 << 1 << 0x56 << 4 << "";
    QTest::newRow("2 U24 pin 9") << 2 << 1 << 0xAA << 9 << "";
    QTest::newRow("51 U58 pin 9") << 51 << 0 << 0xA0 << 9 << "";
    // A negative place must give an empty label too, not an access in front of the first one.
    QTest::newRow("1 U58 pin -1") << 1 << 0 << 0xA0 << -1 << "";
    // The other bus: the board's own addresses there are another board's chips.
    QTest::newRow("1 bus 1 A0") << 1 << 1 << 0xA0 << 0 << "";
    QTest::newRow("51 bus 1 52") << 51 << 1 << 0x52 << 0 << "";
    QTest::newRow("2 bus 0 A8") << 2 << 0 << 0xA8 << 0 << "";
    QTest::newRow("52 bus 0 AA") << 52 << 0 << 0xAA << 4 << "";
    // An address that is none of the board's chips.
    QTest::newRow("1 AA") << 1 << 0 << 0xAA << 0 << "";
    QTest::newRow("51 A2") << 51 << 0 << 0xA2 << 0 << "";
    QTest::newRow("52 A0") << 52 << 1 << 0xA0 << 0 << "";
    QTest::newRow("2 50") << 2 << 1 << 0x50 << 0 << "";
}

// The field type plays no part on a board, EEPROM included.
void tst_Boards::schematicLabel()
{
    QFETCH(int, board);
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, index);
    QFETCH(QString, label);
    const auto subassembly = makeVa38Board(board);
    for (Corvane::FieldTypes type : {Corvane::FieldNone, Corvane::FieldEeprom, Corvane::FieldDcpLevel,
                                     Corvane::FieldIoPin, Corvane::FieldIoPort}) {
        // All types are tried on the same place and must give the same answer, so a board that
        // began to filter by type would fail here.
        QCOMPARE(subassembly->schematicLabel(bus, address, index, type), label);
    }
}

void tst_Boards::interfaceLabel_eepromEmpty_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::newRow("rev1 U24 pin 4") << 1 << 1 << 0xAA << 4 << "RIGHT COM3 SIMULCAST";
    QTest::newRow("rev2 U24 pin 4") << 2 << 1 << 0xAA << 4 << "RIGHT COM3 SIMULCAST";
    // Each bus's chip at A0h answers from its own board.
    QTest::newRow("rev1 bus 0 A0") << 1 << 0 << 0xA0 << 0 << "MUTE RX ON TX";
    QTest::newRow("rev1 bus 1 A0") << 1 << 1 << 0xA0 << 0 << "VOX OFF DELAY";
    QTest::newRow("rev2 U45:5 wiper 1") << 2 << 0 << 0x58 << 1 << "LEGACY VOX ENABLE";
    // The first revision has a potentiometer at this address, as the row for bus 1 above shows. In
    // the second it sits at 50h, so the same question finds no chip.
    QTest::newRow("rev2 no chip") << 2 << 1 << 0xA0 << 0 << "";
}

// The interface asks the board that holds the chip, and never for an EEPROM field.
void tst_Boards::interfaceLabel_eepromEmpty()
{
    QFETCH(int, revision);
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, index);
    QFETCH(QString, label);
    const auto product = makeVa38Interface(revision);
    for (Corvane::FieldTypes type : {Corvane::FieldNone, Corvane::FieldDcpLevel, Corvane::FieldIoPin,
                                     Corvane::FieldIoPort}) {
        QCOMPARE(product->schematicLabel(bus, address, index, type), label);
    }
    // The place is the one that gave its label in the loop, so in the rows with a label the empty
    // answer can come from the field type alone.
    QCOMPARE(product->schematicLabel(bus, address, index, Corvane::FieldEeprom), QString());
}

void tst_Boards::selectBusCommand_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("bus");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("bytes");
    // Both revisions must send the same select bytes, so the rows are made in a loop with the
    // revision in their names.
    for (int revision : {1, 2}) {
        const QByteArray rev = QByteArray("rev") + QByteArray::number(revision);
        QTest::newRow((rev + " bus 0").constData()) << revision << 0 << "Select Bus0" << Va38SelectBus0;
        QTest::newRow((rev + " bus 1").constData()) << revision << 1 << "Select Bus1" << Va38SelectBus1;
        // An empty label marks a bus that does not exist. Buses 2 and -1 lie just outside the
        // valid 0 and 1 on either side.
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
    const auto product = makeVa38Interface(revision);
    // The caller owns the command. The check further down that it has no parent belongs to this: a
    // parent would delete it a second time.
    std::unique_ptr<DeviceCommand> command(product->selectBusCommand(bus));
    if (label.isEmpty()) {
        QVERIFY(!command);
        // Without a command there is nothing more to look at, and the checks below would
        // dereference null.
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->name(), label);
    QCOMPARE(command->bytes(), bytes);
    // A select has no reply, so nothing should be waited for after it is sent.
    QCOMPARE(command->responseBytes(), 0);
    QVERIFY(!command->parent());
    QVERIFY(!command->device());
}

void tst_Boards::commandLists_selectLeadsEachDeviceBlock_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("blocks");
    // Thirteen blocks, one per device and in device order. A chip visited twice, out of turn or
    // without its own select would change the list.
    const QStringList first{"0.A0", "0.A2", "0.A4", "0.A6", "0.A8", "0.AC", "0.AE",
                            "1.A0", "1.A2", "1.A4", "1.A6", "1.A8", "1.AA"};
    // The expanders keep their places at 0.A0, 1.A8 and 1.AA; just the potentiometer addresses
    // differ from the first revision.
    const QStringList second{"0.A0", "0.52", "0.54", "0.56", "0.58", "0.5C", "0.5E",
                             "1.50", "1.52", "1.54", "1.56", "1.A8", "1.AA"};
    QTest::newRow("rev1 read") << 1 << "read" << first;
    QTest::newRow("rev1 write") << 1 << "write" << first;
    // The header read touches one chip, the expander on bus 0, in both revisions.
    QTest::newRow("rev1 header") << 1 << "header" << QStringList{"0.A0"};
    // The X9408 cannot be read: its levels come back through the expander's mirror bytes.
    QTest::newRow("rev2 read") << 2 << "read" << QStringList{"0.A0", "1.A8", "1.AA"};
    QTest::newRow("rev2 write") << 2 << "write" << second;
    QTest::newRow("rev2 header") << 2 << "header" << QStringList{"0.A0"};
}

void tst_Boards::commandLists_selectLeadsEachDeviceBlock()
{
    QFETCH(int, revision);
    QFETCH(QString, list);
    QFETCH(QStringList, blocks);
    const auto product = makeVa38Interface(revision);
    // Two lists keep ownership apart: commands is what gets dumped, owned is what this test must
    // delete. The read list is not entered in owned and so is not deleted here, while the write
    // and header lists are.
    DeviceCommandList owned;
    DeviceCommandList commands;
    if (list == QLatin1String("read")) {
        commands = product->readCommands();
    } else if (list == QLatin1String("write")) {
        owned = product->writeCommands();
        commands = owned;
    } else {
        owned = product->readHeaderCommands();
        commands = owned;
        // The header read starts on bus 0 whatever bus the link was left on.
        QVERIFY(!commands.isEmpty());
        QCOMPARE(commands.first()->name(), QStringLiteral("Select Bus0"));
    }
    const QStringList dump = dumpVa38Commands(commands);
    // The dump is plain text by now, so the commands can go. Deleting them before the comparison
    // matters because a failing QCOMPARE returns at once and would leak them.
    qDeleteAll(owned);
    QCOMPARE(dump, blocks);
}

// The test class is declared in a source file and not in a header, so the moc output has to be
// included below it.
CORVANE_TEST_MAIN(tst_Boards)
#include "tst_boards.moc"
