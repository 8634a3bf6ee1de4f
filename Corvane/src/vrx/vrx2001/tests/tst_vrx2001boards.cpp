// The VRX2-001 boards of both hardware versions and their bus interfaces: devices, bus
// switching, command lists and schematic labels.
#ifndef Q_MOC_RUN
#include "busoutline.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "vrx2001devicesinterface.h"
#include "vrx2001interfacev2.h"
#include "vrx2_1subassembly.h"
#include "vrx2_2subassembly.h"
#include "vrx2_3subassembly.h"
#include "vrx2_4subassembly.h"
#include "vrx2_51subassembly.h"
#include "vrx2_52subassembly.h"
#include "vrx2_53subassembly.h"
#include "vrx2_54subassembly.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>
#endif

namespace {

// Version 2 gives the second interface and every other number the first, so a data row with a
// mistyped version would quietly test version 1. The caller owns the result and sees it only as a
// ProductInterface, which lets one test body serve both versions.
std::unique_ptr<ProductInterface> vrx2001BoardsInterface(int version)
{
    if (version == 2)
        return std::make_unique<Vrx2001Interfacev2>();
    return std::make_unique<Vrx2001DevicesInterface>();
}

// Boards 1 to 4 belong to version 1 and 51 to 54 to version 2. An unknown number gives null, which
// schematicLabels() turns into a test failure before it uses the pointer.
std::unique_ptr<Subassembly> vrx2001Board(int number)
{
    switch (number) {
    case 1: return std::make_unique<Vrx2_1Subassembly>();
    case 2: return std::make_unique<Vrx2_2Subassembly>();
    case 3: return std::make_unique<Vrx2_3Subassembly>();
    case 4: return std::make_unique<Vrx2_4Subassembly>();
    case 51: return std::make_unique<Vrx2_51Subassembly>();
    case 52: return std::make_unique<Vrx2_52Subassembly>();
    case 53: return std::make_unique<Vrx2_53Subassembly>();
    case 54: return std::make_unique<Vrx2_54Subassembly>();
    default: return nullptr;
    }
}

// "bus.address type reference", the address in upper-case hex.
QString vrx2001DescribeDevice(const Device *device)
{
    // The bus number is filled in first, then the three strings in one call, so a percent sign in
    // a name could not be taken for a place marker. Only the address is put in upper case. Bus 0,
    // address A0h becomes "0.A0 DS4520 U55"; fullWrite_skipsOnlyTheHeader() cuts off the first
    // four characters as a key, which needs a one-digit bus and a two-digit address.
    return QStringLiteral("%1.%2 %3 %4")
        .arg(int(device->busNumber()))
        .arg(QStringLiteral("%1").arg(int(device->busAddress()), 2, 16, QLatin1Char('0')).toUpper(),
             device->deviceName(), device->name());
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and "_data" added. The class
// holds no state: every test builds its own product or board, so the tests do not depend on their
// order. The order and label tables are written out by hand, and a change to a board's devices or
// labels has to be made here as well.
class tst_Vrx2001Boards : public QObject
{
    Q_OBJECT

private slots:
    void selectBusCommand_data();
    void selectBusCommand();
    void deviceOrder_data();
    void deviceOrder();
    void readList_selectsTheBusOfEveryDevice_data();
    void readList_selectsTheBusOfEveryDevice();
    void fullWrite_skipsOnlyTheHeader_data();
    void fullWrite_skipsOnlyTheHeader();
    void boards_namesAndBridge();
    void replacedControlBoard_leavesTheBridge();
    void schematicLabels_data();
    void schematicLabels();
    void schematicLabels_otherBoardsDevicesAndEeprom();
};

void tst_Vrx2001Boards::selectBusCommand_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bus");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Both versions must give the same commands, so the rows are made in a loop and the version
    // goes into the row name to tell failures apart.
    for (int version : {1, 2}) {
        const QByteArray tag = "v" + QByteArray::number(version);
        // The commands for the two buses differ only in the middle byte, 08 for bus 0 and 00 for
        // bus 1.
        QTest::newRow((tag + " bus 0").constData()) << version << 0 << "Select Bus0" << QByteArray::fromHex("4F0850");
        QTest::newRow((tag + " bus 1").constData()) << version << 1 << "Select Bus1" << QByteArray::fromHex("4F0050");
        // An empty name marks a bus that must yield no command. Buses 2 and -1 lie just outside
        // the valid range of 0 to 1 on either side.
        QTest::newRow((tag + " bus 2").constData()) << version << 2 << QString() << QByteArray();
        QTest::newRow((tag + " bus -1").constData()) << version << -1 << QString() << QByteArray();
    }
}

void tst_Vrx2001Boards::selectBusCommand()
{
    QFETCH(int, version);
    QFETCH(int, bus);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    auto product = vrx2001BoardsInterface(version);
    QVERIFY(product->busSelect());
    // The returned command belongs to the caller, so the smart pointer frees it even when a check
    // below leaves the function early.
    std::unique_ptr<DeviceCommand> command(product->selectBusCommand(bus));
    // The return is needed for the rows without a command, as the checks below dereference the
    // pointer.
    if (name.isEmpty()) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->name(), name);
    QCOMPARE(command->bytes(), bytes);
    // With no parent, the command has no owner but the caller, which is what the smart pointer
    // above relies on.
    QVERIFY(!command->parent());
}

