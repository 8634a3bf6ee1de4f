/*
 * Qt Test cases that check two versions of the VRX interface, and the four subassemblies behind
 * them, against fixed names, command bytes and labels, and against the VA39 interface of the same
 * version. Tests that run per version take the number from a data row and pass it to a factory, so
 * one test body covers both interfaces. The label tests build subassemblies directly, without an
 * interface around them. No state passes between tests, since each builds its own objects.
 */
#ifndef Q_MOC_RUN
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "va39001interface.h"
#include "va39001interfacev2.h"
#include "vrx001interface.h"
#include "vrx001interfacev2.h"
#include "vrx_1subassembly.h"
#include "vrx_2subassembly.h"
#include "vrx_51subassembly.h"
#include "vrx_52subassembly.h"

#include <memory>
#endif

namespace {

// Any version other than 2 yields the first-generation interface, so a mistyped number in a data
// row would silently test version 1. The caller owns the result.
std::unique_ptr<ProductInterface> makeVrxInterface(int version)
{
    if (version == 2)
        return std::make_unique<Vrx001Interfacev2>();
    return std::make_unique<Vrx001Interface>();
}

std::unique_ptr<ProductInterface> makeVa39Interface(int version)
{
    if (version == 2)
        return std::make_unique<Va39001Interfacev2>();
    return std::make_unique<Va39001Interface>();
}

// Flattens each device to one line so that two products can be compared by value, in order, with a
// readable mismatch. A device on bus 0 at address 0xA0 starts with "0.a0", the address being
// padded to two lower-case hex digits. Both names go into a single arg() call, so a percent
// sequence inside the first is not taken as a placeholder for the second.
QStringList deviceList(const ProductInterface &product)
{
    QStringList devices;
    for (const Device *device : product.devices()) {
        devices << QStringLiteral("%1.%2 %3 %4")
                       .arg(int(device->busNumber()))
                       .arg(int(device->busAddress()), 2, 16, QLatin1Char('0'))
                       .arg(device->deviceName(), device->name());
    }
    return devices;
}

// The two select commands differ only in their middle byte, 0F for bus 0 and 07 for bus 1.
const QByteArray VrxSelectBus0 = QByteArray::fromHex("4F0F50");
const QByteArray VrxSelectBus1 = QByteArray::fromHex("4F0750");

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test
// itself: it fills the rows for the slot of the same name, which then runs once per row.
class tst_Vrx001Boards : public QObject
{
    Q_OBJECT

private slots:
    void boardNames_exact();
    void devices_thoseOfTheVa39Boards_data();
    void devices_thoseOfTheVa39Boards();
    void selectBusCommand_data();
    void selectBusCommand();
    void readList_busSelectLeadsEachDeviceBlock_data();
    void readList_busSelectLeadsEachDeviceBlock();
    void secondGenerationLabels_data();
    void secondGenerationLabels();
    void firstGenerationLabels_empty();
};

void tst_Vrx001Boards::boardNames_exact()
{
    QStringList names;
    for (int version : {1, 2}) {
        auto product = makeVrxInterface(version);
        for (const Subassembly *board : product->subassemblies())
            names << board->name();
    }
    // The comparison is exact, so order and spacing count, including the space that ends the last
    // name. Version 1 supplies the first two names and version 2 the last two.
    QCOMPARE(names, QStringList({"VRX-1 Receive Subassembly Rev B", "VRX-2 Transmit Subassembly Rev A",
                                 "VRX-51 Receive Subassembly Rev A", "VRX-52 Transmit Subassembly Rev A "}));
}

void tst_Vrx001Boards::devices_thoseOfTheVa39Boards_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("v1") << 1;
    QTest::newRow("v2") << 2;
}

// The boards are the VA39 boards: the same chips in the same order, the same bridge.
void tst_Vrx001Boards::devices_thoseOfTheVa39Boards()
{
    QFETCH(int, version);
    auto product = makeVrxInterface(version);
    auto base = makeVa39Interface(version);
    QCOMPARE(deviceList(*product), deviceList(*base));
    // The fixed count catches a device lost from both products at once, which the list comparison
    // above would let through.
    QCOMPARE(product->devices().size(), 11);
    QVERIFY(product->busSelect());
    // QVERIFY returns from the test on failure, so the next line never dereferences a null
    // controller.
    QVERIFY(product->busController());
    QCOMPARE(product->busController()->name(), QStringLiteral("U17"));
}

