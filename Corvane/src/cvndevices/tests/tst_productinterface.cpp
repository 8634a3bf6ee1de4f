/*
 * Checks how a ProductInterface looks up its devices, joins their images and builds the command
 * lists that read, write, verify and erase them over the serial bridge. The helpers at the top
 * write down the expected traffic by hand, one text line per command, and describe turns the real
 * commands into the same form so that whole lists can be compared. prepareImages sets the transmit
 * bytes that the write helpers expect, so the two must be changed together. Most lists belong to
 * the caller and go through take, which frees them, while the list from readCommands stays with
 * the product and must not be freed.
 */
#ifndef Q_MOC_RUN
#include "ad5144adevice.h"
#include "field.h"
#include "logcapture.h"
#include "standinmodel.h"
#include "testmain.h"
#include "twobusinterface.h"
#include "x9408device.h"

#include <QPointer>
#endif

namespace {

// Picks the product call that commandLists makes for a row. The rows store the value as an int.
enum Operation { FullRead, FullWrite, DirtyWrite, VerifyRead, WriteReadBack, FullWriteReadBack, HeaderRead, HeaderWrite, Erase };

// Pads to two digits, so 5 becomes "05". Frame bytes need this because a single digit would shift
// the digits behind it.
QString hex2(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// Leaves out the padding, as the command names do: address 0 appears as "0" in "Read Device:
// 0.50.0", while its frame holds 00.
QString hexName(int value)
{
    return QString::number(value, 16).toUpper();
}

QString hexBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// One expected command: its name, its bytes (blanks are for reading only) and, for a read,
// the reply size, device and address it fills.
QString cmd(const QString &name, QString bytes, const QString &reply = QString())
{
    // For the GPIO read this gives "Read GPIO Register. = 4950 -> 1 into U17 at C". A command
    // without a reply ends after its bytes, so an unexpected reply also fails the comparison.
    QString text = name + QStringLiteral(" = ") + bytes.remove(QLatin1Char(' ')).toUpper();
    if (!reply.isEmpty())
        text += QStringLiteral(" -> ") + reply;
    return text;
}

// Turns each command into the text form that cmd builds. The order of the tests matters:
// acknowledged transfers, control reads and proof reads print a response size too, so they must be
// picked out before the general case, which would describe them as filling a page of the device.
QStringList describe(const DeviceCommandList &commands)
{
    QStringList lines;
    for (const DeviceCommand *command : commands) {
        // A null entry becomes a visible line instead of a crash, which lets
        // unknownBus_leavesSelectOut check that no such entry gets into a list.
        if (!command) {
            lines << QStringLiteral("(none)");
            continue;
        }
        QString reply;
        if (command->isAcknowledgedTransfer())
            reply = QStringLiteral("%1 status of %2").arg(command->responseBytes()).arg(command->device()->name());
        else if (command->isControlRead())
            reply = QStringLiteral("%1 checking %2 %3 for %4h in %5h")
                        .arg(command->responseBytes())
                        .arg(command->device()->name(), command->controlRegister().name)
                        .arg(QString::number(command->controlRegister().meant, 16).toUpper(),
                             QString::number(command->controlRegister().mask, 16).toUpper());
        else if (command->isProofRead())
            reply = QStringLiteral("%1 proving %2 page %3")
                        .arg(command->responseBytes())
                        .arg(command->device()->name())
                        .arg(command->page());
        else if (command->responseBytes() > 0)
            reply = QStringLiteral("%1 into %2 at %3")
                        .arg(command->responseBytes())
                        .arg(command->device()->name(),
                             hexName(command->device()->readPageAddress(command->page())));
        lines << cmd(command->name(), hexBytes(command->bytes()), reply);
    }
    return lines;
}

// Describes a list the caller owns, and frees it.
QStringList take(const DeviceCommandList &commands)
{
    // The text must be made before the commands are deleted. Do not pass the result of
    // readCommands here, since the product keeps those commands and hands them out again.
    const QStringList lines = describe(commands);
    qDeleteAll(commands);
    return lines;
}

// The bus number is used directly as an index into BusGpioValues, so it must be a bus that the
// test product knows.
QStringList select(int bus)
{
    return {cmd(QStringLiteral("Select Bus %1.").arg(bus), QStringLiteral("4F %1 50").arg(hex2(TestProductInterface::BusGpioValues[bus])))};
}

QStringList bridgeSetup()
{
    return {cmd(QStringLiteral("Configuring GPIO Register."), QStringLiteral("57 02 FF 03 FF 50"))};
}

QStringList bridgeReads()
{
    // The register read names the eleven registers 00h to 0Ah, hence its eleven-byte reply at 0.
    // The GPIO byte goes to Ch, which is why the bridge's receive buffer is 13 bytes long in
    // readCommands_repliesFillTheirPages.
    return {cmd(QStringLiteral("Read GPIO Register."), QStringLiteral("49 50"), QStringLiteral("1 into U17 at C")),
            cmd(QStringLiteral("Read Internal Registers."), QStringLiteral("52 00 01 02 03 04 05 06 07 08 09 0A 50"),
                QStringLiteral("11 into U17 at 0"))};
}

// Register reads of eight-byte pages: a page right after the one read before it is read from
// the chip's address counter, with no pointer write.
QStringList pageReads(int bus, int address, const QString &name, const QList<int> &pageAddresses)
{
    QStringList lines;
    // -1 stands for no page read yet, so the first page is always read with a pointer write.
    int previous = -1;
    for (int page : pageAddresses) {
        // For pages 00h, 08h, 38h and F0h, only 08h follows directly on the page before it and
        // gets the short frame. The others first write the page address to the chip's write
        // address and then read eight bytes from that address with bit 0 set, such as A1h for A0h.
        const QString bytes = previous >= 0 && page == previous + 8
                                  ? QStringLiteral("53 %1 08 50").arg(hex2(address | 1))
                                  : QStringLiteral("53 %1 01 %2 53 %3 08 50").arg(hex2(address), hex2(page), hex2(address | 1));
        lines << cmd(QStringLiteral("Read Device: %1.%2.%3 (8 Bytes)").arg(bus).arg(hexName(address), hexName(page)), bytes,
                     QStringLiteral("8 into %1 at %2").arg(name, hexName(page)));
        previous = page;
    }
    return lines;
}

// Takes page numbers, both ends included, and returns byte addresses: pages(0, 7) gives 00h, 08h
// and so on up to 38h.
QList<int> pages(int first, int last)
{
    QList<int> addresses;
    for (int page = first; page <= last; ++page)
        addresses << page * 8;
    return addresses;
}

// The default is the eight pages from 00h to 38h and then F0h. F0h does not follow on 38h, so it
// needs a pointer write of its own.
QStringList ds4520Reads(const QList<int> &pageAddresses = pages(0, 7) << 0xF0)
{
    return pageReads(0, 0xA0, QStringLiteral("U2"), pageAddresses);
}

// The 32 pages from 00h to F8h cover the 256 bytes without a gap, so by default the first frame
// alone sets the pointer.
QStringList cat24Reads(const QList<int> &pageAddresses = pages(0, 31))
{
    return pageReads(1, 0xA8, QStringLiteral("U3"), pageAddresses);
}

QStringList x95840Read()
{
    // The four wipers come back in one transfer: register 0 is set through address 50h, then 04h
    // bytes are read through 51h.
    return {cmd(QStringLiteral("Read Device: 0.50.0 (4 Bytes)"), QStringLiteral("53 50 01 00 53 51 04 50"), QStringLiteral("4 into U6 at 0"))};
}

QStringList isl22343Read()
{
    // One transfer covers the wipers and the EEPROM bytes, 0Fh or 15 bytes from register 0.
    return {cmd(QStringLiteral("Read Device: 0.58.0 (15 Bytes)"), QStringLiteral("53 58 01 00 53 59 0F 50"), QStringLiteral("15 into U5 at 0"))};
}

// A write's read-back reads each potentiometer's access control register with its pages: the
// X95840's volatile bit clear, the ISL22343's volatile bit clear and its shutdown bit set.
QStringList x95840Control()
{
    // The mask DFh leaves bit 5 out of the comparison, and 0h means that the other seven bits must
    // be clear.
    return {cmd(QStringLiteral("Read Device: 0.50.ACR (1 Bytes)"), QStringLiteral("53 50 01 08 53 51 01 50"),
                QStringLiteral("1 checking U6 ACR for 0h in DFh"))};
}

QStringList isl22343Control()
{
    // The mask C0h looks at bits 7 and 6 alone. The value 40h means bit 7 clear and bit 6 set.
    return {cmd(QStringLiteral("Read Device: 0.58.ACR (1 Bytes)"), QStringLiteral("53 58 01 10 53 59 01 50"),
                QStringLiteral("1 checking U5 ACR for 40h in C0h"))};
}

// This chip is read one wiper per frame. Wiper 2 gives the command bytes 32 03 and a one-byte
// reply for address 2. The wiper number is pasted in as a single hex digit, so it has to stay
// below ten.
QStringList ad5144aReads(const QList<int> &wipers = {0, 1, 2, 3})
{
    QStringList lines;
    for (int wiper : wipers)
        lines << cmd(QStringLiteral("Read Device: 1.58.%1 (1 Bytes)").arg(wiper),
                     QStringLiteral("53 58 02 3%1 03 53 59 01 50").arg(wiper), QStringLiteral("1 into U7 at %1").arg(wiper));
    return lines;
}

// The EEPROM read-back (30h|p, 01h) of each stored AD5144A wiper.
QStringList ad5144aProofs(const QList<int> &wipers = {0, 1, 2, 3})
{
    // Names count from RDAC1 but frames and pages count from 0: wiper 2 is named RDAC3, sends 32
    // 01 and proves page 2. The last command byte, 01 here and 03 in ad5144aReads, tells the two
    // reads apart.
    QStringList lines;
    for (int wiper : wipers)
        lines << cmd(QStringLiteral("Read Device: 1.58.RDAC%1 EEPROM (1 Bytes)").arg(wiper + 1),
                     QStringLiteral("53 58 02 3%1 01 53 59 01 50").arg(wiper), QStringLiteral("1 proving U7 page %1").arg(wiper));
    return lines;
}

// A register write of the given data bytes.
QString writeLine(int bus, int address, int start, const QString &data)
{
    // The count comes from the digits without blanks: "A1 B2" leaves four digits, so two bytes.
    // The length byte in the frame is one higher because it includes the start address. At 1Eh on
    // device A8h that makes 53 A8 03 1E A1 B2 50.
    const int count = QString(data).remove(QLatin1Char(' ')).size() / 2;
    return cmd(QStringLiteral("Write Device: %1.%2.%3 (%4 Bytes)").arg(bus).arg(hexName(address), hexName(start)).arg(count),
               QStringLiteral("53 %1 %2 %3 %4 50").arg(hex2(address), hex2(count + 1), hex2(start), data));
}

// The transmit images the fixture prepares; everything else is zero.
const QByteArray HeaderStart = QByteArray::fromHex("0102030405060708090A0B0C0D0E0F10");

// The map is keyed by page address. A page that is missing from it is expected to be written as
// eight zeros, so callers list just the pages with other data.
QStringList eightByteWrites(int bus, int address, const QList<int> &pageAddresses, const QMap<int, QString> &data)
{
    QStringList lines;
    for (int page : pageAddresses)
        lines << writeLine(bus, address, page, data.value(page, QStringLiteral("00 00 00 00 00 00 00 00")));
    return lines;
}

QStringList ds4520Writes(const QList<int> &pageAddresses, bool erased = false)
{
    // The F0h page stands outside the erased test because it is expected to be written as FF 01 by
    // an erase as well.
    QMap<int, QString> data{{0xF0, QStringLiteral("FF 01 00 00 00 00 00 00")}};
    if (!erased) {
        data.insert(0x00, QStringLiteral("01 02 03 04 05 06 07 08"));
        data.insert(0x08, QStringLiteral("09 0A 0B 0C 0D 0E 0F 10"));
        // Address 3Ah, where prepareImages puts 5Ah, is the third byte of the page at 38h.
        data.insert(0x38, QStringLiteral("00 00 5A 00 00 00 00 00"));
    }
    return eightByteWrites(0, 0xA0, pageAddresses, data);
}

QStringList cat24Writes(const QList<int> &pageAddresses, bool erased = false)
{
    QMap<int, QString> data;
    // The byte C3h at 11h is the second byte of the page at 10h.
    if (!erased)
        data.insert(0x10, QStringLiteral("00 C3 00 00 00 00 00 00"));
    return eightByteWrites(1, 0xA8, pageAddresses, data);
}

// Expects one frame per register. The one equal to changed carries value and the rest carry 0. If
// changed is not in the list, as with x95840Writes({0}), the frames are all zero.
QStringList oneByteWrites(int bus, int address, const QList<int> &registers, int changed, int value)
{
    QStringList lines;
    for (int reg : registers)
        lines << writeLine(bus, address, reg, hex2(reg == changed ? value : 0));
    return lines;
}

QStringList x95840Writes(const QList<int> &wipers = {0, 1, 2, 3}, bool erased = false)
{
    // Wiper 1 carries 40h, as set in prepareImages. An erase writes 0 there too.
    return oneByteWrites(0, 0x50, wipers, 1, erased ? 0 : 0x40);
}

QStringList isl22343Writes(const QList<int> &registers, bool erased = false)
{
    // Register 2 carries 33h. The caller passes registers 0 to 14 for a full write, so the EEPROM
    // bytes are written one by one as well.
    return oneByteWrites(0, 0x58, registers, 2, erased ? 0 : 0x33);
}

// Both ends are included, unlike a half-open range: range(0, 14) gives 15 values. It returns plain
// numbers, where pages returns multiples of eight.
QList<int> range(int first, int last)
{
    QList<int> values;
    for (int value = first; value <= last; ++value)
        values << value;
    return values;
}

// Each wiper takes two commands with the same name, first the value (A0h plus the wiper) and then
// the save (E0h plus the wiper). For wiper 3 the inner transfers are 53 52 02 A3 2A 50 and 53 52
// 01 E3 50. The value must come first, or the save would keep the old one.
QStringList x9408Writes(const QList<int> &wipers = {0, 1, 2, 3}, bool erased = false)
{
    QStringList lines;
    for (int wiper : wipers) {
        const QString name = QStringLiteral("Write Device: 1.52.%1 (1 Bytes)").arg(wiper);
        // Each transfer between a write to the address no device answers and the bridge's status
        // read twice.
        const QString status = QStringLiteral("2 status of U41:5");
        lines << cmd(name,
                     QStringLiteral("53 08 01 00 50 53 52 02 A%1 %2 50 52 0A 0A 50")
                         .arg(wiper)
                         .arg(hex2(wiper == 3 && !erased ? 0x2A : 0)),
                     status)
              << cmd(name, QStringLiteral("53 08 01 00 50 53 52 01 E%1 50 52 0A 0A 50").arg(wiper), status);
    }
    return lines;
}

QStringList ad5144aWrites(const QList<int> &wipers = {0, 1, 2, 3}, bool erased = false)
{
    QStringList lines;
    for (int wiper : wipers) {
        const QString name = QStringLiteral("Write Device: 1.58.%1 (1 Bytes)").arg(wiper);
        // The first frame sets the wiper and the second stores it: wiper 1 gives 11 80 and then 71
        // 01. Just the second one starts a store, which writeCommands_waitOutEveryStore relies on.
        lines << cmd(name, QStringLiteral("53 58 02 1%1 %2 50").arg(wiper).arg(hex2(wiper == 1 && !erased ? 0x80 : 0)))
              << cmd(name, QStringLiteral("53 58 02 7%1 01 50").arg(wiper));
    }
    return lines;
}

// Changes transmit bytes only. The receive images stay zero, so the pages touched here are dirty,
// along with the DS4520's F0h page, which is dirty in a new product already. The write helpers
// above repeat these values.
void prepareImages(ProductInterface &product)
{
    product.device(0, 0xA0)->setTxData(0, HeaderStart);
    product.device(0, 0xA0)->setTxData(0x3A, QByteArray(1, '\x5A'));
    product.device(0, 0x50)->setTxData(1, QByteArray(1, '\x40'));
    product.device(0, 0x58)->setTxData(2, QByteArray(1, '\x33'));
    product.device(1, 0x52)->setTxData(3, QByteArray(1, '\x2A'));
    product.device(1, 0x58)->setTxData(1, QByteArray(1, '\x80'));
    product.device(1, 0xA8)->setTxData(0x11, QByteArray(1, '\xC3'));
}

// Puts at most one select in front of the whole group. An expected list thus shows whether the
// product selects once per device or once per bus.
QStringList withSelect(bool busSelect, int bus, const QStringList &lines)
{
    return busSelect ? select(bus) + lines : lines;
}

} // namespace

class tst_ProductInterface : public QObject
{
    Q_OBJECT

private slots:
    void devices_headerDeviceFirstThenBusOrder();
    void lookups_data();
    void lookups();
    void images_joinedInDeviceOrder();
    void isDirty_anyDeviceDiffers();
    void commandLists_data();
    void commandLists();
    void readCommands_keptAndReused();
    void readCommands_repliesFillTheirPages();
    void writeCommands_newListEachCall();
    void writeCommands_waitOutEveryStore_data();
    void writeCommands_waitOutEveryStore();
    void rangeWrite_neverCrossesAPage_data();
    void rangeWrite_neverCrossesAPage();
    void rangeWrite_ofField();
    void potentiometerFrames_data();
    void potentiometerFrames();
    void verifyRead_cleanDeviceGivesNothing();
    void bridgeCommands_data();
    void bridgeCommands();
    void schematicLabel_data();
    void schematicLabel();
    void replaceSubassembly_destroysOldBoard();
    void unknownBus_leavesSelectOut();
    void noBusController_buildsNoBridgeFrames();
};

// Device A0h on bus 0 comes first although its address is higher than those of U6 and U5. The rest
// are expected by bus and then by rising address, whichever board holds them.
void tst_ProductInterface::devices_headerDeviceFirstThenBusOrder()
{
    TestProductInterface product(false);
    QStringList names;
    for (const Device *device : product.devices())
        names << device->name();
    QCOMPARE(names, QStringList({"U2", "U6", "U5", "U41:5", "U7", "U3"}));
    // The bridge is no device of the list.
    QCOMPARE(product.devices().size(), 6);
}

void tst_ProductInterface::lookups_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("board");
    QTest::newRow("device 0") << 0 << 0xA0 << "U2" << "Main Board";
    QTest::newRow("same address, other bus") << 1 << 0x58 << "U7" << "Main Board";
    QTest::newRow("second board") << 0 << 0x50 << "U6" << "Audio Board";
    // 1A8h cut to eight bits is A8h, so it must find the same device as the plain address.
    QTest::newRow("address compared in 8 bits") << 1 << 0x1A8 << "U3" << "Audio Board";
    QTest::newRow("nothing there") << 1 << 0xA0 << "" << "";
}