void tst_Vrx2001Boards::deviceOrder_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("devices");
    // Version 1 is in plain order of bus, then address. Both versions list the same sixteen
    // references in the same sequence; the potentiometers differ in type and address, such as U6:5
    // at 0.A2 here and at 0.52 in version 2.
    QTest::newRow("v1") << 1
                        << QStringList{"0.A0 DS4520 U55",      "0.A2 ISL22343 U6:5",  "0.A4 ISL22343 U7:5",
                                       "0.A6 ISL22343 U8:5",   "0.A8 ISL22343 U9:5",  "0.AA ISL22343 U53:5",
                                       "0.AC ISL22343 U54:5",  "0.AE ISL22343 U10:5", "1.A0 ISL22343 U85:5",
                                       "1.A2 ISL22343 U86:5",  "1.A4 ISL22343 U87:5", "1.A6 ISL22343 U88:5",
                                       "1.A8 ISL22343 U22:5",  "1.AA DS4520 U90",     "1.AC DS4520 U89",
                                       "1.AE DS4520 U68"};
    // The header's DS4520 stays first although the potentiometers sort below it.
    QTest::newRow("v2") << 2
                        << QStringList{"0.A0 DS4520 U55",   "0.52 X9408 U6:5",  "0.54 X9408 U7:5",
                                       "0.56 X9408 U8:5",   "0.58 X9408 U9:5",  "0.5A X9408 U53:5",
                                       "0.5C X9408 U54:5",  "0.5E X9408 U10:5", "1.50 X9408 U85:5",
                                       "1.52 X9408 U86:5",  "1.54 X9408 U87:5", "1.56 X9408 U88:5",
                                       "1.58 X9408 U22:5",  "1.AA DS4520 U90",  "1.AC DS4520 U89",
                                       "1.AE DS4520 U68"};
}

void tst_Vrx2001Boards::deviceOrder()
{
    QFETCH(int, version);
    QFETCH(QStringList, devices);
    auto product = vrx2001BoardsInterface(version);
    QStringList order;
    // The devices are turned into text so that one comparison covers order, place, type and
    // reference together, and a failure shows readable strings.
    for (const Device *device : product->devices())
        order << vrx2001DescribeDevice(device);
    // The lookup that follows needs the bus as well as the address: in version 1, A0h is U55 on
    // bus 0 and U85 on bus 1.
    QCOMPARE(order, devices);
    // Every device is found where it sits.
    for (const Device *device : product->devices())
        QCOMPARE(product->device(device->busNumber(), device->busAddress()), device);
}

