/*
 * Checks the DS4520 device class by driving its setters and comparing the transmit and receive
 * images byte by byte, then comparing the text and HTML dumps with expected rows. Most data flows
 * the same way: a setter changes the transmit image, setRxData() fills the receive image, and the
 * getters take a selector for the image to read. The pull-up bytes are also stored apart from the
 * images, so several tests follow them through clears and whole-image writes. Each test builds its
 * own device, so the tests can run in any order.
 */
#ifndef Q_MOC_RUN
#include "ds4520device.h"
#include "dumptext.h"
#include "logcapture.h"
#include "testmain.h"

#include <climits>
#endif

namespace {

// The cast to unsigned matters where char is signed: a stored FF would otherwise widen to -1 and
// not compare equal to 0xFF.
quint8 byteAt(const QByteArray &buffer, int index)
{
    return static_cast<quint8>(buffer.at(index));
}

// Takes two digits per byte in buffer order, so "FF01" gives FF at index 0 and 01 at index 1.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class tst_DS4520Device : public QObject
{
    Q_OBJECT

private slots:
    void newDevice_state();
    // QtTest pairs a slot with the one of the same name plus "_data" and runs it once for each row
    // of that table, so the two names must stay in step.
    void pins_data();
    void pins();
    void negativePin_isRefused_data();
    void negativePin_isRefused();
    void ports_ignorePortNumber_data();
    void ports_ignorePortNumber();
    void pullUpEnable_keepsStoredBytes();
    void setPullUpEnables_storesRegisters();
    void clearTxData_keepsPullUps();
    void setTxData_wholeImageKeepsPullUps_data();
    void setTxData_wholeImageKeepsPullUps();
    void setTxData_pageWiseOverwritesUntilNextClear();
    void textDump_newDevice();
    void htmlDump_newDevice();
    void htmlDump_marksChangedEepromPage_data();
    void htmlDump_marksChangedEepromPage();
};

// A new device starts with its nine pull-ups enabled: eight bits in the first stored byte and bit
// 0 of the second, hence FF 01. They already stand in the transmit image at F0 and F1, while the
// receive image is still zero.
void tst_DS4520Device::newDevice_state()
{
    DS4520Device device(1, 0xAA, QStringLiteral("U2"));
    QCOMPARE(device.type(), Device::TypeDS4520);
    QCOMPARE(device.pullUpEnables(), hex("FF01"));
    QCOMPARE(device.rxBuffer(), QByteArray(248, '\0'));
    QByteArray tx(248, '\0');
    tx[0xF0] = '\xFF';
    tx[0xF1] = '\x01';
    QCOMPARE(device.txBuffer(), tx);
    // Comparing the flag with the page test checks both directions: the register page must be
    // dirty, because FF 01 differs from 00 00, and the other pages must not be.
    for (int page = 0; page < device.writePages(); ++page)
        QCOMPARE(device.writePageIsDirty(page), page == DS4520Device::RegisterPage);
}

void tst_DS4520Device::pins_data()
{
    // Pins 0 to 7 take bit "pin" of the first register of each pair, so pin 3 has mask 1 << 3 =
    // 0x08. Higher numbers share bit 0 of the second register.
    QTest::addColumn<int>("pin");
    QTest::addColumn<int>("stateRegister");
    QTest::addColumn<int>("pullUpRegister");
    QTest::addColumn<int>("mask");
    QTest::newRow("pin 0") << 0 << 0xF2 << 0xF0 << 0x01;
    QTest::newRow("pin 3") << 3 << 0xF2 << 0xF0 << 0x08;
    QTest::newRow("pin 7") << 7 << 0xF2 << 0xF0 << 0x80;
    QTest::newRow("pin 8") << 8 << 0xF3 << 0xF1 << 0x01;
    QTest::newRow("pin 9 means pin 8") << 9 << 0xF3 << 0xF1 << 0x01;
    QTest::newRow("pin 15 means pin 8") << 15 << 0xF3 << 0xF1 << 0x01;
}

void tst_DS4520Device::pins()
{
    QFETCH(int, pin);
    QFETCH(int, stateRegister);
    QFETCH(int, pullUpRegister);
    QFETCH(int, mask);
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));

    // Setting a pin's state touches only its bit in the transmit buffer.
    device.setIoPinState(pin, true);
    // The state registers start at zero, so the whole byte must equal the mask; a stray
    // neighbouring bit would fail here.
    QCOMPARE(int(byteAt(device.txBuffer(), stateRegister)), mask);
    QVERIFY(device.ioPinState(pin, Device::TxImage));
    QVERIFY(!device.ioPinState(pin, Device::RxImage));
    QCOMPARE(device.rxBuffer(), QByteArray(248, '\0'));
    device.setIoPinState(pin, false);
    QCOMPARE(int(byteAt(device.txBuffer(), stateRegister)), 0);

    // The getters read the selected image; any non-zero selector is the transmit buffer.
    QByteArray rx(248, '\0');
    // The state byte has each bit but the pin's, and the pull-up byte has just the pin's. For pin
    // 3 that is F7 and 08, so a getter that looks at a neighbouring bit gets the opposite answer.
    rx[stateRegister] = static_cast<char>(~mask);
    rx[pullUpRegister] = static_cast<char>(mask);
    device.setRxData(rx);
    QVERIFY(!device.ioPinState(pin, Device::RxImage));
    QVERIFY(device.ioPinPullUpEnable(pin, Device::RxImage));
    QVERIFY(device.ioPinPullUpEnable(pin, 7));

    // Clearing a pull-up touches only its bit, in the stored bytes and the transmit buffer.
    device.setIoPinPullUpEnable(pin, false);
    QVERIFY(!device.ioPinPullUpEnable(pin, Device::TxImage));
    // The bank is the index into the two stored bytes: F0 gives 0 and F1 gives 1. The expected
    // byte is the starting value less the pin's bit, so pin 3 leaves FF & ~08 = F7 and pin 8
    // leaves 01 & ~01 = 00.
    const int bank = pullUpRegister - 0xF0;
    const int full = bank == 0 ? 0xFF : 0x01;
    QCOMPARE(int(byteAt(device.pullUpEnables(), bank)), full & ~mask);
    QCOMPARE(int(byteAt(device.txBuffer(), pullUpRegister)), full & ~mask);
    // The receive image still holds the bit put there by setRxData(), since a pull-up change does
    // not reach it.
    QCOMPARE(device.ioPinPullUpEnable(pin, Device::RxImage), true);
}