void tst_ProductInterface::lookups()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(QString, device);
    QFETCH(QString, board);
    TestProductInterface product(false);
    Device *found = product.device(bus, address);
    QCOMPARE(found ? found->name() : QString(), device);
    // In the "nothing there" row found is null. Passing it on checks that a null device gives no
    // subassembly, and both names then compare as empty.
    Subassembly *holder = product.deviceSubassembly(found);
    QCOMPARE(holder ? holder->name() : QString(), board);
    // The holder may be dereferenced here because the board name compared above is not empty in
    // the rows that find a device.
    if (found)
        QCOMPARE(holder->device(bus, address), found);
}

void tst_ProductInterface::images_joinedInDeviceOrder()
{
    TestProductInterface product(false);
    QVERIFY(product.busController());
    QCOMPARE(product.busController()->name(), QStringLiteral("U17"));
    QCOMPARE(product.deviceSubassembly(product.busController()), product.subassemblies().first());

    product.device(0, 0x50)->setRxData(0, QByteArray::fromHex("11223344"));
    product.device(1, 0xA8)->setTxData(0xFF, QByteArray(1, '\x99'));
    const QByteArray rx = product.rxData();
    const QByteArray tx = product.txData();
    // DS4520 248, X95840 4, ISL22343 15, X9408 4, AD5144A 4, CAT24AA02 256.
    QCOMPARE(rx.size(), 531);
    // U6 is second in device order, so its four bytes start right after the 248 bytes of the
    // DS4520.
    QCOMPARE(rx.mid(248, 4), QByteArray::fromHex("11223344"));
    QCOMPARE(tx.size(), 531);
    // The DS4520 comes first, so its addresses are also offsets in the joined image. FF 01 is
    // there without being set by this test. The last byte of the image is address FFh of U3.
    QCOMPARE(tx.mid(0xF0, 2), QByteArray::fromHex("FF01"));
    QCOMPARE(tx.right(1), QByteArray(1, '\x99'));
}

