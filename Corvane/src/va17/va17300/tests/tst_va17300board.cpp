/*
 * Checks the VA17-300's board description and its two-bus traffic in two ways. The first cases
 * build a Va17300Interface or a single subassembly on the stack and compare its devices, labels
 * and command bytes with fixed tables. The simulated case connects a product to a BoardSimLink,
 * plants marker bytes in the chips, runs the product's own read commands and looks for the markers
 * in the devices' received data. Several addresses occur on both buses, so the tests follow a chip
 * by bus and address together. The link and product of the simulated case are members that
 * cleanup() releases in a set order.
 */
#ifndef Q_MOC_RUN
#include "boardsimlink.h"
#include "device.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "sc18im700.h"
#include "testmain.h"
#include "va17300interface.h"
#include "va17_001subassembly.h"
#include "va17_1subassembly.h"
#include "va17_2subassembly.h"

#include <memory>
#endif

namespace {

// Both data rows of the simulated case use this port; they run one after the other, and cleanup()
// drops the link in between.
constexpr int Va17300BoardSimPort = 7;

const QByteArray va17300SelectBus0 = QByteArray::fromHex("4F0F50");
const QByteArray va17300SelectBus1 = QByteArray::fromHex("4F1F50");

// Joins the directory macro and the file name as adjacent literals at compile time, so the build
// must define the macro as a quoted string.
QString va17300BoardImage()
{
    return QStringLiteral(VA17300_IMAGE_DIR "/va17-300.json");
}

// One device as "reference type bus.address".
QString va17300Device(const Device *device)
{
    // The address is padded to two lower-case hex digits, so bus 0 with address 0xA0 ends in
    // "0.a0". The expected lists in devicesAndBoards() rely on that spelling.
    return QStringLiteral("%1 %2 %3.%4")
        .arg(device->name(), device->deviceName())
        .arg(device->busNumber())
        .arg(device->busAddress(), 2, 16, QLatin1Char('0'));
}

// The bus a command switches to; -1 for any other command.
int va17300SelectedBus(const DeviceCommand *command)
{
    // The whole byte string must match: a select joined with further bytes in one command would
    // count as no select.
    if (command->bytes() == va17300SelectBus0)
        return 0;
    if (command->bytes() == va17300SelectBus1)
        return 1;
    return -1;
}

} // namespace

// The VA17-300's two boards and its two-bus interface, alone and against the simulated product
// through the program's link.
class tst_Va17300Board : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and after each data row, also when the test
    // failed.
    void cleanup();

    void devicesAndBoards();
    void labels_data();
    void labels();
    void firstBoard_keepsTheMessageGeneratorLabels();
    void selectBusCommand_data();
    void selectBusCommand();
    void readList_setsUpTheBridgeThenEachDeviceOnItsBus();
    void busProof_everyOutputPinOfTheSelect_data();
    void busProof_everyOutputPinOfTheSelect();
    void sim_readFillsEveryDeviceOnBothBuses_data();
    void sim_readFillsEveryDeviceOnBothBuses();

private:
    // Set by the simulated case and null in the others, where the reset() calls in cleanup() do
    // nothing.
    std::unique_ptr<BoardSimLink> m_link;
    std::unique_ptr<Va17300Interface> m_product;
};

void tst_Va17300Board::cleanup()
{
    // The link was started with a raw pointer to the product, so it goes first. Plain member
    // destruction would take them the other way round, since m_product is declared last.
    m_link.reset();
    m_product.reset();
}

