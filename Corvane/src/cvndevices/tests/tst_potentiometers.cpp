/*
 * Checks the ISL22343, X95840, AD5144A and X9408 potentiometer devices: the state of a new device,
 * its text dump, its HTML dump and the range of wiper codes it accepts. Data rows carry the chip
 * type as an int, and the test bodies build the device from it with makeDevice. The two full dump
 * tests load both images with known bytes and compare the whole output, so a change in spacing,
 * digit case or row order fails them. Each slot creates its own device, so the slots do not depend
 * on their order.
 */
#ifndef Q_MOC_RUN
#include "dumptext.h"
#include "testdevices.h"
#include "testmain.h"
#endif

namespace {

// Buffers with byte i = rxBase + i and txBase + i.
void fill(Device &device, char rxBase, char txBase)
{
    QByteArray rx(device.memorySize(), '\0');
    QByteArray tx(device.memorySize(), '\0');
    // The cast keeps the low eight bits of the sum. With 15 bytes and the bases 10h and A0h, the
    // receive image runs from 10h to 1Eh and the transmit image from A0h to AEh, so a dump that
    // swapped the buffers or shifted an address would show it.
    for (int i = 0; i < device.memorySize(); ++i) {
        rx[i] = static_cast<char>(rxBase + i);
        tx[i] = static_cast<char>(txBase + i);
    }
    device.setRxData(rx);
    device.setTxData(tx);
}

} // namespace

class tst_Potentiometers : public QObject
{
    Q_OBJECT

private slots:
    void newDevice_isCleanWithoutPinsOrPorts_data();
    void newDevice_isCleanWithoutPinsOrPorts();
    void textDump_data();
    void textDump();
    void htmlDump_data();
    void htmlDump();
    void htmlDump_marksOnlyTheChangedWiper_data();
    void htmlDump_marksOnlyTheChangedWiper();
    void htmlDump_marksIslEepromRow();
    void holdsCode_onlyTheChipsTaps_data();
    void holdsCode_onlyTheChipsTaps();
};

void tst_Potentiometers::newDevice_isCleanWithoutPinsOrPorts_data()
{
    // The column type must match the QFETCH in the test body, so each row casts its Device type to
    // int.
    QTest::addColumn<int>("type");
    QTest::newRow("isl22343") << int(Device::TypeISL22343);
    QTest::newRow("x95840") << int(Device::TypeX95840);
    QTest::newRow("ad5144a") << int(Device::TypeAD5144A);
    QTest::newRow("x9408") << int(Device::TypeX9408);
}

void tst_Potentiometers::newDevice_isCleanWithoutPinsOrPorts()
{
    QFETCH(int, type);
    auto device = makeDevice(type);
    QCOMPARE(int(device->type()), type);
    // Both images must have the full memory size from the start and hold zeros. Equal images are
    // what makes the device not dirty.
    QCOMPARE(device->rxBuffer(), QByteArray(device->memorySize(), '\0'));
    QCOMPARE(device->txBuffer(), QByteArray(device->memorySize(), '\0'));
    QVERIFY(!device->isDirty());
    // These chips are expected to ignore pins and ports. If either call changed one image, the two
    // would differ and the second isDirty check would fail.
    device->setIoPinState(0, true);
    device->setIoPortValue(0, 0xFF);
    QVERIFY(!device->isDirty());
    QVERIFY(device->pullUpEnables().isEmpty());
}