void tst_ProductInterface::isDirty_anyDeviceDiffers()
{
    TestProductInterface product(false);
    // The expander's pull-ups are to be written from the start.
    QVERIFY(product.isDirty());
    // Making each receive image equal to its transmit image clears the state, so that the single
    // byte set below on one device is all that can make the product dirty again.
    for (Device *device : product.devices())
        device->setRxData(device->txBuffer());
    QVERIFY(!product.isDirty());
    product.device(1, 0x52)->setTxData(2, QByteArray(1, '\x01'));
    QVERIFY(product.isDirty());
}

// Builds each row twice, without and with bus select. A full write leaves out the DS4520's header
// pages 00h to 30h, which the header write covers, while an erase includes them. The X9408 shows
// up in no read list. An erase selects each bus once, whereas reads and writes select per device,
// and the header read is expected to select bus 0 twice.
void tst_ProductInterface::commandLists_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("busSelect");
    QTest::addColumn<QStringList>("expected");

    for (bool busSelect : {false, true}) {
        const QString suffix = busSelect ? QStringLiteral(", bus select") : QString();
        // Returns a pointer because the deduced return type would drop the reference that newRow
        // gives, and QTestData cannot be copied.
        const auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(QLatin1String(name) + suffix));
        };
        *row("full read") << int(FullRead) << busSelect
                          << bridgeSetup() + bridgeReads() + withSelect(busSelect, 0, ds4520Reads())
                                 + withSelect(busSelect, 0, x95840Read()) + withSelect(busSelect, 0, isl22343Read())
                                 + withSelect(busSelect, 1, ad5144aReads()) + withSelect(busSelect, 1, cat24Reads());
        *row("full write") << int(FullWrite) << busSelect
                           << withSelect(busSelect, 0, ds4520Writes({0x38, 0xF0}))
                                  + withSelect(busSelect, 0, x95840Writes())
                                  + withSelect(busSelect, 0, isl22343Writes(range(0, 14)))
                                  + withSelect(busSelect, 1, x9408Writes()) + withSelect(busSelect, 1, ad5144aWrites())
                                  + withSelect(busSelect, 1, cat24Writes(pages(0, 31)));
        *row("dirty write") << int(DirtyWrite) << busSelect
                            << withSelect(busSelect, 0, ds4520Writes({0x38, 0xF0}))
                                   + withSelect(busSelect, 0, x95840Writes({1}))
                                   + withSelect(busSelect, 0, isl22343Writes({2}))
                                   + withSelect(busSelect, 1, x9408Writes({3})) + withSelect(busSelect, 1, ad5144aWrites({1}))
                                   + withSelect(busSelect, 1, cat24Writes({0x10}));
        *row("verify read") << int(VerifyRead) << busSelect
                            << withSelect(busSelect, 0, ds4520Reads({0x00, 0x08, 0x38, 0xF0}))
                                   + withSelect(busSelect, 0, x95840Read()) + withSelect(busSelect, 0, isl22343Read())
                                   + withSelect(busSelect, 1, ad5144aReads({1}))
                                   + withSelect(busSelect, 1, cat24Reads({0x10}));
        // A write's read-back also reads where the potentiometers keep their written wipers.
        *row("write read-back") << int(WriteReadBack) << busSelect
                                << withSelect(busSelect, 0, ds4520Reads({0x00, 0x08, 0x38, 0xF0}))
                                       + withSelect(busSelect, 0, x95840Read() + x95840Control())
                                       + withSelect(busSelect, 0, isl22343Read() + isl22343Control())
                                       + withSelect(busSelect, 1, ad5144aReads({1}) + ad5144aProofs({1}))
                                       + withSelect(busSelect, 1, cat24Reads({0x10}));
        *row("full write read-back") << int(FullWriteReadBack) << busSelect
                                     << withSelect(busSelect, 0, ds4520Reads())
                                            + withSelect(busSelect, 0, x95840Read() + x95840Control())
                                            + withSelect(busSelect, 0, isl22343Read() + isl22343Control())
                                            + withSelect(busSelect, 1, ad5144aReads() + ad5144aProofs())
                                            + withSelect(busSelect, 1, cat24Reads());
        *row("header read") << int(HeaderRead) << busSelect
                            << withSelect(busSelect, 0, withSelect(busSelect, 0, ds4520Reads()));
        *row("header write") << int(HeaderWrite) << busSelect
                             << bridgeSetup() + withSelect(busSelect, 0, ds4520Writes(pages(0, 6)));
        *row("erase") << int(Erase) << busSelect
                      << withSelect(busSelect, 0,
                                    ds4520Writes(pages(0, 7) << 0xF0, true) + x95840Writes({0, 1, 2, 3}, true)
                                        + isl22343Writes(range(0, 14), true))
                             + withSelect(busSelect, 1,
                                          x9408Writes({0, 1, 2, 3}, true) + ad5144aWrites({0, 1, 2, 3}, true)
                                              + cat24Writes(pages(0, 31), true));
    }
}