void tst_Va17300Board::devicesAndBoards()
{
    // No link is started here: the devices and boards must be there from construction.
    Va17300Interface product;
    QVERIFY(product.busSelect());
    QStringList devices;
    for (const Device *device : product.devices())
        devices << va17300Device(device);
    const QString expander = Device::deviceName(Device::TypeDS4520);
    const QString x95840 = Device::deviceName(Device::TypeX95840);
    const QString ad5144a = Device::deviceName(Device::TypeAD5144A);
    const QStringList boardOrder{"U16 " + expander + " 0.a0",    "U13:5 " + x95840 + " 0.a2",
                                 "U14:5 " + x95840 + " 0.a4",   "U15:5 " + x95840 + " 0.a6",
                                 "U56 " + expander + " 0.a8",    "U57 " + expander + " 0.aa",
                                 "U58 " + expander + " 0.ac",    "U59 " + expander + " 0.ae",
                                 "U64:5 " + ad5144a + " 0.50",  "U65:5 " + ad5144a + " 0.56",
                                 "U60 " + expander + " 1.a8",    "U61 " + expander + " 1.aa",
                                 "U62 " + expander + " 1.ac",    "U63 " + expander + " 1.ae"};
    // Flattened over the boards in their order, so a device listed by both boards, or by neither,
    // changes the list.
    QStringList onBoards;
    for (const Subassembly *board : product.subassemblies()) {
        for (const Device *device : board->devices())
            onBoards << va17300Device(device);
    }
    // The next check rearranges this list: entry 0, then 8 and 9 (0x50 and 0x56), then 1 to 7
    // (0xA2 to 0xAE on bus 0), then 10 to 13 on bus 1. That makes 1 + 2 + 7 + 4 = 14 devices.
    QCOMPARE(onBoards, boardOrder);
    // The interface's list: the header's expander first, then the others by bus and address.
    QCOMPARE(devices, (QStringList{boardOrder.at(0), boardOrder.at(8), boardOrder.at(9)} + boardOrder.mid(1, 7)
                       + boardOrder.mid(10)));
    QVERIFY(product.busController());
    QCOMPARE(product.busController()->name(), QStringLiteral("U12"));
    const QList<Subassembly *> boards = product.subassemblies();
    QCOMPARE(boards.size(), 2);
    // The casts fix the class behind each index, which the names compared below would not show.
    QVERIFY(dynamic_cast<Va17_1Subassembly *>(boards.at(0)));
    QVERIFY(dynamic_cast<Va17_2Subassembly *>(boards.at(1)));
    QCOMPARE(boards.at(0)->name(), QStringLiteral("VA17-1 Aural Message Generator Subassembly Rev A"));
    QCOMPARE(boards.at(1)->name(), QStringLiteral("VA17-2 Analog Input Subassembly Rev A"));
    // As the QObject parent, the product deletes the boards with itself; nobody else may delete
    // them.
    QCOMPARE(boards.at(0)->parent(), &product);
    QCOMPARE(boards.at(1)->parent(), &product);
    QVERIFY(!boards.at(1)->busController());
    // The relays are found by their place.
    QCOMPARE(product.device(0, 0xA8)->name(), QStringLiteral("U56"));
    // The address alone is ambiguous: 0xA8 is U56 on bus 0 and U60 on bus 1.
    QCOMPARE(product.device(1, 0xA8)->name(), QStringLiteral("U60"));
}

