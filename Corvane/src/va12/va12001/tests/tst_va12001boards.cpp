// The VA12-001 boards and its two-bus interface: the chips and labels of its own two boards, the
// device order over all four, bus switching in the command lists and the labels by bus.
#ifndef Q_MOC_RUN
#include "busoutline.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "va12001interface.h"
#include "va12_8subassembly.h"
#include "va12_9subassembly.h"
#include "vrx2_53subassembly.h"

#include <memory>
#endif

namespace {

// "reference type bus.address: label | label ...", every pin of an expander, every wiper of a
// potentiometer.
QString va12001BoardsDevice(const Subassembly &board, const Device *device)
{
    const bool expander = device->type() == Device::TypeDS4520;
    QStringList labels;
    for (int index = 0; index < (expander ? 9 : 4); ++index)
        labels << board.schematicLabel(device->busNumber(), device->busAddress(), index,
                                       expander ? Corvane::FieldIoPin : Corvane::FieldDcpLevel);
    return QStringLiteral("%1 %2 %3: %4")
        .arg(device->name(), device->deviceName(), CorvaneTest::busPlace(device->busNumber(), device->busAddress()),
             labels.join(QLatin1String(" | ")));
}

// The product's chips as "bus.address", in the order of its memory image.
const QStringList Va12001BoardsOrder = {"0.A0", "0.52", "0.54", "0.56", "0.58", "0.5A", "0.5C", "0.5E",
                                        "1.50", "1.52", "1.54", "1.56", "1.58", "1.AA", "1.AC", "1.AE"};

} // namespace

class tst_Va12001Boards : public QObject
{
    Q_OBJECT

private slots:
    void boardDump_data();
    void boardDump();
    void interface_devicesAndBridge();
    void selectBusCommand_data();
    void selectBusCommand();
    void commandLists_selectLeadsEveryDevice();
    void interfaceLabel_data();
    void interfaceLabel();
};

void tst_Va12001Boards::boardDump_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QStringList>("dump");
    QTest::newRow("VA12-8") << 8 << QStringList{
        "VA12-8 Receive Subassembly Rev A",
        "U55 DS4520 0.A0: 600 OHM PHONES SELECT | 8 OHM GAIN SELECT | MUTE RX ON TX | 8 OHM PHONES SELECT | "
        "PAX DIRECT ENABLE | COM7 ARTIFICIAL SIDETONE ENABLE | COM8 ARTIFICIAL SIDETONE ENABLE | "
        "COM9 ARTIFICIAL SIDETONE ENABLE | COM10 ARTIFICIAL SIDETONE ENABLE",
        "U53:5 X9408 0.5A: USER1 SIDETONE LEVEL | USER1 CVR LEVEL | USER1 RX COMPOSITE LEVEL | RX DETECT THRESHOLD",
        "U54:5 X9408 0.5C: USER2 SIDETONE LEVEL | USER2 CVR LEVEL | USER2 RX COMPOSITE LEVEL | SIDETONE TO RX COMP",
    };
    QTest::newRow("VA12-9") << 9 << QStringList{
        "VA12-9 Transmit Subassembly Rev A",
        "U85:5 X9408 1.50: VOX OFF DELAY | ICS TIE INPUT LEVEL | LIGHTING LEVEL | ICS TIE OUTPUT LEVEL",
        "U86:5 X9408 1.52: COM1 TX LEVEL | USER2 ARTIFICIAL SIDETONE LEVEL | USER1 ARTIFICIAL SIDETONE LEVEL | "
        "COM2 TX LEVEL",
        "U87:5 X9408 1.54: COM3 TX LEVEL | COM6 TX LEVEL | COM5 TX LEVEL | COM4 TX LEVEL",
        "U88:5 X9408 1.56: COM7 TX LEVEL | COM10 TX LEVEL | COM9 TX LEVEL | COM8 TX LEVEL",
        "U90 DS4520 1.AA: /ICS GAIN HI | /COM7 DUPLEX | /COM8 DUPLEX | /COM9 DUPLEX | /COM10 DUPLEX | "
        "MUTE ICS ON TX | PAX TO USER1 | /USER1 ISOLATE ENABLE | /USER2 ISOLATE ENABLE",
        "U89 DS4520 1.AC: /EMER CREW LO IMPED | /EMER CREW HI IMPED | CREW HI IMPED | PAX HI IMPED | "
        "MODEL SELECT | N/C | N/C | N/C | N/C",
    };
}

