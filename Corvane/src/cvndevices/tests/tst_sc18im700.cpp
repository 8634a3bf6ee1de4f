/*
 * Pins down the exact byte frames built for the SC18IM700 bridge, and the text and HTML dumps of
 * its buffers. A table of built and expected bytes covers the static builders, including frames
 * for several potentiometer chips, and one comparison checks every row. The other cases call the
 * virtual operations through the I2CBusController interface or on the bridge itself, then look at
 * a bridge's buffers when new and after replies are placed in them. An external transfer reads as
 * 53h, address, byte count, data, with 50h closing the command. Each case that needs a bridge
 * constructs its own, so no state passes between cases.
 */
#ifndef Q_MOC_RUN
#include "ad5144adevice.h"
#include "dumptext.h"
#include "sc18im700.h"
#include "testmain.h"
#include "x9408device.h"
#endif

namespace {

// fromHex skips characters that are not hex digits, so a mistyped letter changes the bytes without
// any error. Literals split in two in the rows below are joined before they reach it.
QByteArray hexBridge(const char *text)
{
    return QByteArray::fromHex(text);
}

// The text dump block of one buffer, registers 00h-0Ah showing 'registers' (or nothing).
QString bridgeBlock(const char *title, const QString &registerByte, const QString &gpio)
{
    QString text = QStringLiteral("  %1 \n").arg(QLatin1String(title));
    // The two-argument arg() fills its markers in one pass, %1 in both places: register 10 with
    // byte 00 gives "  0A  : 00 IRA". An empty byte text still leaves its row, which is how an
    // empty buffer must look.
    for (int reg = 0; reg < 11; ++reg)
        text += QStringLiteral("  0%1  : %2 IR%1\n").arg(QString::number(reg, 16).toUpper(), registerByte);
    return text + QStringLiteral("  GPIO: %1\n").arg(gpio);
}

} // namespace

// Qt Test runs the private slots as test cases and pairs frames() with frames_data() by the _data
// suffix, calling frames() once per row.
class tst_SC18IM700 : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void virtualOperations_matchStaticBuilders();
    void writeInternalRegister_fromCharacterBuffer();
    void newBridge_image();
    void textDump_newBridge();
    void textDump_afterGpioReply();
    void htmlDump_registersAndGpioRow();
};