// Each row lists ten labels though a DS4520 has nine pins and an AD5144A four wipers, so the
// indexes past a chip's end are checked to give an empty text too.
void tst_Va17300Board::labels_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("labels"); // pins or wipers 0 to 9
    const QString none;
    // Message 2 comes before message 1 on these wipers, in the order of the model's rows 79 to 82.
    QTest::newRow("0:50") << 0 << 0x50
                          << QStringList{"Message 2 Thermocouple Trigger Level", "Message 1 Thermocouple Trigger Level",
                                         "Message 2 0-100mVdc Pressure Trigger Level",
                                         "Message 1 0-5Vdc Pressure Trigger Level", none, none, none, none, none, none};
    // "Not Used" is a real label of an existing wiper, unlike the empty texts from index 4 on,
    // where the chip has no wiper.
    QTest::newRow("0:56") << 0 << 0x56
                          << QStringList{"Message 3 0-100mVdc Pressure Trigger Level", "Not Used",
                                         "Message 3 0-5Vdc Pressure Trigger Level", "Not Used", none, none, none, none,
                                         none, none};
    // Three pins a message, so message m starts at pin 3 * (m - 1): pin 4 is message 2's analog
    // trigger, pin 8 message 3's gain.
    QTest::newRow("0:A8") << 0 << 0xA8
                          << QStringList{"MESSAGE 1 TRIGGER DIGITAL", "MESSAGE 1 TRIGGER ANALOG", "MESSAGE 1 TYPE 1 GAIN=10",
                                         "MESSAGE 2 TRIGGER DIGITAL", "MESSAGE 2 TRIGGER ANALOG", "MESSAGE 2 TYPE 1 GAIN=10",
                                         "MESSAGE 3 TRIGGER DIGITAL", "MESSAGE 3 TRIGGER ANALOG", "MESSAGE 3 TYPE 1 GAIN=10",
                                         none};
    QTest::newRow("0:AA") << 0 << 0xAA
                          << QStringList{"MESSAGE 1 ANALOG TYPE 1", "MESSAGE 1 ANALOG TYPE 2", "MESSAGE 1 ANALOG TYPE 3",
                                         "MESSAGE 2 ANALOG TYPE 1", "MESSAGE 2 ANALOG TYPE 2", "MESSAGE 2 ANALOG TYPE 3",
                                         "MESSAGE 3 ANALOG TYPE 1", "MESSAGE 3 ANALOG TYPE 2", "MESSAGE 3 ANALOG TYPE 3",
                                         none};
    // A tachometer preset spans two expanders: bits 0 to 7 here, bits 8 to 15 on the next address,
    // whose ninth pin carries COUNT/PERIOD. The ninth pin here is labelled "N/C".
    QTest::newRow("0:AC") << 0 << 0xAC
                          << QStringList{"TACH 1 Bit 0", "TACH 1 Bit 1", "TACH 1 Bit 2", "TACH 1 Bit 3", "TACH 1 Bit 4",
                                         "TACH 1 Bit 5", "TACH 1 Bit 6", "TACH 1 Bit 7", "N/C", none};
    QTest::newRow("0:AE") << 0 << 0xAE
                          << QStringList{"TACH 1 Bit 8", "TACH 1 Bit 9", "TACH 1 Bit 10", "TACH 1 Bit 11", "TACH 1 Bit 12",
                                         "TACH 1 Bit 13", "TACH 1 Bit 14", "TACH 1 Bit 15", "TACH 1 COUNT/PERIOD", none};
    // The same address as the message trigger expander of bus 0, so a lookup that ignored the bus
    // would give the wrong texts.
    QTest::newRow("1:A8") << 1 << 0xA8
                          << QStringList{"TACH 2 Bit 0", "TACH 2 Bit 1", "TACH 2 Bit 2", "TACH 2 Bit 3", "TACH 2 Bit 4",
                                         "TACH 2 Bit 5", "TACH 2 Bit 6", "TACH 2 Bit 7", "N/C", none};
    QTest::newRow("1:AA") << 1 << 0xAA
                          << QStringList{"TACH 2 Bit 8", "TACH 2 Bit 9", "TACH 2 Bit 10", "TACH 2 Bit 11", "TACH 2 Bit 12",
                                         "TACH 2 Bit 13", "TACH 2 Bit 14", "TACH 2 Bit 15", "TACH 2 COUNT/PERIOD", none};
    QTest::newRow("1:AC") << 1 << 0xAC
                          << QStringList{"TACH 3 Bit 0", "TACH 3 Bit 1", "TACH 3 Bit 2", "TACH 3 Bit 3", "TACH 3 Bit 4",
                                         "TACH 3 Bit 5", "TACH 3 Bit 6", "TACH 3 Bit 7", "N/C", none};
    QTest::newRow("1:AE") << 1 << 0xAE
                          << QStringList{"TACH 3 Bit 8", "TACH 3 Bit 9", "TACH 3 Bit 10", "TACH 3 Bit 11", "TACH 3 Bit 12",
                                         "TACH 3 Bit 13", "TACH 3 Bit 14", "TACH 3 Bit 15", "TACH 3 COUNT/PERIOD", none};
    const QStringList empty{none, none, none, none, none, none, none, none, none, none};
    // No chip of this board there, on either bus.
    QTest::newRow("1:50") << 1 << 0x50 << empty;
    QTest::newRow("1:56") << 1 << 0x56 << empty;
    // Bus 0 does have chips at 0xA0 and 0xA2, but they belong to the first board, and this board
    // must not answer for them.
    QTest::newRow("0:A0") << 0 << 0xA0 << empty;
    QTest::newRow("0:A2") << 0 << 0xA2 << empty;
    QTest::newRow("1:A0") << 1 << 0xA0 << empty;
}