void tst_Vrx2001Boards::readList_selectsTheBusOfEveryDevice_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("outline");
    QTest::newRow("v1") << 1
                        << CorvaneTest::selectEach({"0.A0", "0.A2", "0.A4", "0.A6", "0.A8", "0.AA", "0.AC", "0.AE",
                                                    "1.A0", "1.A2", "1.A4", "1.A6", "1.A8", "1.AA", "1.AC", "1.AE"});
    // The write-only X9408s are not read: no command, no bus switch.
    QTest::newRow("v2") << 2 << CorvaneTest::selectEach({"0.A0", "1.AA", "1.AC", "1.AE"});
}

// Both sides come from the test helpers: selectEach() builds the expected outline from the
// addresses in the row, busOutline() the real one from the read list. For version 2 the list must
// go from 0.A0 straight to 1.AA, past all twelve X9408s.
void tst_Vrx2001Boards::readList_selectsTheBusOfEveryDevice()
{
    QFETCH(int, version);
    QFETCH(QStringList, outline);
    auto product = vrx2001BoardsInterface(version);
    QCOMPARE(CorvaneTest::busOutline(product->readCommands(), *product), outline);
}

void tst_Vrx2001Boards::fullWrite_skipsOnlyTheHeader_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("v1") << 1;
    QTest::newRow("v2") << 2;
}

// The header lives in pages 0-6 of the DS4520 at bus 0, A0h: a full write leaves them alone
// and writes every other device, every X9408 wiper included.
void tst_Vrx2001Boards::fullWrite_skipsOnlyTheHeader()
{
    QFETCH(int, version);
    auto product = vrx2001BoardsInterface(version);
    // The same device must be found by its place and stand first in the list, the position
    // deviceOrder() also demands for both versions.
    Device *header = product->device(0, 0xA0);
    QVERIFY(header);
    QCOMPARE(product->devices().first(), header);
    // The commands in this list are freed by hand below. No check that could leave the function
    // stands between here and there.
    const DeviceCommandList commands = product->writeCommands();
    // "Write Device: bus.address.register (n Bytes)": the places written, per device.
    QMap<QString, QSet<int>> written;
    // The first group is the bus and address, the second the register in hex. A name starting
    // "Write Device: 0.A0.38 " gives the key "0.A0" and the register 56. The pattern takes
    // upper-case digits only and needs the space after the register.
    const QRegularExpression place(QStringLiteral("^Write Device: (\\d\\.[0-9A-F]{2})\\.([0-9A-F]+) "));
    for (const DeviceCommand *command : commands) {
        const QRegularExpressionMatch match = place.match(command->name());
        // Commands with other names, such as bus switches, are passed over. The set keeps a
        // register once, however often it is written.
        if (match.hasMatch())
            written[match.captured(1)].insert(match.captured(2).toInt(nullptr, 16));
    }
    // The map holds copies of the text, so the commands can go before the first check that may end
    // the test.
    qDeleteAll(commands);
    // The key comes from the same text as in deviceOrder(), so it matches the captured one, "0.52"
    // for U6:5 in version 2. A device without any write command fails here under its full
    // description.
    for (const Device *device : product->devices())
        QVERIFY2(written.contains(vrx2001DescribeDevice(device).left(4)), qPrintable(vrx2001DescribeDevice(device)));
    // The loop above has shown that this device was written, so the list is not empty and its
    // smallest element can be dereferenced.
    const QList<int> headerDevice = written.value(QStringLiteral("0.A0")).values();
    // Seven pages of eight registers put the first writable one at 56. A smaller minimum would
    // mean the header is overwritten, a larger one that the data right behind it is left out.
    QCOMPARE(*std::min_element(headerDevice.begin(), headerDevice.end()), ProductInterface::HeaderPages * 8);
    // One X9408 stands for the rest: its wipers are registers 0 to 3, and each must have its own
    // write command.
    if (version == 2)
        QCOMPARE(written.value(QStringLiteral("0.52")), (QSet<int>{0, 1, 2, 3}));
    // The header's own lists address the same device.
    const DeviceCommandList headerRead = product->readHeaderCommands();
    // An empty list would pass the loop below without testing anything.
    QVERIFY(!headerRead.isEmpty());
    // A command may have no device or address the bridge, as long as no chip other than the
    // header's is touched.
    for (const DeviceCommand *command : headerRead)
        QVERIFY(!command->device() || command->device() == header || command->device() == product->busController());
    qDeleteAll(headerRead);
}