void tst_DS4520Device::negativePin_isRefused_data()
{
    // Shifting by a negative count is undefined in C++, so these numbers must be turned away
    // before a mask is computed.
    QTest::addColumn<int>("pin");
    QTest::newRow("-1") << -1;
    QTest::newRow("-31") << -31;
    QTest::newRow("smallest") << INT_MIN;
}

// A negative pin names no pin: nothing in either image changes, and it reads as off.
void tst_DS4520Device::negativePin_isRefused()
{
    QFETCH(int, pin);
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    // The images are chosen so that a slip shows: with each received bit set, "off" cannot come
    // from the data, and with the transmit states at zero a pin wrongly turned on would be seen.
    QByteArray image(248, '\xFF');
    device.setRxData(image);
    device.setTxData(QByteArray(248, '\0'));
    // Taken after the whole-image write, which keeps FF 01 at F0 and F1, so this snapshot is not
    // all zeros.
    const QByteArray tx = device.txBuffer();
    const QByteArray pullUps = device.pullUpEnables();

    // The capture has to exist before the calls whose messages it counts.
    CorvaneTest::LogCapture log;
    device.setIoPinState(pin, true);
    device.setIoPinPullUpEnable(pin, false);
    QCOMPARE(device.txBuffer(), tx);
    QCOMPARE(device.pullUpEnables(), pullUps);
    QCOMPARE(device.rxBuffer(), image);
    QVERIFY(!device.ioPinState(pin, Device::RxImage));
    QVERIFY(!device.ioPinPullUpEnable(pin, Device::RxImage));
    // The count spans the two setters and the two getters above, and exactly two warnings are
    // expected from those four calls.
    QCOMPARE(log.count(Logger::Warning, QStringLiteral("has no I/O pin %1").arg(pin)), 2);
}

void tst_DS4520Device::ports_ignorePortNumber_data()
{
    QTest::addColumn<int>("port");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("5") << 5;
}

// The port number makes no difference: a value written through port 5 lands in register F2 and
// reads back through port 0.
void tst_DS4520Device::ports_ignorePortNumber()
{
    QFETCH(int, port);
    DS4520Device device(0, 0xAC, QStringLiteral("U4"));
    device.setIoPortValue(port, 0xA5);
    QCOMPARE(byteAt(device.txBuffer(), 0xF2), quint8(0xA5));
    QCOMPARE(device.ioPortValue(0, Device::TxImage), quint8(0xA5));
    QCOMPARE(device.ioPortValue(port, Device::RxImage), quint8(0));
    // The form with an offset replaces bytes from that place on, here the single byte at F2.
    device.setRxData(0xF2, hex("3C"));
    QCOMPARE(device.ioPortValue(port, Device::RxImage), quint8(0x3C));
}