// The second board's labels, whatever field type is asked, and through the interface.
void tst_Va17300Board::labels()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(QStringList, labels);
    Va17_2Subassembly board;
    // The field type must not influence the text, so the same list is expected three times.
    for (const Corvane::FieldTypes type : {Corvane::FieldIoPin, Corvane::FieldDcpLevel, Corvane::FieldIoPort}) {
        QStringList found;
        for (int index = 0; index < labels.size(); ++index)
            found << board.schematicLabel(bus, address, index, type);
        QCOMPARE(found, labels);
    }
    // An index below the first pin gives an empty text, as one past the last does.
    QCOMPARE(board.schematicLabel(bus, address, -1, Corvane::FieldIoPin), QString());
    // Through the interface the first board answers for these addresses on bus 0: 0xA2 has "Alert3
    // Keys Active Level" at index 3 where this row expects nothing. The test goes by address
    // alone, so the 1:A0 row stops here as well.
    if (address == 0xA0 || address == 0xA2)
        return;
    Va17300Interface product;
    // Index 3 stands for the rest. For the rows 1:50 and 1:56 it also shows that the interface
    // finds nothing on the other bus.
    QCOMPARE(product.schematicLabel(bus, address, 3, Corvane::FieldIoPin), labels.at(3));
}

void tst_Va17300Board::firstBoard_keepsTheMessageGeneratorLabels()
{
    Va17_1Subassembly board;
    Va17_001Subassembly messageGenerator;
    // The loop below walks the message generator's devices; equal counts keep an extra device on
    // this board from going unnoticed.
    QCOMPARE(board.devices().size(), messageGenerator.devices().size());
    for (const Device *device : messageGenerator.devices()) {
        for (int index = 0; index < 10; ++index) {
            QCOMPARE(board.schematicLabel(0, device->busAddress(), index, Corvane::FieldIoPin),
                     messageGenerator.schematicLabel(0, device->busAddress(), index, Corvane::FieldIoPin));
        }
    }
    Va17300Interface product;
    // Fixed texts, since the comparison above would also hold if both boards gave empty labels.
    QCOMPARE(product.schematicLabel(0, 0xA0, 6, Corvane::FieldIoPin), QStringLiteral("RX_Audio_Enabled"));
    QCOMPARE(product.schematicLabel(0, 0xA2, 3, Corvane::FieldDcpLevel), QStringLiteral("Alert3 Keys Active Level"));
}

void tst_Va17300Board::selectBusCommand_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("bus 0") << 0 << "Select Bus0" << va17300SelectBus0;
    QTest::newRow("bus 1") << 1 << "Select Bus1" << va17300SelectBus1;
    // An empty name marks a bus for which no command is expected; selectBusCommand() then wants a
    // null pointer.
    QTest::newRow("bus 2") << 2 << QString() << QByteArray();
    QTest::newRow("bus -1") << -1 << QString() << QByteArray();
}