void tst_ProductInterface::commandLists()
{
    QFETCH(int, operation);
    QFETCH(bool, busSelect);
    QFETCH(QStringList, expected);
    TestProductInterface product(busSelect);
    // Must run before the lists are built, since the dirty-only operations compare the images and
    // the writes carry their bytes.
    prepareImages(product);

    QStringList actual;
    switch (operation) {
    case FullRead:
        // Uses describe and not take, because readCommands keeps its commands for later calls and
        // its product owns them.
        actual = describe(product.readCommands());
        break;
    case FullWrite:
        actual = take(product.writeCommands());
        break;
    case DirtyWrite:
        // The per-device calls are joined in the order of devices(), so the expected rows must
        // list the devices in that same order.
        for (Device *device : product.devices())
            actual += take(product.writeDeviceCommands(device, true));
        break;
    case VerifyRead:
        for (Device *device : product.devices())
            actual += take(product.readDeviceCommands(device, true));
        break;
    case WriteReadBack:
    case FullWriteReadBack:
        // The flag limits the read-back to the pages that differ. A full write is checked in full,
        // so it passes false.
        for (Device *device : product.devices())
            actual += take(product.verifyDeviceCommands(device, operation == WriteReadBack));
        break;
    case HeaderRead:
        actual = take(product.readHeaderCommands());
        break;
    case HeaderWrite:
        // 56 bytes are seven pages of eight, 00h to 30h, which matches pages(0, 6) in the expected
        // row.
        actual = take(product.writeHeaderCommands(56));
        break;
    case Erase:
        actual = take(product.eraseCommands());
        break;
    }
    // Some of these lists run to dozens of lines, so the first differing pair is printed before
    // QCOMPARE fails. QStringList::value returns an empty string past the end, which lets the loop
    // cover lists of different length.
    if (actual != expected) {
        for (int i = 0; i < qMax(actual.size(), expected.size()); ++i) {
            if (actual.value(i) != expected.value(i)) {
                qWarning("first difference at %d:\n  actual   %s\n  expected %s", i,
                         qPrintable(actual.value(i)), qPrintable(expected.value(i)));
                break;
            }
        }
    }
    QCOMPARE(actual, expected);
}