void tst_Vrx2001Boards::boards_namesAndBridge()
{
    // The order counts: the loop below collects the four boards of version 1 by position, then
    // those of version 2, and the lists are compared as a whole.
    const QStringList names{"VRX2-1 Receive Subassembly Rev A",  "VRX2-2 Transmit Subassembly Rev A",
                            "VRX2-3 Control Subassembly Rev A",  "VRX2-4 Volume Subassembly Rev A",
                            "VRX2-51 Receive Subassembly Rev A", "VRX2-52 Transmit Subassembly Rev A",
                            "VRX2-53 Control Subassembly Rev A", "VRX2-54 Volume Subassembly Rev A"};
    QStringList seen;
    for (int version : {1, 2}) {
        auto product = vrx2001BoardsInterface(version);
        const QList<Subassembly *> boards = product->subassemblies();
        // The size is settled first because the bridge check below goes by position: index 2 is
        // the control board, VRX2-3 or VRX2-53.
        QCOMPARE(boards.size(), 4);
        for (int position = 0; position < boards.size(); ++position) {
            seen << boards.at(position)->name();
            // Only the control board carries the bridge.
            QCOMPARE(bool(boards.at(position)->busController()), position == 2);
            QCOMPARE(boards.at(position)->parent(), product.get());
        }
        // The control board gives access to the bridge, but its parent is the product.
        // replacedControlBoard_leavesTheBridge() depends on this.
        I2CBusController *bridge = product->busController();
        QVERIFY(bridge);
        QCOMPARE(bridge->name(), QStringLiteral("U20"));
        QCOMPARE(bridge->type(), Device::TypeSC18IM700);
        QCOMPARE(bridge->parent(), product.get());
    }
    QCOMPARE(seen, names);
}

// Another product swaps the control board: the bridge belongs to the interface, not the board.
void tst_Vrx2001Boards::replacedControlBoard_leavesTheBridge()
{
    Vrx2001Interfacev2 product;
    // A QPointer becomes null when its object is destroyed, so the second check can detect a
    // deleted bridge without touching freed memory.
    QPointer<I2CBusController> bridge = product.busController();
    QVERIFY(bridge);
    // Index 2 is the control board's position. Its replacement is a transmit board, which carries
    // no bridge, so the one still found afterwards can only be the first one.
    product.replaceSubassembly(2, new Vrx2_52Subassembly);
    QVERIFY(bridge);
    QCOMPARE(bridge->parent(), &product);
}