void tst_Va17300Board::selectBusCommand()
{
    QFETCH(int, bus);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    Va17300Interface product;
    // The command comes without a parent, as checked at the end, so the caller owns it and must
    // delete it.
    std::unique_ptr<DeviceCommand> command(product.selectBusCommand(bus));
    if (name.isEmpty()) {
        QVERIFY(!command);
        return;
    }
    QVERIFY(command);
    QCOMPARE(command->name(), name);
    QCOMPARE(command->bytes(), bytes);
    // A select belongs to the bridge and not to a chip, so code that sorts commands by device has
    // to allow for a null device.
    QVERIFY(!command->device());
    QVERIFY(!command->parent());
}

void tst_Va17300Board::busProof_everyOutputPinOfTheSelect_data()
{
    QTest::addColumn<int>("bus");
    // The bridge's GPIO state read back after the transfer.
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("proven");
    // The expected results fit one rule: the state masked with 0x1F equals the select's middle
    // byte. So 0xEF & 0x1F = 0x0F proves bus 0, while 0x0E does not.
    QTest::newRow("bus 0 as written") << 0 << QByteArray::fromHex("0F") << true;
    // Lines 5-7 are inputs: what they read says nothing of the select.
    QTest::newRow("bus 0, inputs high") << 0 << QByteArray::fromHex("EF") << true;
    QTest::newRow("bus 0, line 0 low") << 0 << QByteArray::fromHex("0E") << false;
    QTest::newRow("bus 0, line 1 low") << 0 << QByteArray::fromHex("0D") << false;
    QTest::newRow("bus 0, line 2 low") << 0 << QByteArray::fromHex("0B") << false;
    QTest::newRow("bus 0, line 3 low") << 0 << QByteArray::fromHex("07") << false;
    QTest::newRow("bus 0, bus 1 selected") << 0 << QByteArray::fromHex("1F") << false;
    QTest::newRow("bus 1 as written") << 1 << QByteArray::fromHex("1F") << true;
    QTest::newRow("bus 1, line 0 low") << 1 << QByteArray::fromHex("1E") << false;
}

// A transfer's bus is proven by every line the select drives (the program-mode and flash select
// lines with the bus switch), not only by the line that tells the buses apart: a select that
// arrived with one of them garbled fails the transfer's proof.
void tst_Va17300Board::busProof_everyOutputPinOfTheSelect()
{
    QFETCH(int, bus);
    QFETCH(QByteArray, state);
    QFETCH(bool, proven);
    Va17300Interface product;
    QCOMPARE(int(product.gpioOutputPins()), 0x1F);
    DeviceCommand write(QStringLiteral("Write"), SC18IM700::writeExternalDeviceCommands(0xA8, QByteArray::fromHex("F200")));
    // The proof needs to know which bus the command is meant for, so the chip is set before
    // proveBuses().
    write.setChip(bus, 0xA8);
    product.proveBuses({&write});
    QVERIFY(write.hasBusProof());
    // Stands for the bridge's reply: the state goes in as received data after the proof was
    // attached, as it would in a real transfer.
    write.setRxData(state);
    QCOMPARE(write.busProven(), proven);
}

// The bridge's ports are set up first (GPIO line 4 an output); then every device's reads are
// led by the switch to its bus, and no device is read on the other bus.
void tst_Va17300Board::readList_setsUpTheBridgeThenEachDeviceOnItsBus()
{
    Va17300Interface product;
    const DeviceCommandList commands = product.readCommands();
    QVERIFY(commands.size() > 1);
    QCOMPARE(commands.first()->name(), QStringLiteral("Configuring GPIO Register."));
    QCOMPARE(commands.first()->bytes(), QByteArray::fromHex("5702FF035650"));

    // The bridge's own registers are on no bus.
    int selected = -1;
    // Devices in the order they are first read, without repeats.
    QList<Device *> read;
    for (const DeviceCommand *command : commands) {
        const int bus = va17300SelectedBus(command);
        if (bus >= 0)
            selected = bus;
        // Skips the selects and the bridge's own commands, which address no chip in the device
        // list.
        if (!command->device() || !product.devices().contains(command->device()))
            continue;
        // Until the first select, selected is -1, so a device command ahead of it fails here too.
        QCOMPARE(command->device()->busNumber(), selected);
        if (!read.contains(command->device()))
            read << command->device();
    }
    // Equal lists mean that no device was left out and that the reads follow the interface's
    // order.
    QCOMPARE(read, product.devices());

    for (Device *device : product.devices()) {
        const DeviceCommandList block = product.readDeviceCommands(device, false);
        QVERIFY2(block.size() > 1, qPrintable(device->name()));
        // A single device's block brings its own select, so it can be run whatever bus was left
        // selected before.
        QCOMPARE(va17300SelectedBus(block.first()), device->busNumber());
        qDeleteAll(block);
    }
    const DeviceCommandList header = product.readHeaderCommands();
    QVERIFY(!header.isEmpty());
    // The header sits in U16 at 0xA0 on bus 0, so reading it alone must select that bus first.
    QCOMPARE(header.first()->bytes(), va17300SelectBus0);
    qDeleteAll(header);
}

