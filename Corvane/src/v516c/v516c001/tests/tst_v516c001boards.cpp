/*
 * Checks the four boards that V516C001Interface builds and the commands it makes for their chips.
 * Two helpers turn chips and labels into strings, so a whole board compares as one list and a
 * mismatch can be read in the failure message. Every test builds its own interface, so no state
 * passes between tests and their order does not matter. The later tests rest on one rule: a chip's
 * commands must follow a switch to that chip's bus, because an address such as A2 is used on both
 * buses.
 */
#ifndef Q_MOC_RUN
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "v516c001interface.h"
#include "v516c_1subassembly.h"
#include "v516c_2subassembly.h"
#include "v516c_4subassembly.h"
#include "v516c_7subassembly.h"

#include <memory>
#endif

namespace {

// One device as "bus:address type reference".
QString v516cDevice(const Device *device)
{
    // Gives "0:a0 CAT24AA02 U39" for address 0xA0 on bus 0: two lower-case hex digits, then the
    // type in upper case. Type and reference go in through a single arg() call, so a percent sign
    // in the first is not taken as a place for the second.
    return QStringLiteral("%1:%2 %3 %4")
        .arg(int(device->busNumber()))
        .arg(int(device->busAddress()), 2, 16, QLatin1Char('0'))
        .arg(device->deviceName().toUpper(), device->name());
}

// Every label a board gives its chips: potentiometers 0-4, I/O expanders and the EEPROM 0-9,
// asked on the board's own bus and on the other one.
QStringList v516cLabelDump(const Subassembly *board)
{
    QStringList dump;
    for (const Device *device : board->devices()) {
        // One place more than the chip has: an X9408 has four potentiometers and an expander nine
        // pins. The extra place must come back empty, which is why each expected line ends in a
        // bar.
        const int places = device->type() == Device::TypeX9408 ? 5 : 10;
        // A label that a board gave on the wrong bus would add a line such as "1:50 ..." to the
        // dump and break the comparison.
        for (int bus : {0, 1}) {
            QStringList labels;
            for (int index = 0; index < places; ++index) {
                // The EEPROM is also asked as if it had I/O pins, so a pin label that leaks onto
                // its address would show up.
                const Corvane::FieldTypes type =
                    device->type() == Device::TypeX9408 ? Corvane::FieldDcpLevel : Corvane::FieldIoPin;
                labels << board->schematicLabel(bus, device->busAddress(), index, type);
            }
            // A chip without a single label on this bus leaves no line at all. A chip with only
            // some labels keeps its line, with the gaps visible between the bars.
            if (labels.join(QString()).isEmpty())
                continue;
            dump << QStringLiteral("%1:%2 %3").arg(bus).arg(int(device->busAddress()), 2, 16, QLatin1Char('0'))
                                              .arg(labels.join(QLatin1Char('|')));
        }
    }
    return dump;
}

// Both sequences are spelled out here and not taken from the product, so a change to the bytes it
// builds makes the tests fail.
const QByteArray v516cSelectBus0 = QByteArray::fromHex("4F0850");
const QByteArray v516cSelectBus1 = QByteArray::fromHex("4F0050");

// The list test also finds stray switches by the prefix "Select Bus", so a change to this wording
// must be made there too.
QString v516cSelectName(int bus)
{
    return QStringLiteral("Select Bus%1").arg(bus);
}

} // namespace

class tst_V516C001Boards : public QObject
{
    Q_OBJECT

private slots:
    void boards_data();
    void boards();
    void controlBoard_ownsTheBridge();
    void deviceOrder();
    void selectBusCommand_data();
    void selectBusCommand();
    void readAndWriteLists_eachDeviceBlockLedByItsSelect();
    void headerList_ledBySelectBus0();
    void interfaceLabels_byBusAndAddress_data();
    void interfaceLabels_byBusAndAddress();
};