void tst_SC18IM700::frames_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");

    // Reads.
    QTest::newRow("read current address") << SC18IM700::readExternalDeviceCommands(0xA0, 8)
                                          << hexBridge("53A10850");
    // The write part sends just the register address, count 01, and has no 50h before the second
    // 53h, so the read follows as a repeated start in the same command. The read part has bit 0 of
    // the address set: A0h becomes A1h.
    QTest::newRow("register read page 0") << SC18IM700::readExternalDeviceCommands(0xA0, 0x00, 8)
                                          << hexBridge("53A0010053A10850");
    QTest::newRow("register read 30h") << SC18IM700::readExternalDeviceCommands(0xA0, 0x30, 8)
                                       << hexBridge("53A0013053A10850");
    QTest::newRow("register read F0h") << SC18IM700::readExternalDeviceCommands(0xA0, 0xF0, 8)
                                       << hexBridge("53A001F053A10850");
    // The write part takes the address as given, so A1h stays A1h there, and setting bit 0 again
    // for the read part changes nothing.
    QTest::newRow("read address given odd") << SC18IM700::readExternalDeviceCommands(0xA1, 0x30, 8)
                                            << hexBridge("53A1013053A10850");
    QTest::newRow("register read 15 bytes") << SC18IM700::readExternalDeviceCommands(0x58, 0x00, 15)
                                            << hexBridge("535801005359" "0F50");
    QTest::newRow("prefix read") << SC18IM700::readExternalDeviceCommands(0x58, hexBridge("3203"), 1)
                                 << hexBridge("5358023203535901" "50");
    // An empty prefix does not turn this into a current-address read: the write part stays, with
    // count 00, ahead of the repeated start.
    QTest::newRow("prefix read, empty prefix") << SC18IM700::readExternalDeviceCommands(0x58, QByteArray(), 1)
                                               << hexBridge("535800535901" "50");

    // Writes.
    QTest::newRow("write page at 38h")
        << SC18IM700::writeExternalDeviceCommands(0xA0, hexBridge("38D0D1D2D3D4D5D6D7"))
        << hexBridge("53A00938D0D1D2D3D4D5D6D750");
    // No data still gives a complete frame with count 00, not an empty command.
    QTest::newRow("write no data") << SC18IM700::writeExternalDeviceCommands(0xA0, QByteArray())
                                   << hexBridge("53A00050");
    // 257 is 101h, so the count byte is 01. Just the first three bytes are compared: start,
    // address and count.
    QTest::newRow("write length is low 8 bits")
        << SC18IM700::writeExternalDeviceCommands(0xA0, QByteArray(257, '\x11')).left(3)
        << hexBridge("53A001");

    // The bridge's own registers and port.
    QTest::newRow("gpio read") << SC18IM700::readGpioCommands() << hexBridge("4950");
    QTest::newRow("gpio write 0F") << SC18IM700::writeGpioCommands(0x0F) << hexBridge("4F0F50");
    QTest::newRow("gpio write 00") << SC18IM700::writeGpioCommands(0x00) << hexBridge("4F0050");
    // The command names each register it wants, 00h to 0Ah, so the eleven reply bytes come back in
    // register order.
    QTest::newRow("register read all") << SC18IM700::readInternalRegistersCommand()
                                       << hexBridge("52000102030405060708090A50");
    QTest::newRow("gpio configuration")
        << SC18IM700::writeInternalRegisterCommand(hexBridge("02FF03FF")) << hexBridge("5702FF03FF50");
    // The data is register and value pairs: 00h gets F0h and 01h gets 02h, a divisor of 02F0h =
    // 752. The bridge's rate is 7372800 / (16 + 752) = 9600; the next row's 0030h = 48 gives
    // 7372800 / 64 = 115200.
    QTest::newRow("uart speed 9600")
        << SC18IM700::writeInternalRegisterCommand(hexBridge("00F00102")) << hexBridge("5700F0010250");
    QTest::newRow("uart speed 115200")
        << SC18IM700::writeInternalRegisterCommand(hexBridge("00300100")) << hexBridge("5700300100" "50");
    QTest::newRow("register write no pairs") << SC18IM700::writeInternalRegisterCommand(QByteArray())
                                             << hexBridge("5750");

    // Potentiometer frames.
    QTest::newRow("isl22343 read") << SC18IM700::readExternalDeviceCommands(0x58, 0x00, 15)
                                   << hexBridge("53580100535" "90F50");
    // The address 50h equals the stop byte and may also occur in data. Position and the count byte
    // tell them apart, so a frame cannot be split by searching for 50h.
    QTest::newRow("x95840 read") << SC18IM700::readExternalDeviceCommands(0x50, 0x00, 4)
                                 << hexBridge("5350010053510450");
    // The wiper number sits in the low digit of the first prefix byte: 32h for wiper 2, 30h for
    // wiper 0 in the next row. The second byte, 03h, is the same for both.
    QTest::newRow("ad5144a read back wiper 2")
        << SC18IM700::readExternalDeviceCommands(0x58, AD5144ADevice::readBackPrefix(2), 1)
        << hexBridge("535802320353590150");
    QTest::newRow("ad5144a read back wiper 0")
        << SC18IM700::readExternalDeviceCommands(0x58, AD5144ADevice::readBackPrefix(0), 1)
        << hexBridge("535802300353590150");
    QTest::newRow("ad5144a write wiper 2")
        << SC18IM700::writeExternalDeviceCommands(0x58, AD5144ADevice::writeWiperData(2, hexBridge("80")))
        << hexBridge("5358021280" "50");
    QTest::newRow("ad5144a store wiper 2")
        << SC18IM700::writeExternalDeviceCommands(0x58, AD5144ADevice::storeWiperData(2))
        << hexBridge("5358027201" "50");
    QTest::newRow("ad5144a write wiper 3")
        << SC18IM700::writeExternalDeviceCommands(0x5E, AD5144ADevice::writeWiperData(3, hexBridge("FF")))
        << hexBridge("535E0213FF50");
    QTest::newRow("ad5144a store wiper 3")
        << SC18IM700::writeExternalDeviceCommands(0x5E, AD5144ADevice::storeWiperData(3))
        << hexBridge("535E02730150");
    // The command byte is A0h | 1 = A1h, and level 3Fh = 63 is the highest of the chip's 64 taps.
    // Saving sends E0h | 1 = E1h alone, so its count drops to 01.
    QTest::newRow("x9408 write wiper 1") << X9408Device::writeWiperCommand(0x52, 1, 0x3F)
                                         << hexBridge("535202A13F50");
    QTest::newRow("x9408 save wiper 1") << X9408Device::saveWiperCommand(0x52, 1) << hexBridge("535201E150");
    QTest::newRow("x9408 write wiper 0") << X9408Device::writeWiperCommand(0x50, 0, 0x00)
                                         << hexBridge("535002A00050");
    QTest::newRow("x9408 save wiper 3") << X9408Device::saveWiperCommand(0x50, 3) << hexBridge("535001E350");
}