void tst_ProductInterface::writeCommands_waitOutEveryStore_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("storeMs");
    // The potentiometers that store in a frame of their own: the wiper, then its store.
    QTest::addColumn<int>("framesPerStore");
    QTest::newRow("DS4520") << 0 << 0xA0 << 20 << 1;
    QTest::newRow("X95840") << 0 << 0x50 << 20 << 1;
    QTest::newRow("ISL22343") << 0 << 0x58 << 20 << 1;
    QTest::newRow("X9408") << 1 << 0x52 << 10 << 2;
    QTest::newRow("AD5144A") << 1 << 0x58 << 50 << 2;
    QTest::newRow("CAT24AA02") << 1 << 0xA8 << 5 << 1;
}

// Checks the wait and the chip address on each command of a full write and an erase, then on reads
// and on the bridge's own commands. Too short a wait would let the next frame reach a chip that is
// still storing.
void tst_ProductInterface::writeCommands_waitOutEveryStore()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, storeMs);
    QFETCH(int, framesPerStore);
    TestProductInterface product(false);
    Device *device = product.device(bus, address);
    QVERIFY(device);
    QCOMPARE(device->storeTimeMs(), storeMs);
    // Every frame that starts a store carries the chip's store time, and no other frame waits.
    for (const DeviceCommandList &commands : {product.writeDeviceCommands(device, false), product.eraseDeviceCommands(device)}) {
        QVERIFY(!commands.isEmpty());
        // The list must split into whole groups, or the position test below would look for the
        // wait on the wrong frames.
        QCOMPARE(commands.size() % framesPerStore, 0);
        for (int i = 0; i < commands.size(); ++i) {
            // With two frames per store, frame 0 must not wait and frame 1 must wait storeMs, and
            // so on in turn. With one frame per store the remainder is always 0, so each frame
            // must wait.
            QCOMPARE(commands.at(i)->waitAfterMs(), i % framesPerStore == framesPerStore - 1 ? storeMs : 0);
            // The link holds back only what goes to the storing chip: each frame names its chip.
            QCOMPARE(commands.at(i)->chipBus(), bus);
            QCOMPARE(int(commands.at(i)->chipAddress()), address);
        }
        qDeleteAll(commands);
    }
    const DeviceCommandList reads = product.readDeviceCommands(device, false);
    for (const DeviceCommand *read : reads) {
        // A read starts no store, so it must not hold back what follows.
        QCOMPARE(read->waitAfterMs(), 0);
        QCOMPARE(read->chipBus(), bus);
        QCOMPARE(int(read->chipAddress()), address);
    }
    qDeleteAll(reads);
    // The bridge's own commands go to no chip.
    for (const DeviceCommandList &commands : {product.readGpioCommands(), product.readBusMasterInternalRegistersCommands()}) {
        QVERIFY(!commands.isEmpty());
        for (const DeviceCommand *command : commands)
            QCOMPARE(command->chipBus(), -1);
        qDeleteAll(commands);
    }
}