// The board column is an index into subassemblies(), so the rows also fix the boards' order. The
// device lists name every chip, while the label lists leave out the EEPROM, which has no labels.
void tst_V516C001Boards::boards_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("control") << 0 << "V516C-4 Control Subassembly Rev D"
        << QStringList{"0:a0 CAT24AA02 U39", "0:50 X9408 U7:5", "0:52 X9408 U8:5", "0:54 X9408 U6:5",
                       "0:a2 DS4520 U5"}
        << QStringList{"0:50 MUSIC MUTE DEPTH|ICS TIE OUTPUT LEVEL|ICS TIE INPUT LEVEL|MUSIC LEVEL|",
                       "0:52 RX COMPOSITE LEVEL|RX DETECT THRESHOLD|UNUSED|LIGHTING VOLTAGE|",
                       "0:54 DIRECT AUDIO1 LEVEL|DIRECT AUDIO2 LEVEL|DIRECT AUDIO3 LEVEL|DIRECT AUDIO4 LEVEL|",
                       "0:a2 /ICS GAIN HI|VAC ICS|ENABLE REMOTE TX SELECT|N/C|N/C|N/C|N/C|N/C|N/C|"};
    QTest::newRow("receive") << 1 << "V516C-1 Receive Subassembly Rev B"
        << QStringList{"1:50 X9408 U23:5", "1:52 X9408 U24:5", "1:54 X9408 U25:5", "1:56 X9408 U26:5"}
        << QStringList{"1:50 COM1 RX LEVEL|COM2 RX LEVEL|COM3 RX LEVEL|COM4 RX LEVEL|",
                       "1:52 COM5 RX LEVEL|COM6 RX LEVEL|COM7 RX LEVEL|COM8 RX LEVEL|",
                       "1:54 NAV1 RX LEVEL|NAV2 RX LEVEL|ADF1 RX LEVEL|ADF2 RX LEVEL|",
                       "1:56 DME RX LEVEL|MKR RX LEVEL|SIDETONE LEVEL|MUTE RX ON TX|"};
    QTest::newRow("microphone") << 2 << "V516C-7 MIC Subassembly Rev B"
        << QStringList{"1:58 X9408 U3:5", "1:5a X9408 U4:5"}
        << QStringList{"1:58 COM1 TX LEVEL|COM2 TX LEVEL|COM3 TX LEVEL|COM4 TX LEVEL|",
                       "1:5a COM5 TX LEVEL|COM6 TX LEVEL|COM7 TX LEVEL|COM8 TX LEVEL|"};
    // The two literals of the 1:a2 entry have no comma between them and join into one string.
    // Splitting them with a comma would make three entries out of two.
    QTest::newRow("transmit") << 3 << "V516C-2 Transmit Subassembly Rev B"
        << QStringList{"1:5c X9408 U9", "1:a2 DS4520 U55"}
        << QStringList{"1:5c VOX OFF DELAY|UNUSED|COM8 ARTIFICIAL SIDETONE LEVEL|CVR LEVEL|",
                       "1:a2 /CVR 1 ON|/CVR 2 ON|/JUMPER ON|/LOAD ON|MUTE ICS ON TX|/COM7 DUPLEX|"
                       "/COM8 ARTIFICIAL SIDETONE ON|N/C|N/C|"};
}

// Each board as the interface holds it: its name, its chips in the order added, and every label
// it gives (none on the other bus, none for the EEPROM, none past a chip's last place).
void tst_V516C001Boards::boards()
{
    QFETCH(int, board);
    QFETCH(QString, name);
    QFETCH(QStringList, devices);
    QFETCH(QStringList, labels);
    V516C001Interface product;
    const QList<Subassembly *> boards = product.subassemblies();
    // Must come before at(board): a failed QCOMPARE leaves the test, so the index below stays in
    // range.
    QCOMPARE(boards.size(), 4);
    const Subassembly *subassembly = boards.at(board);
    QCOMPARE(subassembly->name(), name);
    // The product is the boards' QObject parent and deletes them with itself, so these pointers
    // are good only while product lives.
    QCOMPARE(subassembly->parent(), &product);
    QStringList found;
    for (const Device *device : subassembly->devices())
        found << v516cDevice(device);
    QCOMPARE(found, devices);
    QCOMPARE(v516cLabelDump(subassembly), labels);
}