// Clearing pin 3 turns FF into F7, and clearing pin 8 turns the second byte from 01 into 00. Both
// changes reach the stored bytes, which is why they outlive the clear at the end.
void tst_DS4520Device::pullUpEnable_keepsStoredBytes()
{
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    device.setIoPinPullUpEnable(3, false);
    QCOMPARE(device.pullUpEnables(), hex("F701"));
    QCOMPARE(byteAt(device.txBuffer(), 0xF0), quint8(0xF7));
    QCOMPARE(byteAt(device.rxBuffer(), 0xF0), quint8(0x00));
    device.setIoPinPullUpEnable(8, false);
    QCOMPARE(device.pullUpEnables(), hex("F700"));
    // Survives clearing.
    device.clearTxData();
    QCOMPARE(device.txData(0xF0, 2), hex("F700"));
}

// The bytes go in register order, the first to F0 and the second to F1, and the receive image
// stays untouched.
void tst_DS4520Device::setPullUpEnables_storesRegisters()
{
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    device.setPullUpEnables(hex("0F00"));
    QCOMPARE(device.pullUpEnables(), hex("0F00"));
    QCOMPARE(device.txData(0xF0, 2), hex("0F00"));
    QCOMPARE(device.rxData(0xF0, 2), hex("0000"));
}

void tst_DS4520Device::clearTxData_keepsPullUps()
{
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    device.setPullUpEnables(hex("0F00"));
    // The 77 fill makes leftovers visible: after the clear, 0F at F0 must be the one non-zero
    // byte. F1 is zero because the stored second byte is zero.
    device.setTxData(QByteArray(248, '\x77'));
    device.clearTxData();
    QByteArray expected(248, '\0');
    expected[0xF0] = '\x0F';
    QCOMPARE(device.txBuffer(), expected);
}

void tst_DS4520Device::setTxData_wholeImageKeepsPullUps_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("size");
    QTest::newRow("full image") << QByteArray(248, '\0') << 248;
    // Sixteen bytes are lengthened to 0xF2 = 242, just enough to hold the pull-up registers at F0
    // and F1.
    QTest::newRow("short image is lengthened") << QByteArray(16, '\x22') << 0xF2;
}

void tst_DS4520Device::setTxData_wholeImageKeepsPullUps()
{
    QFETCH(QByteArray, image);
    QFETCH(int, size);
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    // A receive image with its own pattern shows that a transmit write does not spill into it.
    device.setRxData(QByteArray(248, '\x55'));
    device.setTxData(image);
    QCOMPARE(device.txBuffer().size(), size);
    QCOMPARE(device.txData(0, 16), image.left(16));
    QCOMPARE(device.txData(0xF0, 2), hex("FF01"));
    QCOMPARE(device.rxBuffer(), QByteArray(248, '\x55'));
}

// A write with an offset, unlike a whole image, may overwrite the pull-up registers. The stored
// bytes stay FF 01, so the next clearTxData() puts them back and zeroes the other six.
void tst_DS4520Device::setTxData_pageWiseOverwritesUntilNextClear()
{
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    device.setTxData(0xF0, hex("1122334455667788"));
    QCOMPARE(device.txData(0xF0, 8), hex("1122334455667788"));
    QCOMPARE(device.pullUpEnables(), hex("FF01"));
    device.clearTxData();
    QCOMPARE(device.txData(0xF0, 8), hex("FF01000000000000"));
}

