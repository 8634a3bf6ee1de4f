// The control head's board and bus interface without a link: the board, its chips, the read
// list (the base's over the board) and the write lists, which leave the configuration data
// headers in the header EEPROM alone.
#ifndef Q_MOC_RUN
#include "device.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "testmain.h"
#include "vch3001interface.h"
#include "vch3_1subassembly.h"

#include <memory>
#endif

namespace {

constexpr int Vch3001BoardEeprom = 0xA0;
constexpr int Vch3001EepromBytes = 256;

// One line a command: its name and its bytes in hex.
QStringList vch3001Lines(const DeviceCommandList &commands)
{
    QStringList lines;
    for (const DeviceCommand *command : commands)
        lines << command->name() + QLatin1Char(' ') + QString::fromLatin1(command->bytes().toHex(' '));
    return lines;
}

// The first register of each EEPROM write ('S', address, count, register, data..., 'P').
QList<int> vch3001WriteRegisters(const DeviceCommandList &commands)
{
    QList<int> registers;
    for (const DeviceCommand *command : commands) {
        const QByteArray bytes = command->bytes();
        if (bytes.size() > 4 && bytes.at(0) == 'S' && quint8(bytes.at(1)) == Vch3001BoardEeprom)
            registers << quint8(bytes.at(3));
    }
    return registers;
}

// Every page of the EEPROM's second half: 8-byte pages from A0h on.
QList<int> vch3001PagesFrom(int first)
{
    QList<int> pages;
    for (int address = first; address < Vch3001EepromBytes; address += 8)
        pages << address;
    return pages;
}

} // namespace

class tst_Vch3001Boards : public QObject
{
    Q_OBJECT

private slots:
    void board_nameBridgeAndEeprom();
    void readList_theBasesOverTheBoard();
    void writeList_fullWrite_beginsAtFirstLegend();
    void writeList_dirtyPages_data();
    void writeList_dirtyPages();
    void writeList_otherDevice_asTheBaseWritesIt();
};

void tst_Vch3001Boards::board_nameBridgeAndEeprom()
{
    Vch3001Interface product;
    QCOMPARE(product.subassemblies().size(), 1);
    auto *board = qobject_cast<Vch3_1Subassembly *>(product.subassemblies().first());
    QVERIFY(board);
    QCOMPARE(board->parent(), &product);
    QCOMPARE(board->name(), QStringLiteral("VCH-1 Power Supply Subassembly Rev A "));
    QVERIFY(product.busController());
    QCOMPARE(product.busController()->name(), QStringLiteral("U18"));
    QCOMPARE(product.devices().size(), 1);
    Device *eeprom = product.devices().first();
    QCOMPARE(eeprom->name(), QStringLiteral("U27"));
    QCOMPARE(eeprom->type(), Device::TypeCAT24AA02);
    QCOMPARE(int(eeprom->busNumber()), 0);
    QCOMPARE(int(eeprom->busAddress()), Vch3001BoardEeprom);
    QVERIFY(board->schematicLabel(0, Vch3001BoardEeprom, 0, Corvane::FieldTypes(0)).isEmpty());
    // One bus: nothing selects it.
    QVERIFY(!product.busSelect());
    std::unique_ptr<DeviceCommand> select(product.selectBusCommand(0));
    QVERIFY(!select);
}

// Bridge set-up, GPIO read, register read, then the pages of the EEPROM at A0h only.
void tst_Vch3001Boards::readList_theBasesOverTheBoard()
{
    Vch3001Interface product;
    ProductInterface base;
    base.addSubassembly(new Vch3_1Subassembly);
    const DeviceCommandList commands = product.readCommands();
    QCOMPARE(vch3001Lines(commands), vch3001Lines(base.readCommands()));
    QVERIFY(commands.size() > 3);
    QCOMPARE(commands.at(0)->bytes(), QByteArray::fromHex("5702FF03FF50"));
    QVERIFY(commands.at(1)->bytes().startsWith('I'));
    QVERIFY(commands.at(2)->bytes().startsWith('R'));
    Device *eeprom = product.devices().first();
    int page = 0;
    for (int i = 3; i < commands.size(); ++i) {
        QCOMPARE(commands.at(i)->device(), eeprom);
        QCOMPARE(int(commands.at(i)->page()), page++);
    }
    QCOMPARE(page, eeprom->readPages());
}

// The base would begin just past the product data header, at 38h, over the configuration
// data headers at 40h and 70h.
void tst_Vch3001Boards::writeList_fullWrite_beginsAtFirstLegend()
{
    Vch3001Interface product;
    const DeviceCommandList writes = product.writeCommands();
    QCOMPARE(vch3001WriteRegisters(writes), vch3001PagesFrom(0xA0));
    QCOMPARE(writes.size(), vch3001PagesFrom(0xA0).size());
    qDeleteAll(writes);

    ProductInterface base;
    base.addSubassembly(new Vch3_1Subassembly);
    const DeviceCommandList baseWrites = base.writeCommands();
    QCOMPARE(vch3001WriteRegisters(baseWrites).value(0), 0x38);
    qDeleteAll(baseWrites);
}

void tst_Vch3001Boards::writeList_dirtyPages_data()
{
    QTest::addColumn<int>("changed");
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("commands header") << 0x48 << QList<int>();
    QTest::newRow("pots header") << 0x90 << QList<int>();
    QTest::newRow("last header byte") << 0x9F << QList<int>();
    QTest::newRow("first legend") << 0xA0 << QList<int>{0xA0};
    QTest::newRow("last legend") << 0xE3 << QList<int>{0xE0};
}

// A field update writes only the changed pages from the first legend on.
void tst_Vch3001Boards::writeList_dirtyPages()
{
    QFETCH(int, changed);
    QFETCH(QList<int>, written);
    Vch3001Interface product;
    Device *eeprom = product.devices().first();
    eeprom->clearRxData();
    eeprom->setTxData(QByteArray(Vch3001EepromBytes, '\0'));
    eeprom->setTxData(quint8(changed), QByteArray(1, '\x5A'));
    const DeviceCommandList writes = product.writeDeviceCommands(eeprom, true);
    QCOMPARE(vch3001WriteRegisters(writes), written);
    qDeleteAll(writes);
}

// Only the header EEPROM keeps the configuration data headers: a chip behind it (as a variant's
// board may add) is written from its first page.
void tst_Vch3001Boards::writeList_otherDevice_asTheBaseWritesIt()
{
    Vch3001Interface product;
    product.addSubassembly(new Vch3_1Subassembly);
    QCOMPARE(product.devices().size(), 2);
    Device *second = product.devices().at(1);
    const DeviceCommandList writes = product.writeDeviceCommands(second, false);
    QCOMPARE(vch3001WriteRegisters(writes), vch3001PagesFrom(0));
    qDeleteAll(writes);
}

CORVANE_TEST_MAIN(tst_Vch3001Boards)
#include "tst_vch3001boards.moc"