void tst_SC18IM700::frames()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    // Comparing as hex text makes a failure print readable bytes instead of raw control
    // characters.
    QCOMPARE(built.toHex().toUpper(), expected.toHex().toUpper());
}

void tst_SC18IM700::virtualOperations_matchStaticBuilders()
{
    SC18IM700 bridge(QStringLiteral("U17"));
    // Calling through the base reference exercises the virtual overrides, which must give the same
    // bytes as the static builders in the table.
    I2CBusController &bus = bridge;
    QCOMPARE(bus.readExternalDevice(0xA0, 8), hexBridge("53A10850"));
    QCOMPARE(bus.readExternalDevice(0xA0, 0x38, 8), hexBridge("53A0013853A10850"));
    QCOMPARE(bus.readExternalDevice(0x58, hexBridge("3203"), 1), hexBridge("535802320353590150"));
    QCOMPARE(bus.writeExternalDevice(0xA0, hexBridge("0102")), hexBridge("53A002010250"));
    // The register form counts the register byte.
    QCOMPARE(bus.writeExternalDevice(0xA0, 0x38, hexBridge("D0D1")), hexBridge("53A00338D0D150"));
    // With no data the register byte is still sent and counted, so the count is 01, unlike the 00
    // of an empty plain write.
    QCOMPARE(bus.writeExternalDevice(0xA0, 0x38, QByteArray()), hexBridge("53A0013850"));
    QCOMPARE(bus.readGpio(), hexBridge("4950"));
    QCOMPARE(bus.writeGpio(0x0F), hexBridge("4F0F50"));
    QCOMPARE(bus.readInternalRegisters(), hexBridge("52000102030405060708090A50"));
    QCOMPARE(bus.writeInternalRegister(hexBridge("02FF03FF")), hexBridge("5702FF03FF50"));
}