void tst_DS4520Device::textDump_newDevice()
{
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    // Gives the second page different contents in the two images, so swapped blocks would not
    // match.
    device.setRxData(0x08, hex("0102030405060708"));
    const QString zeros8 = QStringLiteral("0000000000000000");
    // Builds the expected block for one image; the arguments are the parts that differ between the
    // two. The listing ends at F7.
    auto block = [&](const char *title, const QString &page1, const QString &f0, const QString &f1) {
        return QStringLiteral("  %1 \n").arg(QLatin1String(title))
            + QStringLiteral("  0-7: %1 EEPROM\n").arg(zeros8)
            + QStringLiteral("  8-F: %1 EEPROM\n").arg(page1)
            + QStringLiteral("  10-17: %1 EEPROM\n").arg(zeros8)
            + QStringLiteral("  18-1F: %1 EEPROM\n").arg(zeros8)
            + QStringLiteral("  20-27: %1 EEPROM\n").arg(zeros8)
            + QStringLiteral("  28-2F: %1 EEPROM\n").arg(zeros8)
            + QStringLiteral("  30-37: %1 EEPROM\n").arg(zeros8)
            + QStringLiteral("  38-3F: %1 EEPROM\n").arg(zeros8)
            + QStringLiteral("  40-EF: RESERVED\n")
            + QStringLiteral("  F0   : %1 PullUp Enable 0\n").arg(f0)
            + QStringLiteral("  F1   : %1 PullUp Enable 1\n").arg(f1)
            + QStringLiteral("  F2   : 00 I/O Control 0\n")
            + QStringLiteral("  F3   : 00 I/O Control 1\n")
            + QStringLiteral("  F4   : 00 Configuration\n")
            + QStringLiteral("  F5-F7: 000000 User EEPROM\n");
    };
    QCOMPARE(textDump(device), block("[Rx Buffer]:", "0102030405060708", "00", "00")
                                   + block("[Tx Buffer]:", zeros8, "FF", "01"));
}

void tst_DS4520Device::htmlDump_newDevice()
{
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    const QString zeros8 = QStringLiteral("0000000000000000");
    QString expected = htmlTableHead();
    // Eight rows of eight bytes cover offsets 00 to 3F, with the offsets in lower-case hex such as
    // "8-f".
    for (int offset = 0; offset < 0x40; offset += 8)
        expected += htmlRow(QStringLiteral("%1-%2").arg(offset, 0, 16).arg(offset + 7, 0, 16),
                            QStringLiteral("EEPROM"), zeros8, zeros8, false);
    expected += htmlRow("40-EF", "RESERVED", "", "", false);
    // The last argument marks a row whose images differ: F0 is 00 received against FF to send, and
    // F1 is 00 against 01.
    expected += htmlRow("F0", "PullUp Enable 0", "00", "FF", true);
    expected += htmlRow("F1", "PullUp Enable 1", "00", "01", true);
    expected += htmlRow("F2", "I/O Control 0", "00", "00", false);
    expected += htmlRow("F3", "I/O Control 1", "00", "00", false);
    expected += htmlRow("F4", "Configuration", "00", "00", false);
    expected += htmlRow("F5-F7", "User EEPROM", "000000", "000000", false);
    expected += htmlRow("F8", "I/O Status 0 (Not Used)", "", "", false);
    expected += htmlRow("F9", "I/O Status 1 (Not Used)", "", "", false);
    expected += htmlRow("FA-FF", "SRAM (Not Used)", "", "", false);
    expected += QStringLiteral("</table>\n");
    // Offsets follow the stream's digit case: lower case unless the caller asks otherwise.
    QCOMPARE(htmlDump(device), expected);
    QVERIFY(htmlDump(device, QTextStream::UppercaseDigits).contains("<td>8-F:</td>"));
}

void tst_DS4520Device::htmlDump_marksChangedEepromPage_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("row");
    // The offset is the byte to change and the row is the cell that should be marked, so 0x3F, the
    // last byte of its page, must mark 38-3F.
    QTest::newRow("page 0") << 0x00 << "<td class='diff'>0-7:</td>";
    QTest::newRow("page 7") << 0x3F << "<td class='diff'>38-3F:</td>";
    QTest::newRow("control 1") << 0xF3 << "<td class='diff'>F3:</td>";
    QTest::newRow("user eeprom") << 0xF6 << "<td class='diff'>F5-F7:</td>";
}

void tst_DS4520Device::htmlDump_marksChangedEepromPage()
{
    QFETCH(int, offset);
    QFETCH(QString, row);
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    // Makes the images equal first; otherwise the pull-up rows F0 and F1 would be marked as well
    // and the count of one would fail.
    device.setRxData(device.txBuffer());
    device.setTxData(quint8(offset), hex("99"));
    const QString html = htmlDump(device, QTextStream::UppercaseDigits);
    QVERIFY2(html.contains(row), qPrintable(html));
    QCOMPARE(html.count("class='diff'"), 1);
}

CORVANE_TEST_MAIN(tst_DS4520Device)
#include "tst_ds4520device.moc"