// The bridge is reached through the control board but is a child of the product, and the product
// and that board hand out the same object.
void tst_V516C001Boards::controlBoard_ownsTheBridge()
{
    V516C001Interface product;
    const QList<Subassembly *> boards = product.subassemblies();
    I2CBusController *bridge = boards.at(0)->busController();
    QVERIFY(bridge);
    QCOMPARE(bridge->name(), QStringLiteral("U37"));
    QCOMPARE(bridge->type(), Device::TypeSC18IM700);
    QCOMPARE(bridge->parent(), &product);
    QCOMPARE(product.busController(), bridge);
    for (int i = 1; i < boards.size(); ++i)
        QVERIFY(!boards.at(i)->busController());
    // Loops over devices() therefore skip the bridge, and the list test below has to account for
    // its set-up commands separately.
    QVERIFY(!product.devices().contains(bridge));
}

// The product's list is the boards' lists joined in board order: 5 + 4 + 2 + 2 = 13 chips. The
// header test relies on the EEPROM being first.
void tst_V516C001Boards::deviceOrder()
{
    V516C001Interface product;
    QStringList order;
    for (const Device *device : product.devices())
        order << v516cDevice(device);
    QCOMPARE(order, (QStringList{"0:a0 CAT24AA02 U39", "0:50 X9408 U7:5", "0:52 X9408 U8:5", "0:54 X9408 U6:5",
                                 "0:a2 DS4520 U5", "1:50 X9408 U23:5", "1:52 X9408 U24:5", "1:54 X9408 U25:5",
                                 "1:56 X9408 U26:5", "1:58 X9408 U3:5", "1:5a X9408 U4:5", "1:5c X9408 U9",
                                 "1:a2 DS4520 U55"}));
}

void tst_V516C001Boards::selectBusCommand_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bus 0") << 0 << "Select Bus0" << v516cSelectBus0;
    QTest::newRow("bus 1") << 1 << "Select Bus1" << v516cSelectBus1;
    // An empty label stands for "no command": a bus number outside 0 and 1 must give a null
    // pointer.
    QTest::newRow("bus 2") << 2 << QString() << QByteArray();
    QTest::newRow("bus -1") << -1 << QString() << QByteArray();
}

void tst_V516C001Boards::selectBusCommand()
{
    QFETCH(int, bus);
    QFETCH(QString, label);
    QFETCH(QByteArray, bytes);
    V516C001Interface product;
    QVERIFY(product.busSelect());
    // The command has no parent, as the last check confirms, so the caller has to delete it.
    std::unique_ptr<DeviceCommand> command(product.selectBusCommand(bus));
    if (label.isEmpty()) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->name(), label);
    QCOMPARE(command->bytes(), bytes);
    QCOMPARE(command->responseBytes(), 0);
    QVERIFY(!command->device());
    QVERIFY(!command->parent());
}

// The full read and write lists are the devices' own lists joined, each led by the switch to its
// device's bus and holding no other switch.
void tst_V516C001Boards::readAndWriteLists_eachDeviceBlockLedByItsSelect()
{
    V516C001Interface product;
    QStringList readNames;
    for (const DeviceCommand *command : product.readCommands())
        readNames << command->name();
    QStringList writeNames;
    const DeviceCommandList writes = product.writeCommands();
    for (const DeviceCommand *command : writes)
        writeNames << command->name();
    // The names have been copied by now, so the commands can go.
    qDeleteAll(writes);

    QStringList expectedReads;
    QStringList expectedWrites;
    int readBlocks = 0;
    int writeBlocks = 0;
    for (Device *device : product.devices()) {
        const int bus = device->busNumber();
        const QByteArray select = bus == 0 ? v516cSelectBus0 : v516cSelectBus1;
        for (bool write : {false, true}) {
            // Builds one chip's block for one direction; the test owns it and frees it at the end
            // of the pass.
            const DeviceCommandList block =
                write ? product.writeDeviceCommands(device, false) : product.readDeviceCommands(device, false);
            // Ten of the thirteen chips have nothing to read, and their blocks must be empty,
            // without even a lone switch.
            if (block.isEmpty())
                continue;
            QCOMPARE(block.first()->name(), v516cSelectName(bus));
            QCOMPARE(block.first()->bytes(), select);
            for (int i = 1; i < block.size(); ++i)
                QVERIFY2(!block.at(i)->name().startsWith(QLatin1String("Select Bus")),
                         qPrintable(block.at(i)->name()));
            // The conditional yields the chosen list itself, not a copy, so the append reaches the
            // right one; the counters below work the same way.
            for (const DeviceCommand *command : block)
                (write ? expectedWrites : expectedReads) << command->name();
            ++(write ? writeBlocks : readBlocks);
            qDeleteAll(block);
        }
    }
    // The EEPROM and the two I/O expanders read; every chip writes (the EEPROM past its header).
    QCOMPARE(readBlocks, 3);
    QCOMPARE(writeBlocks, product.devices().size());
    // The bridge's own set-up comes first, on no bus of its own.
    const int setUp = readNames.size() - expectedReads.size();
    // The full read list may be longer than the joined blocks only by commands at its front. The
    // write list gets no such allowance and is compared whole.
    QVERIFY(setUp >= 0);
    for (int i = 0; i < setUp; ++i)
        QVERIFY2(!readNames.at(i).startsWith(QLatin1String("Select Bus")), qPrintable(readNames.at(i)));
    QCOMPARE(readNames.mid(setUp), expectedReads);
    QCOMPARE(writeNames, expectedWrites);
}