void tst_SC18IM700::writeInternalRegister_fromCharacterBuffer()
{
    SC18IM700 bridge(QStringLiteral("U17"));
    // The array has no terminator and holds a zero byte as a register number, so the length must
    // come from the caller; a string length would stop at that zero.
    const char pairs[] = {'\x02', '\xFF', '\x03', '\xFF', '\x00', '\x33'};
    // Only the first 'length' characters, zero bytes included.
    QCOMPARE(bridge.writeInternalRegister(pairs, 4), hexBridge("5702FF03FF50"));
    QCOMPARE(bridge.writeInternalRegister(pairs, 6), hexBridge("5702FF03FF003350"));
    QCOMPARE(bridge.writeInternalRegister(pairs, 0), hexBridge("5750"));
    // A negative length must count as no pairs. QByteArray's own constructor would take -1 as
    // "measure up to the terminator", and this array has none.
    QCOMPARE(bridge.writeInternalRegister(pairs, -1), hexBridge("5750"));
}

void tst_SC18IM700::newBridge_image()
{
    SC18IM700 bridge(QStringLiteral("U17"));
    QCOMPARE(bridge.type(), Device::TypeSC18IM700);
    QCOMPARE(bridge.busNumber(), quint8(0));
    QCOMPARE(bridge.busAddress(), quint8(0));
    QCOMPARE(bridge.name(), QStringLiteral("U17"));
    // Twelve bytes: the eleven registers 00h-0Ah and one more, which the dump shows in its GPIO
    // row.
    QCOMPARE(bridge.rxBuffer(), QByteArray(12, '\0'));
    QVERIFY(bridge.txBuffer().isEmpty());
}

void tst_SC18IM700::textDump_newBridge()
{
    SC18IM700 bridge(QStringLiteral("U17"));
    const QString text = textDump(bridge);
    QCOMPARE(text, bridgeBlock("[Rx Buffer]:", "00", "00") + bridgeBlock("[Tx Buffer]:", "", ""));
    QVERIFY(text.contains("  0A  : 00 IRA\n"));
}

void tst_SC18IM700::textDump_afterGpioReply()
{
    SC18IM700 bridge(QStringLiteral("U17"));
    // The port byte lands at offset 12, behind the zero at offset 11, and grows the buffer from 12
    // to 13 bytes. The GPIO row prints both bytes, hence 005A.
    bridge.setRxData(quint8(bridge.readPageAddress(SC18IM700::GpioPage)), hexBridge("5A"));
    // Eleven bytes from offset 0 cover the registers alone. The size staying at 13 shows that they
    // overlay the buffer without cutting off the port byte.
    bridge.setRxData(0, hexBridge("0102030405060708090A0B"));
    QCOMPARE(bridge.rxBuffer().size(), 13);
    const QString text = textDump(bridge);
    QVERIFY2(text.contains("  GPIO: 005A\n"), qPrintable(text));
    QVERIFY(text.contains("  00  : 01 IR0\n"));
    QVERIFY(text.contains("  0A  : 0B IRA\n"));
}

void tst_SC18IM700::htmlDump_registersAndGpioRow()
{
    SC18IM700 bridge(QStringLiteral("U17"));
    bridge.setRxData(hexBridge("0102030405060708090A0B00" "5A"));
    bridge.setTxData(hexBridge("FF"));
    QString expected = htmlTableHead();
    for (int reg = 0; reg < 11; ++reg) {
        // Register numbers are lower case here, "IRa" against "IRA" in the text dump, while values
        // are upper case: register 9 holds 0A. The one transmitted byte fills just the first row's
        // last cell.
        expected += QStringLiteral("<tr>\n<td>%1:</td>\n<td>IR%1</td>\n<td>%2</td>\n<td>%3</td>\n</tr>\n")
                        .arg(QString::number(reg, 16))
                        .arg(QStringLiteral("%1").arg(reg + 1, 2, 16, QLatin1Char('0')).toUpper())
                        .arg(reg == 0 ? QStringLiteral("FF") : QString());
    }
    expected += QStringLiteral("<tr>\n<td>GPIO:</td>\n<td></td>\n<td>005A</td>\n<td></td>\n</tr>\n</table>\n");
    QCOMPARE(htmlDump(bridge), expected);
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after the
// class.
CORVANE_TEST_MAIN(tst_SC18IM700)
#include "tst_sc18im700.moc"