void tst_Va12001Boards::boardDump()
{
    QFETCH(int, board);
    QFETCH(QStringList, dump);
    std::unique_ptr<Subassembly> subassembly;
    if (board == 8)
        subassembly = std::make_unique<Va12_8Subassembly>();
    else
        subassembly = std::make_unique<Va12_9Subassembly>();
    QStringList lines{subassembly->name()};
    for (const Device *device : subassembly->devices())
        lines << va12001BoardsDevice(*subassembly, device);
    QCOMPARE(lines, dump);
    QVERIFY(!subassembly->busController());
}

// The receive board's expander leads although bus 0 has lower addresses: it holds the header.
// The bridge is the VRX2 control board's, none of the devices.
void tst_Va12001Boards::interface_devicesAndBridge()
{
    Va12001Interface product;
    QVERIFY(product.busSelect());
    const QList<Subassembly *> boards = product.subassemblies();
    QStringList names;
    for (const Subassembly *board : boards) {
        names << board->name();
        QCOMPARE(board->parent(), &product);
    }
    QCOMPARE(names, (QStringList{"VA12-8 Receive Subassembly Rev A", "VA12-9 Transmit Subassembly Rev A",
                                 "VRX2-53 Control Subassembly Rev A", "VRX2-54 Volume Subassembly Rev A"}));
    QStringList order;
    QStringList types;
    for (const Device *device : product.devices()) {
        order << CorvaneTest::busPlace(device->busNumber(), device->busAddress());
        types << device->deviceName();
    }
    QCOMPARE(order, Va12001BoardsOrder);
    QCOMPARE(types, (QStringList{"DS4520", "X9408", "X9408", "X9408", "X9408", "X9408", "X9408", "X9408",
                                 "X9408", "X9408", "X9408", "X9408", "X9408", "DS4520", "DS4520", "DS4520"}));
    QCOMPARE(product.devices().first(), boards.first()->devices().first());

    I2CBusController *bridge = product.busController();
    QVERIFY(bridge);
    QCOMPARE(bridge->name(), QStringLiteral("U20"));
    QCOMPARE(bridge->type(), Device::TypeSC18IM700);
    QCOMPARE(bridge, boards.at(2)->busController());
    QVERIFY(qobject_cast<Vrx2_53Subassembly *>(boards.at(2)));
    QVERIFY(!product.devices().contains(bridge));
}

void tst_Va12001Boards::selectBusCommand_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bus 0") << 0 << "Select Bus0" << QByteArray::fromHex("4F0850");
    QTest::newRow("bus 1") << 1 << "Select Bus1" << QByteArray::fromHex("4F0050");
    QTest::newRow("bus 2") << 2 << QString() << QByteArray();
    QTest::newRow("bus -1") << -1 << QString() << QByteArray();
}

void tst_Va12001Boards::selectBusCommand()
{
    QFETCH(int, bus);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    Va12001Interface product;
    std::unique_ptr<DeviceCommand> command(product.selectBusCommand(bus));
    if (name.isEmpty()) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->name(), name);
    QCOMPARE(command->bytes(), bytes);
    QVERIFY(!command->parent());
}