void tst_ProductInterface::readCommands_keptAndReused()
{
    TestProductInterface product(true);
    Device *eeprom = product.device(1, 0xA8);
    eeprom->setRxData(0, QByteArray(4, '\x77'));
    const DeviceCommandList first = product.readCommands();
    // The first call clears the receive image: the four bytes of 77h set just before are gone. The
    // second call further down must not do that.
    QCOMPARE(eeprom->rxBuffer(), QByteArray(256, '\0'));

    // A later call hands out the very same commands and leaves the received bytes alone.
    eeprom->setRxData(0, QByteArray(4, '\x77'));
    const DeviceCommandList second = product.readCommands();
    // This compares pointers, so a second list with equal contents but new commands would fail.
    QCOMPARE(second, first);
    QCOMPARE(eeprom->rxData(0, 4), QByteArray(4, '\x77'));
    // The product is the QObject parent and deletes the commands, so the test must not free them.
    for (DeviceCommand *command : first)
        QCOMPARE(command->parent(), &product);
}

void tst_ProductInterface::readCommands_repliesFillTheirPages()
{
    TestProductInterface product(false);
    // Each reply is the bytes of the image at its place.
    const auto imageByte = [](const Device *device, int address) {
        // Mixing in the bus address and stepping by 7 makes misplaced data visible. For address
        // A8h the first bytes are A9h and A0h. As 7 is odd, the low eight bits do not repeat
        // within 256 addresses, so a reply stored at a wrong page shows up.
        return static_cast<char>(device->busAddress() ^ (address * 7 + 1));
    };
    for (DeviceCommand *command : product.readCommands()) {
        Device *device = command->device();
        // Commands that belong to no device have no image to fill.
        if (!device)
            continue;
        const int address = device->readPageAddress(command->page());
        QByteArray reply;
        for (int i = 0; i < command->responseBytes(); ++i)
            reply.append(imageByte(device, address + i));
        // Hands over the reply as if it had come from the link. Storing it at the right place in
        // the device image is what the loop below checks.
        command->setRxData(reply);
    }
    for (const Device *device : product.devices()) {
        // The X9408 is not part of the read list, so its image got no replies.
        if (device->type() == Device::TypeX9408)
            continue;
        // The DS4520 image has 248 bytes, but the pages read are 00h to 3Fh and F0h to F7h.
        // Checking stops at 40h because the bytes between are not filled.
        const int size = device->type() == Device::TypeDS4520 ? 0x40 : device->memorySize();
        for (int address = 0; address < size; ++address)
            QCOMPARE(device->rxBuffer().at(address), imageByte(device, address));
    }
    QCOMPARE(product.busController()->rxBuffer().size(), 13);
}

void tst_ProductInterface::writeCommands_newListEachCall()
{
    TestProductInterface product(false);
    const DeviceCommandList first = product.writeCommands();
    const DeviceCommandList second = product.writeCommands();
    QCOMPARE(second.size(), first.size());
    // Both lists are still alive here, so a new command cannot have the address of an old one and
    // the pointer comparison is sound.
    QVERIFY(!first.contains(second.first()));
    // The first list is still the caller's to use.
    QCOMPARE(describe(first), describe(second));
    qDeleteAll(first);
    qDeleteAll(second);
}

// Rows give a start and a count, and the expected frames split at multiples of eight. Ten bytes
// from 05h become three up to 07h and seven from 08h. Ten bytes from 0Fh become one, eight and
// one. Four bytes from FCh end exactly at the end of memory.
void tst_ProductInterface::rangeWrite_neverCrossesAPage_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");
    const auto eeprom = [](int start, const char *data) { return writeLine(1, 0xA8, start, QLatin1String(data)); };
    QTest::newRow("inside a page") << 1 << 0xA8 << 0x11 << 3 << QStringList{eeprom(0x11, "C3 00 00")};
    QTest::newRow("one page") << 1 << 0xA8 << 0x00 << 8 << QStringList{eeprom(0x00, "00 00 00 00 00 00 00 00")};
    QTest::newRow("two pages") << 1 << 0xA8 << 0x00 << 16
                               << QStringList{eeprom(0x00, "00 00 00 00 00 00 00 00"), eeprom(0x08, "00 00 00 00 00 00 00 00")};
    QTest::newRow("ten bytes from 05h") << 1 << 0xA8 << 0x05 << 10
                                        << QStringList{eeprom(0x05, "00 00 00"), eeprom(0x08, "00 00 00 00 00 00 00")};
    QTest::newRow("to the page end") << 1 << 0xA8 << 0x0E << 3 << QStringList{eeprom(0x0E, "00 00"), eeprom(0x10, "00")};
    QTest::newRow("last page") << 1 << 0xA8 << 0xFC << 4 << QStringList{eeprom(0xFC, "00 00 00 00")};
    QTest::newRow("across two boundaries") << 1 << 0xA8 << 0x0F << 10
                                           << QStringList{eeprom(0x0F, "00"), eeprom(0x10, "00 C3 00 00 00 00 00 00"), eeprom(0x18, "00")};
    QTest::newRow("header bytes") << 0 << 0xA0 << 0x06 << 4
                                  << QStringList{writeLine(0, 0xA0, 0x06, QStringLiteral("07 08")), writeLine(0, 0xA0, 0x08, QStringLiteral("09 0A"))};
    // For the AD5144A a page is one wiper, so two wipers from 1 give two value-and-store pairs,
    // and not one longer frame.
    QTest::newRow("wipers one by one") << 1 << 0x58 << 0x01 << 2 << ad5144aWrites({1, 2});
}