void tst_Va17300Board::sim_readFillsEveryDeviceOnBothBuses_data()
{
    QTest::addColumn<int>("delivery");
    // At the line's real pace once.
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("pieces") << int(ProductSim::Pieces);
}

// Each chip marked with bytes of its own, the same addresses on both buses different, so that a
// read on the wrong bus shows.
void tst_Va17300Board::sim_readFillsEveryDeviceOnBothBuses()
{
    QFETCH(int, delivery);
    m_link = std::make_unique<BoardSimLink>();
    m_product = std::make_unique<Va17300Interface>();
    // An empty text means the link is up; otherwise it tells what went wrong.
    const QString failure =
        m_link->start(va17300BoardImage(), Va17300BoardSimPort, ProductSim::Delivery(delivery), 300, m_product.get());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(m_link->model(), QStringLiteral("VA17-300"));
    QCOMPARE(m_link->buildConfiguration(), QStringLiteral("A"));
    ProductSim &sim = m_link->sim();
    for (const Device *device : m_product->devices()) {
        // These chips get no marker, but readMismatch() below still compares them, as it is given
        // the whole device list.
        if (device->type() == Device::TypeX95840)
            continue;
        // The addresses are even and the bus is 0 or 1, so the sum is unique: 0xA8 on bus 0 gives
        // A8, on bus 1 it gives A9.
        const char mark = char(device->busAddress() + device->busNumber());
        // The expanders' EEPROM past the header, or the potentiometer's wipers.
        const int at = device->type() == Device::TypeDS4520 && device->busAddress() == 0xA0 ? 0x40 : 0;
        // At 0xA0 the marker goes to 0x40, which leaves the model name at bytes 0 to 7 intact for
        // the check after the read.
        QVERIFY2(sim.writeMemory(device->busNumber(), device->busAddress(), at, QByteArray(4, mark)),
                 qPrintable(device->name()));
    }
    const DeviceCommandList commands = m_product->readCommands();
    QVERIFY(m_link->run(commands));
    QCOMPARE(m_link->readMismatch(m_product->devices()), QString());
    QCOMPARE(m_product->device(0, 0xA0)->rxData(0, 8), QByteArray("VA17-300"));
    // Had the read of U60 gone out on bus 0, it would hold A8 like U56 and not A9.
    QCOMPARE(m_product->device(0, 0xA8)->rxData(0, 1), QByteArray(1, char(0xA8)));
    QCOMPARE(m_product->device(1, 0xA8)->rxData(0, 1), QByteArray(1, char(0xA9)));
    QCOMPARE(m_product->device(1, 0xAE)->rxData(0, 1), QByteArray(1, char(0xAF)));
    QCOMPARE(m_product->device(0, 0x56)->rxData(0, 1), QByteArray(1, char(0x56)));
}

// The class with Q_OBJECT is declared in this source file, so moc's output has to be included
// after it.
CORVANE_TEST_MAIN(tst_Va17300Board)
#include "tst_va17300board.moc"