// Every device's block of a read and of a full write starts by selecting its bus; the header
// read selects bus 0. The full write leaves the header pages out, not the header chip.
void tst_Va12001Boards::commandLists_selectLeadsEveryDevice()
{
    Va12001Interface product;
    // The write-only X9408s are not read: no command, no bus switch.
    QCOMPARE(CorvaneTest::busOutline(product.readCommands(), product),
             CorvaneTest::selectEach({"0.A0", "1.AA", "1.AC", "1.AE"}));

    const DeviceCommandList write = product.writeCommands();
    QCOMPARE(CorvaneTest::busOutline(write, product), CorvaneTest::selectEach(Va12001BoardsOrder));
    // "Write Device: bus.address.register (n Bytes)": the header chip's registers written.
    static const QRegularExpression headerPlace(QStringLiteral("^Write Device: 0\\.A0\\.([0-9A-F]+) "));
    int lowest = -1;
    for (const DeviceCommand *command : write) {
        const QRegularExpressionMatch match = headerPlace.match(command->name());
        const int reg = match.hasMatch() ? match.captured(1).toInt(nullptr, 16) : -1;
        if (reg >= 0 && (lowest < 0 || reg < lowest))
            lowest = reg;
    }
    qDeleteAll(write);
    QCOMPARE(lowest, ProductInterface::HeaderPages * 8);

    const DeviceCommandList header = product.readHeaderCommands();
    // The header list's own select, then the one of the chip's block.
    QCOMPARE(CorvaneTest::busOutline(header, product), (QStringList{"Select Bus0", "Select Bus0", "0.A0"}));
    QCOMPARE(header.first()->bytes(), QByteArray::fromHex("4F0850"));
    qDeleteAll(header);
}

void tst_Va12001Boards::interfaceLabel_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    // The same address on both buses: each bus's own board answers.
    QTest::newRow("1:52 pot 0") << 1 << 0x52 << 0 << "COM1 TX LEVEL";
    QTest::newRow("0:52 pot 0, VRX2-54") << 0 << 0x52 << 0 << "COM1 RX LEVEL";
    QTest::newRow("0:5C pot 3") << 0 << 0x5C << 3 << "SIDETONE TO RX COMP";
    QTest::newRow("0:A0 pin 8") << 0 << 0xA0 << 8 << "COM10 ARTIFICIAL SIDETONE ENABLE";
    QTest::newRow("0:A0 pin 9") << 0 << 0xA0 << 9 << "";
    QTest::newRow("1:AC pin 4") << 1 << 0xAC << 4 << "MODEL SELECT";
    QTest::newRow("1:AC pin 8") << 1 << 0xAC << 8 << "N/C";
    QTest::newRow("1:AC pin 9") << 1 << 0xAC << 9 << "";
    QTest::newRow("1:AA pin 8") << 1 << 0xAA << 8 << "/USER2 ISOLATE ENABLE";
    QTest::newRow("1:56 pot 4") << 1 << 0x56 << 4 << "";
    QTest::newRow("1:AE pin 0, VRX2-53") << 1 << 0xAE << 0 << "USER1 RESET INPUT ENABLE";
    // Addresses of one bus's board on the other bus.
    QTest::newRow("0:AA") << 0 << 0xAA << 0 << "";
    QTest::newRow("1:5A") << 1 << 0x5A << 0 << "";
    QTest::newRow("1:A0") << 1 << 0xA0 << 0 << "";
}

// The field type plays no part, except that an EEPROM field has no label.
void tst_Va12001Boards::interfaceLabel()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, index);
    QFETCH(QString, label);
    Va12001Interface product;
    for (Corvane::FieldTypes type : {Corvane::FieldNone, Corvane::FieldDcpLevel, Corvane::FieldIoPin,
                                     Corvane::FieldIoPort})
        QCOMPARE(product.schematicLabel(bus, address, index, type), label);
    QCOMPARE(product.schematicLabel(bus, address, index, Corvane::FieldEeprom), QString());
}

CORVANE_TEST_MAIN(tst_Va12001Boards)
#include "tst_va12001boards.moc"