void tst_ProductInterface::rangeWrite_neverCrossesAPage()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QStringList, expected);
    for (bool busSelect : {false, true}) {
        TestProductInterface product(busSelect);
        prepareImages(product);
        Device *device = product.device(bus, address);
        // With bus select on, one select is expected before the first frame, however many pages
        // the range is split into.
        QCOMPARE(take(product.writeCommands(device, start, count)), withSelect(busSelect, bus, expected));
    }
}

void tst_ProductInterface::rangeWrite_ofField()
{
    TestProductInterface product(false);
    StandInModel model;
    Field field(&model, model.addRow(QStringLiteral("E:1.A8.1E.04"), QByteArray::fromHex("A1B2C3D4")), product.device(1, 0xA8));
    // Has to run before the write, which takes its data from the device image. The four bytes from
    // 1Eh then cross the page boundary at 20h, so two go into each frame.
    field.mapToEmbeddedData();
    QCOMPARE(take(product.writeCommands(&field)),
             QStringList({writeLine(1, 0xA8, 0x1E, QStringLiteral("A1 B2")), writeLine(1, 0xA8, 0x20, QStringLiteral("C3 D4"))}));
    // The header update writes device 0 the same way.
    product.device(0, 0xA0)->setTxData(0, HeaderStart);
    // Header byte i holds i + 1, so the two bytes from 0Ch are 0D 0E.
    QCOMPARE(take(product.updateHeaderCommands(0x0C, 2)), QStringList({writeLine(0, 0xA0, 0x0C, QStringLiteral("0D 0E"))}));
}

void tst_ProductInterface::potentiometerFrames_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("AD5144A read-back of wiper 2") << 1 << 0x58 << true << 2 << QStringList{"53 58 02 32 03 53 59 01 50"};
    QTest::newRow("AD5144A write and store of wiper 2") << 1 << 0x58 << false << 2 << QStringList{"53 58 02 12 9C 50", "53 58 02 72 01 50"};
    QTest::newRow("X9408 write and save of wiper 1")
        << 1 << 0x52 << false << 1
        << QStringList{"53 08 01 00 50 53 52 02 A1 9C 50 52 0A 0A 50", "53 08 01 00 50 53 52 01 E1 50 52 0A 0A 50"};
    QTest::newRow("ISL22343 register read") << 0 << 0x58 << true << 0 << QStringList{"53 58 01 00 53 59 0F 50"};
    QTest::newRow("ISL22343 register write") << 0 << 0x58 << false << 2 << QStringList{"53 58 02 02 9C 50"};
    QTest::newRow("X95840 wiper write") << 0 << 0x50 << false << 3 << QStringList{"53 50 02 03 9C 50"};
}

void tst_ProductInterface::potentiometerFrames()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(bool, read);
    QFETCH(int, page);
    QFETCH(QStringList, frames);
    TestProductInterface product(false);
    Device *device = product.device(bus, address);
    // For these chips the page number is also the address of the wiper's byte, so 9Ch lands where
    // the write of that page takes its data. The read rows do not depend on it.
    device->setTxData(static_cast<quint8>(page), QByteArray(1, '\x9C'));
    const DeviceCommandList commands = read ? product.readDevicePageCommands(device, page)
                                            : product.writeDevicePageCommands(device, page);
    QStringList bytes;
    for (const DeviceCommand *command : commands)
        bytes << hexBytes(command->bytes());
    qDeleteAll(commands);
    // The rows write the frames with blanks for reading, so these must go before the comparison
    // with the plain hex digits.
    for (QString &frame : frames)
        frame.remove(QLatin1Char(' '));
    QCOMPARE(bytes, frames);
}

void tst_ProductInterface::verifyRead_cleanDeviceGivesNothing()
{
    // Bus select is on, so the empty lists also show that no lone select is built for a device
    // with nothing to transfer.
    TestProductInterface product(true);
    for (Device *device : product.devices()) {
        device->setRxData(device->txBuffer());
        QVERIFY(product.readDeviceCommands(device, true).isEmpty());
        QVERIFY(product.writeDeviceCommands(device, true).isEmpty());
        QVERIFY(product.verifyDeviceCommands(device, true).isEmpty());
    }
}

void tst_ProductInterface::bridgeCommands_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("set-up") << 0 << bridgeSetup();
    // The bytes 02 0F passed in by the test appear unchanged between 57 and 50. The set-up row
    // sends a longer list of its own.
    QTest::newRow("configure") << 1 << QStringList{cmd(QStringLiteral("Configuring GPIO Register."), QStringLiteral("57 02 0F 50"))};
    QTest::newRow("GPIO read") << 2 << QStringList(bridgeReads().mid(0, 1));
    QTest::newRow("register read") << 3 << QStringList(bridgeReads().mid(1, 1));
    // The command name shows the value in decimal, 15, and the frame carries it as the byte 0F.
    QTest::newRow("GPIO write") << 4 << QStringList{cmd(QStringLiteral("Write GPIO Register 15."), QStringLiteral("4F 0F 50"))};
}