// The rows hold the exact text for images filled from 10h and A0h. The layouts differ by chip: the
// ISL22343 joins 04h to 0Eh into one EEPROM line, the X95840 prints XX for 04h to 07h, and the
// AD5144A prints "Data" where the others print an address.
void tst_Potentiometers::textDump_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("isl22343") << int(Device::TypeISL22343)
                              << "  [Rx Buffer]: \n"
                                 "  00  : 10 IVR0\n"
                                 "  01  : 11 IVR1\n"
                                 "  02  : 12 IVR2\n"
                                 "  03  : 13 IVR3\n"
                                 "  04-0E: 1415161718191A1B1C1D1E EEPROM\n"
                                 "  [Tx Buffer]: \n"
                                 "  00  : A0 IVR0\n"
                                 "  01  : A1 IVR1\n"
                                 "  02  : A2 IVR2\n"
                                 "  03  : A3 IVR3\n"
                                 "  04-0E: A4A5A6A7A8A9AAABACADAE EEPROM\n";
    QTest::newRow("x95840") << int(Device::TypeX95840)
                            << "  [Rx Buffer]: \n"
                               "  00   : 10 IVR0\n"
                               "  01   : 11 IVR1\n"
                               "  02   : 12 IVR2\n"
                               "  03   : 13 IVR3\n"
                               "  04-07: XX Not Used\n"
                               "  [Tx Buffer]: \n"
                               "  00   : A0 IVR0\n"
                               "  01   : A1 IVR1\n"
                               "  02   : A2 IVR2\n"
                               "  03   : A3 IVR3\n"
                               "  04-07: XX Not Used\n";
    QTest::newRow("ad5144a") << int(Device::TypeAD5144A)
                             << "  [Rx Buffer]: \n"
                                "  Data     : 10 RDAC1\n"
                                "  Data     : 11 RDAC2\n"
                                "  Data     : 12 RDAC3\n"
                                "  Data     : 13 RDAC4\n"
                                "  [Tx Buffer]: \n"
                                "  Data     : A0 RDAC1\n"
                                "  Data     : A1 RDAC2\n"
                                "  Data     : A2 RDAC3\n"
                                "  Data     : A3 RDAC4\n";
    QTest::newRow("x9408") << int(Device::TypeX9408)
                           << "  [Rx Buffer]: \n"
                              "  00  : 10 WCR0\n"
                              "  01  : 11 WCR1\n"
                              "  02  : 12 WCR2\n"
                              "  03  : 13 WCR3\n"
                              "  [Tx Buffer]: \n"
                              "  00  : A0 WCR0\n"
                              "  01  : A1 WCR1\n"
                              "  02  : A2 WCR2\n"
                              "  03  : A3 WCR3\n";
}

void tst_Potentiometers::textDump()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    auto device = makeDevice(type);
    fill(*device, '\x10', '\xA0');
    // The leading :: is needed because the slot textDump hides the free function of the same name
    // inside the class.
    QCOMPARE(::textDump(*device), expected);
}

// Address width is part of what is compared: the ISL22343 and X9408 rows use one digit, the X95840
// and AD5144A rows two. The AD5144A descriptions also end in DATA, which its text dump leaves out.
void tst_Potentiometers::htmlDump_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("isl22343") << int(Device::TypeISL22343) << QStringList{"0", "1", "2", "3"}
                              << QStringList{"IVR0", "IVR1", "IVR2", "IVR3"};
    QTest::newRow("x95840") << int(Device::TypeX95840) << QStringList{"00", "01", "02", "03"}
                            << QStringList{"IVR0", "IVR1", "IVR2", "IVR3"};
    QTest::newRow("ad5144a") << int(Device::TypeAD5144A) << QStringList{"00", "01", "02", "03"}
                             << QStringList{"RDAC1 DATA", "RDAC2 DATA", "RDAC3 DATA", "RDAC4 DATA"};
    QTest::newRow("x9408") << int(Device::TypeX9408) << QStringList{"0", "1", "2", "3"}
                           << QStringList{"WCR0", "WCR1", "WCR2", "WCR3"};
}

void tst_Potentiometers::htmlDump()
{
    QFETCH(int, type);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, descriptions);
    auto device = makeDevice(type);
    fill(*device, '\x10', '\x10');
    // fill gave both images the same bytes, so this single change, from 12h to 7Fh at address 2,
    // is the one difference the table may mark.
    device->setTxData(2, QByteArray(1, '\x7F'));

    QString expected = htmlTableHead();
    for (int wiper = 0; wiper < 4; ++wiper) {
        // With a base of 10h, wiper n holds 1n. Wiper 1 therefore gives "11" in both columns,
        // while wiper 2 gives "12" and "7F" and is marked as different.
        const QString rx = QStringLiteral("1%1").arg(wiper);
        const QString tx = wiper == 2 ? QStringLiteral("7F") : rx;
        expected += htmlRow(addresses.at(wiper), descriptions.at(wiper), rx, tx, wiper == 2);
    }
    // The ISL22343 has eleven more bytes after its four wipers. They share one unmarked row, with
    // 14h at address 4 up to 1Eh at address Eh.
    if (type == Device::TypeISL22343)
        expected += htmlRow("4-E", "EEPROM", "1415161718191A1B1C1D1E", "1415161718191A1B1C1D1E", false);
    expected += QStringLiteral("</table>\n");
    QCOMPARE(::htmlDump(*device, QTextStream::UppercaseDigits), expected);
}