void tst_Vrx2001Boards::schematicLabels_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    // Places 0-9: a potentiometer's wipers 0-3, an expander's pins 0-8, then one past.
    QTest::addColumn<QStringList>("labels");
    const QString nc = QStringLiteral("N/C");
    // Expected when a board is asked for an address it has only on the other bus, or not at all.
    const QStringList none{"", "", "", "", "", "", "", "", "", ""};
    // The expander lists are shared because both versions label these pins alike: U90 and U89
    // serve boards 2 and 52, U68 boards 3 and 53.
    const QStringList u90{"/ICS GAIN HI", "/COM7 DUPLEX", "/COM8 DUPLEX", "/COM9 DUPLEX", "/COM10 DUPLEX",
                          "MUTE ICS ON TX", "PAX TO USER1", "/USER1 ISOLATE ENABLE", "/USER2 ISOLATE ENABLE", ""};
    // Unlike the other lists this one ends in "N/C" rather than an empty string: the board gives
    // that answer for every place after pin 3, even past the last pin. schematicLabels() reads the
    // last entry to know what to expect for index -1.
    const QStringList u89{"/EMER CREW LO IMPED", "/EMER CREW HI IMPED", "CREW HI IMPED", "PAX HI IMPED", nc, nc, nc, nc, nc, nc};
    const QStringList u68{"USER1 RESET INPUT ENABLE", "USER1 RESET TIMER ENABLE", "USER1 COM7 - 10 ENABLE",
                          "USER1 COM6 DEFAULT",       "USER2 RESET INPUT ENABLE", "USER2 RESET TIMER ENABLE",
                          "USER2 COM7 - 10 ENABLE",   "USER2 COM6/10 DEFAULT",    "USER1 COM10 DEFAULT", ""};
    // Four wiper labels and six empty strings make the ten places that every row has.
    const auto pot = [](const QStringList &wipers) { return wipers + QStringList{"", "", "", "", "", ""}; };

    QTest::newRow("1 U55") << 1 << 0 << 0xA0
                           << QStringList{"600 OHM PHONES SELECT", "8 OHM GAIN SELECT", "MUTE RX ON TX", nc, nc,
                                          "COM7 ARTIFICIAL SIDETONE ENABLE", "COM8 ARTIFICIAL SIDETONE ENABLE",
                                          "COM9 ARTIFICIAL SIDETONE ENABLE", "COM10 ARTIFICIAL SIDETONE ENABLE", ""};
    QTest::newRow("1 U53") << 1 << 0 << 0xAA << pot({"USER1 SIDETONE LEVEL", "RX DETECT THRESHOLD", "USER1 RX COMPOSITE LEVEL", "USER1 CVR LEVEL"});
    QTest::newRow("1 U54") << 1 << 0 << 0xAC << pot({"USER2 SIDETONE LEVEL", "SIDETONE TO RX COMP", "USER2 RX COMPOSITE LEVEL", "USER2 CVR LEVEL"});
    // A0h on bus 1 is U85 on the transmit board. The receive board must stay silent although it
    // has a device at A0h on bus 0, so the bus has to be part of its lookup.
    QTest::newRow("1 U55 bus 1") << 1 << 1 << 0xA0 << none;
    QTest::newRow("2 U85") << 2 << 1 << 0xA0 << pot({"VOX OFF DELAY", "ICS TIE OUTPUT LEVEL", "LIGHTING LEVEL", "ICS TIE INPUT LEVEL"});
    QTest::newRow("2 U86") << 2 << 1 << 0xA2 << pot({"COM1 TX LEVEL", "COM2 TX LEVEL", "USER1 ARTIFICIAL SIDETONE LEVEL", "USER2 ARTIFICIAL SIDETONE LEVEL"});
    QTest::newRow("2 U87") << 2 << 1 << 0xA4 << pot({"COM3 TX LEVEL", "COM4 TX LEVEL", "COM5 TX LEVEL", "COM6 TX LEVEL"});
    QTest::newRow("2 U88") << 2 << 1 << 0xA6 << pot({"COM7 TX LEVEL", "COM8 TX LEVEL", "COM9 TX LEVEL", "COM10 TX LEVEL"});
    QTest::newRow("2 U90") << 2 << 1 << 0xAA << u90;
    QTest::newRow("2 U89") << 2 << 1 << 0xAC << u89;
    QTest::newRow("2 U85 bus 0") << 2 << 0 << 0xA0 << none;
    QTest::newRow("3 U22") << 3 << 1 << 0xA8 << pot({"USER1 MUSIC MUTE DEPTH", "USER2 MUSIC MUTE DEPTH", "USER1 MUSIC LEVEL", "USER2 MUSIC LEVEL"});
    QTest::newRow("3 U68") << 3 << 1 << 0xAE << u68;
    QTest::newRow("4 U6") << 4 << 0 << 0xA2 << pot({"COM1 RX LEVEL", "COM2 RX LEVEL", "COM3 RX LEVEL", "COM4 RX LEVEL"});
    QTest::newRow("4 U7") << 4 << 0 << 0xA4 << pot({"COM5 RX LEVEL", "COM6 RX LEVEL", "COM7 RX LEVEL", "COM8 RX LEVEL"});
    QTest::newRow("4 U8") << 4 << 0 << 0xA6 << pot({"COM9 RX LEVEL", "COM10 RX LEVEL", "NAV1 RX LEVEL", "NAV2 RX LEVEL"});
    QTest::newRow("4 U9") << 4 << 0 << 0xA8 << pot({"NAV3 RX LEVEL", "NAV4 RX LEVEL", "USER1 DIR RX LEVEL", "USER2 DIR RX LEVEL"});
    QTest::newRow("4 U10") << 4 << 0 << 0xAE << pot({"DIR1 RX LEVEL", "DIR2 RX LEVEL", "DIR3 RX LEVEL", "DIR4 RX LEVEL"});
    // Pins 3 and 4 carry labels here, where version 1 has "N/C".
    QTest::newRow("51 U55") << 51 << 0 << 0xA0
                            << QStringList{"600 OHM PHONES SELECT", "8 OHM GAIN SELECT", "MUTE RX ON TX",
                                           "8 OHM PHONES SELECT", "PAX DIRECT ENABLE",
                                           "COM7 ARTIFICIAL SIDETONE ENABLE", "COM8 ARTIFICIAL SIDETONE ENABLE",
                                           "COM9 ARTIFICIAL SIDETONE ENABLE", "COM10 ARTIFICIAL SIDETONE ENABLE", ""};
    // From here on the potentiometer rows have wipers 1 and 3 exchanged against version 1, while 0
    // and 2 stay. U53 has "RX DETECT THRESHOLD" on wiper 1 in version 1 and on wiper 3 here.
    QTest::newRow("51 U53") << 51 << 0 << 0x5A << pot({"USER1 SIDETONE LEVEL", "USER1 CVR LEVEL", "USER1 RX COMPOSITE LEVEL", "RX DETECT THRESHOLD"});
    QTest::newRow("51 U54") << 51 << 0 << 0x5C << pot({"USER2 SIDETONE LEVEL", "USER2 CVR LEVEL", "USER2 RX COMPOSITE LEVEL", "SIDETONE TO RX COMP"});
    QTest::newRow("52 U85") << 52 << 1 << 0x50 << pot({"VOX OFF DELAY", "ICS TIE INPUT LEVEL", "LIGHTING LEVEL", "ICS TIE OUTPUT LEVEL"});
    QTest::newRow("52 U86") << 52 << 1 << 0x52 << pot({"COM1 TX LEVEL", "USER2 ARTIFICIAL SIDETONE LEVEL", "USER1 ARTIFICIAL SIDETONE LEVEL", "COM2 TX LEVEL"});
    QTest::newRow("52 U87") << 52 << 1 << 0x54 << pot({"COM3 TX LEVEL", "COM6 TX LEVEL", "COM5 TX LEVEL", "COM4 TX LEVEL"});
    QTest::newRow("52 U88") << 52 << 1 << 0x56 << pot({"COM7 TX LEVEL", "COM10 TX LEVEL", "COM9 TX LEVEL", "COM8 TX LEVEL"});
    QTest::newRow("52 U90") << 52 << 1 << 0xAA << u90;
    QTest::newRow("52 U89") << 52 << 1 << 0xAC << u89;
    QTest::newRow("53 U22") << 53 << 1 << 0x58 << pot({"USER1 MUSIC MUTE DEPTH", "USER2 MUSIC LEVEL", "USER1 MUSIC LEVEL", "USER2 MUSIC MUTE DEPTH"});
    QTest::newRow("53 U68") << 53 << 1 << 0xAE << u68;
    // Address 52h is also in use on bus 1, for U86 of board 52, so here too a label depends on the
    // bus.
    QTest::newRow("54 U6") << 54 << 0 << 0x52 << pot({"COM1 RX LEVEL", "COM4 RX LEVEL", "COM3 RX LEVEL", "COM2 RX LEVEL"});
    QTest::newRow("54 U7") << 54 << 0 << 0x54 << pot({"COM5 RX LEVEL", "COM8 RX LEVEL", "COM7 RX LEVEL", "COM6 RX LEVEL"});
    QTest::newRow("54 U8") << 54 << 0 << 0x56 << pot({"COM9 RX LEVEL", "NAV2 RX LEVEL", "NAV1 RX LEVEL", "COM10 RX LEVEL"});
    QTest::newRow("54 U9") << 54 << 0 << 0x58 << pot({"NAV3 RX LEVEL", "USER2 DIR RX LEVEL", "USER1 DIR RX LEVEL", "NAV4 RX LEVEL"});
    QTest::newRow("54 U10") << 54 << 0 << 0x5E << pot({"DIR1 RX LEVEL", "DIR4 RX LEVEL", "DIR3 RX LEVEL", "DIR2 RX LEVEL"});
}