void tst_Vrx001Boards::selectBusCommand_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bus");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("bytes");
    for (int version : {1, 2}) {
        const QByteArray v = QByteArray("v") + QByteArray::number(version);
        QTest::newRow((v + " bus 0").constData()) << version << 0 << "Select Bus0" << VrxSelectBus0;
        QTest::newRow((v + " bus 1").constData()) << version << 1 << "Select Bus1" << VrxSelectBus1;
        // An empty label marks a row where no command is expected. Buses 2 and -1 lie just outside
        // the valid range of 0 to 1.
        QTest::newRow((v + " bus 2").constData()) << version << 2 << QString() << QByteArray();
        QTest::newRow((v + " bus -1").constData()) << version << -1 << QString() << QByteArray();
    }
}

void tst_Vrx001Boards::selectBusCommand()
{
    QFETCH(int, version);
    QFETCH(int, bus);
    QFETCH(QString, label);
    QFETCH(QByteArray, bytes);
    auto product = makeVrxInterface(version);
    std::unique_ptr<DeviceCommand> command(product->selectBusCommand(bus));
    if (label.isEmpty()) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->name(), label);
    QCOMPARE(command->bytes(), bytes);
    // Without a parent, the caller is the sole owner, as the unique_ptr above assumes.
    QVERIFY(!command->parent());
}

void tst_Vrx001Boards::readList_busSelectLeadsEachDeviceBlock_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("v1") << 1;
    QTest::newRow("v2") << 2;
}

void tst_Vrx001Boards::readList_busSelectLeadsEachDeviceBlock()
{
    QFETCH(int, version);
    auto product = makeVrxInterface(version);
    const DeviceCommandList commands = product->readCommands();
    QVERIFY(!commands.isEmpty());

    // Collects one entry per run of commands for the same device. Commands with no device, or with
    // the bus controller as device, are skipped and do not end a run: A, A, select, A gives one
    // entry, while A, B, A gives three.
    QList<Device *> blocks;
    for (int i = 0; i < commands.size(); ++i) {
        Device *device = commands.at(i)->device();
        if (!device || device == product->busController())
            continue;
        if (!blocks.isEmpty() && blocks.last() == device)
            continue;
        blocks.append(device);
        // A block at index 0 would have no command before it, and at(i - 1) would be out of range.
        QVERIFY2(i > 0, qPrintable(device->name()));
        const DeviceCommand *select = commands.at(i - 1);
        QCOMPARE(select->name(), QStringLiteral("Select Bus%1").arg(int(device->busNumber())));
        QCOMPARE(select->bytes(), device->busNumber() == 0 ? VrxSelectBus0 : VrxSelectBus1);
    }
    // Equality with this list means that every device with pages to read has exactly one block, in
    // device order, and that no other device has one.
    QList<Device *> readable;
    for (Device *device : product->devices()) {
        if (device->readPages() > 0)
            readable.append(device);
    }
    QCOMPARE(blocks, readable);
}