void tst_Potentiometers::htmlDump_marksOnlyTheChangedWiper_data()
{
    QTest::addColumn<int>("wiper");
    QTest::addColumn<bool>("differs");
    QTest::newRow("wiper 3 differs") << 3 << true;
    QTest::newRow("wiper 3 equal") << 3 << false;
    QTest::newRow("wiper 0 differs") << 0 << true;
}

void tst_Potentiometers::htmlDump_marksOnlyTheChangedWiper()
{
    QFETCH(int, wiper);
    QFETCH(bool, differs);
    X95840Device device(0, 0x50, QStringLiteral("U6"));
    device.setRxData(QByteArray::fromHex("01020304"));
    device.setTxData(QByteArray::fromHex("01020304"));
    // 40h is none of the values 01h to 04h loaded above, so the chosen wiper differs whichever one
    // it is.
    if (differs)
        device.setTxData(quint8(wiper), QByteArray(1, '\x40'));
    const QString html = ::htmlDump(device);
    // The count catches a mark on a wrong row and the row check below catches a missing or
    // misplaced one, so the two belong together.
    QCOMPARE(html.count("class='diff'"), differs ? 1 : 0);
    // The images hold wiper + 1. For wiper 3 the row is address 03, name IVR3, received 04, and
    // transmitted 40 when it differs or 04 when it does not.
    const QString row = htmlRow(QStringLiteral("0%1").arg(wiper), QStringLiteral("IVR%1").arg(wiper),
                                QStringLiteral("0%1").arg(wiper + 1),
                                differs ? QStringLiteral("40") : QStringLiteral("0%1").arg(wiper + 1),
                                differs);
    QVERIFY2(html.contains(row), qPrintable(html));
}

void tst_Potentiometers::htmlDump_marksIslEepromRow()
{
    ISL22343Device isl(0, 0x58, QStringLiteral("U5"));
    // 0Eh is the last address of the EEPROM row, and the other bytes of the new device stay equal.
    // One differing byte at the end must be enough to mark the whole 4-E row.
    isl.setTxData(0x0E, QByteArray(1, '\x01'));
    const QString islHtml = ::htmlDump(isl);
    QCOMPARE(islHtml.count("class='diff'"), 1);
    QVERIFY(islHtml.contains("<td class='diff'>4-E:</td>"));
}

void tst_Potentiometers::holdsCode_onlyTheChipsTaps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("taps");
    QTest::newRow("isl22343") << int(Device::TypeISL22343) << 128;
    QTest::newRow("x95840") << int(Device::TypeX95840) << 256;
    QTest::newRow("ad5144a") << int(Device::TypeAD5144A) << 256;
    QTest::newRow("x9408") << int(Device::TypeX9408) << 64;
}

// Tries both edges of the code range. With 64 taps, codes 0 and 63 are held while 64 and -1 are
// refused, which catches a limit that is off by one.
void tst_Potentiometers::holdsCode_onlyTheChipsTaps()
{
    QFETCH(int, type);
    QFETCH(int, taps);
    auto device = makeDevice(type);
    // qobject_cast gives null when the device is not a PotentiometerDevice. The QVERIFY then
    // leaves the slot before the pointer is used.
    const auto *pot = qobject_cast<const PotentiometerDevice *>(device.get());
    QVERIFY(pot);
    QCOMPARE(pot->taps(), taps);
    QVERIFY(pot->holdsCode(0));
    QVERIFY(pot->holdsCode(taps - 1));
    QVERIFY(!pot->holdsCode(taps));
    QVERIFY(!pot->holdsCode(-1));
}

// The Q_OBJECT class is declared in this .cpp, so its moc output has to be included here, after
// the class definition.
CORVANE_TEST_MAIN(tst_Potentiometers)
#include "tst_potentiometers.moc"