// Asked of the board and of the interface that holds it; the field type plays no part there.
void tst_Vrx2001Boards::schematicLabels()
{
    QFETCH(int, board);
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(QStringList, labels);
    const auto subassembly = vrx2001Board(board);
    QVERIFY(subassembly);
    // The interface has to be of the board's own version, as the two place their potentiometers at
    // different addresses.
    auto product = vrx2001BoardsInterface(board > 50 ? 2 : 1);
    // The interface answers for whichever board holds the device, so it is asked only when that is
    // the board under test. For the row "1 U55 bus 1" it would find U85 and return a transmit
    // label where the row expects none. The boards are compared by name because the product has
    // its own objects, and the first condition guards against a null device.
    const bool onThisBoard = product->device(bus, address)
                             && product->deviceSubassembly(product->device(bus, address))->name() == subassembly->name();
    // The loop starts one below the first place and ends one past the last pin of an expander, so
    // both edges are covered.
    for (int index = -1; index < labels.size(); ++index) {
        // Index -1 has no entry in the list and takes the board's answer for places out of range:
        // "N/C" for U89, an empty string for the rest.
        const QString expected = index < 0 ? (labels.last() == QLatin1String("N/C") ? labels.last() : QString())
                                           : labels.at(index);
        // The board must give the same label for all three field types.
        for (Corvane::FieldTypes type : {Corvane::FieldDcpLevel, Corvane::FieldIoPin, Corvane::FieldEeprom})
            QCOMPARE(subassembly->schematicLabel(bus, address, index, type), expected);
        // Only the pin type is used here, because the interface, unlike the board, returns nothing
        // for an EEPROM field.
        if (onThisBoard)
            QCOMPARE(product->schematicLabel(bus, address, index, Corvane::FieldIoPin), expected);
    }
}