void tst_V516C001Boards::headerList_ledBySelectBus0()
{
    V516C001Interface product;
    const DeviceCommandList commands = product.readHeaderCommands();
    // The shortest useful list is one switch and one read.
    QVERIFY(commands.size() >= 2);
    QCOMPARE(commands.first()->name(), v516cSelectName(0));
    QCOMPARE(commands.first()->bytes(), v516cSelectBus0);
    int reads = 0;
    for (int i = 1; i < commands.size(); ++i) {
        const DeviceCommand *command = commands.at(i);
        // A command without a device can only be a switch, and a repeated switch is allowed here
        // as long as it goes to bus 0.
        if (command->device()) {
            QCOMPARE(command->device(), product.devices().first());
            ++reads;
        } else {
            QCOMPARE(command->name(), v516cSelectName(0));
        }
    }
    // Without this a list made of switches alone would pass.
    QVERIFY(reads > 0);
    qDeleteAll(commands);
}

void tst_V516C001Boards::interfaceLabels_byBusAndAddress_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    const int pin = Corvane::FieldIoPin;
    const int wiper = Corvane::FieldDcpLevel;
    // The rows come in pairs that differ only in the bus, so a lookup by address alone would fail
    // one of each pair. The rest probe the edges: pin 8 is an expander's last and pin 9 is past
    // it, and 0x56 holds a chip on bus 1 but none on bus 0.
    QTest::newRow("0:A2 pin 1") << 0 << 0xA2 << 1 << pin << "VAC ICS";
    QTest::newRow("1:A2 pin 1") << 1 << 0xA2 << 1 << pin << "/CVR 2 ON";
    QTest::newRow("0:50 pot 0") << 0 << 0x50 << 0 << wiper << "MUSIC MUTE DEPTH";
    QTest::newRow("1:50 pot 0") << 1 << 0x50 << 0 << wiper << "COM1 RX LEVEL";
    QTest::newRow("0:A2 pin 7") << 0 << 0xA2 << 7 << pin << "N/C";
    QTest::newRow("1:A2 pin 8") << 1 << 0xA2 << 8 << pin << "N/C";
    QTest::newRow("0:A2 pin 9") << 0 << 0xA2 << 9 << pin << "";
    QTest::newRow("1:A2 pin 9") << 1 << 0xA2 << 9 << pin << "";
    QTest::newRow("0:A2 pin -1") << 0 << 0xA2 << -1 << pin << "";
    QTest::newRow("1:5C pot 4") << 1 << 0x5C << 4 << wiper << "";
    QTest::newRow("EEPROM") << 0 << 0xA0 << 0 << int(Corvane::FieldEeprom) << "";
    QTest::newRow("EEPROM as pin") << 0 << 0xA0 << 1 << pin << "";
    QTest::newRow("no chip") << 0 << 0x56 << 0 << wiper << "";
}

void tst_V516C001Boards::interfaceLabels_byBusAndAddress()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(QString, label);
    V516C001Interface product;
    QCOMPARE(product.schematicLabel(bus, address, index, Corvane::FieldTypes(type)), label);
}

// The test class is declared in a .cpp, so the moc output has to be included after it; without
// that the build does not link.
CORVANE_TEST_MAIN(tst_V516C001Boards)
#include "tst_v516c001boards.moc"