void tst_ProductInterface::bridgeCommands()
{
    QFETCH(int, which);
    QFETCH(QStringList, expected);
    // Bus select is on, yet no expected list has a select: bridge commands go to the bridge itself
    // and not to a bus.
    TestProductInterface product(true);
    DeviceCommandList commands;
    switch (which) {
    case 0:
        commands = product.initializeMasterBusController();
        break;
    case 1:
        commands = product.configureGpioCommands(QByteArray::fromHex("020F"));
        break;
    case 2:
        commands = product.readGpioCommands();
        break;
    case 3:
        commands = product.readBusMasterInternalRegistersCommands();
        break;
    case 4:
        commands = product.writeGpioCommands(15);
        break;
    }
    QCOMPARE(take(commands), expected);
}

void tst_ProductInterface::schematicLabel_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    // The label repeats the arguments, with the 2 that the test passes as the third one, and the
    // type number is the FieldTypes value. The address is in lower-case hex, as in 0.a0.2. The
    // last three rows expect an empty label: an EEPROM field, a board without labels and an
    // address with no device.
    QTest::newRow("wiper on the main board") << 1 << 0x58 << int(Corvane::FieldDcpLevel) << "Main 1.58.2 type 2";
    QTest::newRow("pin on the main board") << 0 << 0xA0 << int(Corvane::FieldIoPin) << "Main 0.a0.2 type 3";
    QTest::newRow("EEPROM is never labelled") << 0 << 0xA0 << int(Corvane::FieldEeprom) << "";
    QTest::newRow("board without labels") << 0 << 0x50 << int(Corvane::FieldDcpLevel) << "";
    QTest::newRow("no such device") << 0 << 0x22 << int(Corvane::FieldDcpLevel) << "";
}

void tst_ProductInterface::schematicLabel()
{
    QFETCH(int, bus);
    QFETCH(int, address);
    QFETCH(int, type);
    QFETCH(QString, label);
    TestProductInterface product(false);
    QCOMPARE(product.schematicLabel(bus, address, 2, static_cast<Corvane::FieldTypes>(type)), label);
}

void tst_ProductInterface::replaceSubassembly_destroysOldBoard()
{
    class OtherBoard : public Subassembly
    {
    public:
        OtherBoard() { addDevice(Device::TypeCAT24AA02, 0, 0xAE, QStringLiteral("U9")); }
        QString name() const override { return QStringLiteral("Other Board"); }
    };
    TestProductInterface product(false);
    // QPointer turns null when its object is deleted, so it can be tested after the replacement
    // without touching freed memory.
    QPointer<Subassembly> old = product.subassemblies().at(1);
    // Created without a parent. replaceSubassembly must take ownership, which the parent check
    // below confirms, so the test does not delete the board.
    auto *replacement = new OtherBoard;
    product.replaceSubassembly(1, replacement);
    QVERIFY(old.isNull());
    QCOMPARE(product.subassemblies().size(), 2);
    QCOMPARE(product.subassemblies().at(1), replacement);
    QCOMPARE(replacement->parent(), &product);
    // The device list must be rebuilt as well: U6, U41:5 and U3 went with the old board, and U9 at
    // 0.AE takes its place between the buses.
    QStringList names;
    for (const Device *device : product.devices())
        names << device->name();
    QCOMPARE(names, QStringList({"U2", "U5", "U9", "U7"}));
}

void tst_ProductInterface::unknownBus_leavesSelectOut()
{
    // A product that selects buses but only knows bus 0.
    class OneBusProduct : public TestProductInterface
    {
    public:
        OneBusProduct() : TestProductInterface(true) {}
        DeviceCommand *selectBusCommand(const int &busNumber) override
        {
            // For bus 1 this returns null, and the list builders must leave the select out and not
            // add a null entry.
            return busNumber == 0 ? TestProductInterface::selectBusCommand(busNumber) : nullptr;
        }
    };
    OneBusProduct product;
    const QStringList erase = take(product.eraseCommands());
    QVERIFY(!erase.contains(QStringLiteral("(none)")));
    // The erase covers both buses, but the select for bus 0 is the only one this product can
    // build. The check also shows that it is sent once for all devices of that bus.
    QCOMPARE(erase.count(select(0).first()), 1);
    // The commands for the chip on bus 1 are still built. They just come without a select in
    // front.
    QCOMPARE(take(product.readDeviceCommands(product.device(1, 0x58), false)), ad5144aReads());
}

void tst_ProductInterface::noBusController_buildsNoBridgeFrames()
{
    class BareBoard : public Subassembly
    {
    public:
        explicit BareBoard(QObject *parent) : Subassembly(parent)
        {
            addDevice(Device::TypeCAT24AA02, 0, 0xA0, QStringLiteral("U3"));
            addDevice(Device::TypeX9408, 0, 0x52, QStringLiteral("U4"));
            // addDevice must return null for these two types. QVERIFY here returns from the
            // constructor, so a failure would leave the board partly filled while the rest of the
            // slot still runs.
            QVERIFY(!addDevice(Device::TypeM25P40, 0, 0x10, QStringLiteral("U5")));
            QVERIFY(!addDevice(Device::TypeSC18IM700, 0, 0x00, QStringLiteral("U6")));
        }
        QString name() const override { return QStringLiteral("Bare Board"); }
    };
    // The capture has to exist before the calls below, or it would miss the warning they log.
    CorvaneTest::LogCapture log;
    ProductInterface product;
    product.addSubassembly(new BareBoard(&product));
    QCOMPARE(product.devices().size(), 2);
    QCOMPARE(product.busController(), nullptr);
    // The board has a readable EEPROM, so the list is empty for want of a bridge and not for want
    // of devices. The header write gives nothing for the same reason. The X9408 still gets its
    // eight commands, two for each of its four wipers.
    QVERIFY(product.readCommands().isEmpty());
    QVERIFY(product.writeHeaderCommands(56).isEmpty());
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("No bus controller")));
    // The write-only potentiometer's frames need no bridge object.
    QCOMPARE(take(product.writeDeviceCommands(product.device(0, 0x52), false)).size(), 8);
}

CORVANE_TEST_MAIN(tst_ProductInterface)
#include "tst_productinterface.moc"