void tst_Vrx001Boards::secondGenerationLabels_data()
{
    // The address alone does not identify a chip: 0x52 is U11 on board 51 and U42 on board 52,
    // with different labels.
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("labels");
    // Wipers 0-3 of each potentiometer, pins 0-9 of each I/O expander; the places the
    // remote controller does not wire otherwise keep the VA39 label.
    QTest::newRow("51 U11") << 51 << 0x52
                            << QStringList{"COM1 RX LEVEL", "COM 4 RX LEVEL", "COM 3 RX LEVEL", "COM2 RX LEVEL", ""};
    QTest::newRow("51 U12") << 51 << 0x54
                            << QStringList{"COM 5 RX LEVEL", "COM 6 RX LEVEL", "NAV2 RX LEVEL", "NAV1 RX LEVEL", ""};
    QTest::newRow("51 U13") << 51 << 0x56
                            << QStringList{"NAV 3 RX LEVEL", "DIRECT AUDIO 1 LEVEL", "NAV 5 RX LEVEL", "NAV 4 RX LEVEL", ""};
    QTest::newRow("51 U10") << 51 << 0x58
                            << QStringList{"SIDETONE LEVEL", "CVR LEVEL", "RX COMPOSITE LEVEL", "RX DETECT THRESHOLD", ""};
    QTest::newRow("51 U2") << 51 << 0xA0
                           << QStringList{"Mute RX on TX", "RESET INPUT ENABLE", "RESET TIMER ENABLE",
                                          "COM1 & NAV1 EMER SELECT", "RX Comp Select", "REAR MUSIC SWITCH ENABLE",
                                          "COM2 & NAV2 EMER SELECT", "CVR Select Set", "CVR Select Reset", "N/C"};
    QTest::newRow("52 U41") << 52 << 0x50
                            << QStringList{"VOX OFF DELAY", "ICS TIE RETURN LEVEL", "MUSIC MUTE DEPTH", "ICS TIE LEVEL", ""};
    QTest::newRow("52 U42") << 52 << 0x52
                            << QStringList{"COM1 TX LEVEL", "COM4 TX LEVEL", "COM3 TX LEVEL", "COM2 TX LEVEL", ""};
    QTest::newRow("52 U43") << 52 << 0x54
                            << QStringList{"COM5 TX LEVEL", "LIGHTING VOLTAGE", "COM6 AF SIDETONE LEVEL", "COM6 TX LEVEL", ""};
    QTest::newRow("52 U15") << 52 << 0xA8
                            << QStringList{"TRANSMIT TIMEOUT", "COM1 EMER SELECT", "COM2 EMER SELECT", "MUTE ALERT ON TX",
                                           "MUTE ICS ON TX", "COM5 DUPLEX", "N/C", "3rd CREW TX", "4th CREW", "N/C"};
    QTest::newRow("52 U16") << 52 << 0xAA
                            << QStringList{"3rd CREW ICS", "ALERT2 ENABLE", "MFSW2 ENABLE", "CALL ENABLE",
                                           "COM6 PTT ENABLE", "N/C", "N/C", "PAX DROPCORD MODE", "ICS GAIN", "N/C"};
    // An address of the other board's table is not this board's.
    QTest::newRow("52 other board's A0") << 52 << 0xA0 << QStringList{"", "", "", "", "", "", "", "", ""};
}

// The bus number and the field type play no part.
void tst_Vrx001Boards::secondGenerationLabels()
{
    QFETCH(int, board);
    QFETCH(int, address);
    QFETCH(QStringList, labels);
    Vrx_51Subassembly receive;
    Vrx_52Subassembly transmit;
    // The two classes are unrelated pointer types to the conditional operator, so one arm is cast
    // to the base and the other converts to match.
    const Subassembly *subassembly = board == 51 ? static_cast<Subassembly *>(&receive) : &transmit;
    for (int index = 0; index < labels.size(); ++index) {
        for (int bus : {0, 1}) {
            // Each label is checked for two buses and two field types, so a row of 5 labels makes
            // 20 comparisons.
            for (Corvane::FieldTypes type : {Corvane::FieldDcpLevel, Corvane::FieldIoPin})
                QCOMPARE(subassembly->schematicLabel(bus, address, index, type), labels.at(index));
        }
    }
}

void tst_Vrx001Boards::firstGenerationLabels_empty()
{
    Vrx_1Subassembly receive;
    Vrx_2Subassembly transmit;
    for (const Subassembly *board : {static_cast<Subassembly *>(&receive), static_cast<Subassembly *>(&transmit)}) {
        for (const Device *device : board->devices()) {
            // Indexes 0 to 8 are tried on every device of both boards, whatever its kind, using
            // the device's own bus and address.
            for (int index = 0; index < 9; ++index) {
                QCOMPARE(board->schematicLabel(device->busNumber(), device->busAddress(), index, Corvane::FieldIoPin),
                         QString());
            }
        }
    }
}

// The test class is defined in a source file, so the moc output is included at the end, where the
// full class is visible.
CORVANE_TEST_MAIN(tst_Vrx001Boards)
#include "tst_vrx001boards.moc"