// The last check asks for a place that has a label on the board itself, "USER1 RESET INPUT ENABLE"
// for pin 0 of U68, so the empty answer must come from the interface looking at the field type.
void tst_Vrx2001Boards::schematicLabels_otherBoardsDevicesAndEeprom()
{
    // The transmit board knows nothing of the receive board's expander.
    QCOMPARE(Vrx2_2Subassembly().schematicLabel(0, 0xA0, 0, Corvane::FieldIoPin), QString());
    QCOMPARE(Vrx2_52Subassembly().schematicLabel(0, 0xA0, 0, Corvane::FieldIoPin), QString());
    // The same net on other wipers of the two versions.
    Vrx2001DevicesInterface first;
    Vrx2001Interfacev2 second;
    // The address and the wiper both change between the versions: AAh, wiper 1 in the first and
    // 5Ah, wiper 3 in the second.
    QCOMPARE(first.schematicLabel(0, 0xAA, 1, Corvane::FieldDcpLevel), QStringLiteral("RX DETECT THRESHOLD"));
    QCOMPARE(second.schematicLabel(0, 0x5A, 3, Corvane::FieldDcpLevel), QStringLiteral("RX DETECT THRESHOLD"));
    // An expander byte used as EEPROM has no label.
    QCOMPARE(second.schematicLabel(1, 0xAE, 0, Corvane::FieldEeprom), QString());
}

// The class is declared in a source file, so its moc output has to be included in this file, after
// the class definition.
CORVANE_TEST_MAIN(tst_Vrx2001Boards)
#include "tst_vrx2001boards.moc"
