/*
 * Checks what the chip classes share through Device: place, names, page geometry, the receive and
 * transmit buffers, and the dirty tests that compare the two. makeDevice() supplies the objects
 * for the tables keyed by type number; the other tests pick a chip whose geometry suits the case.
 * Buffer access pads with zeros past the end and never wraps at 256, and page comparison follows
 * the same padding, whereas isDirty() on the whole device also counts a difference in length.
 */
#ifndef Q_MOC_RUN
#include "dumptext.h"
#include "testdevices.h"
#include "testmain.h"

#include <climits>
#include <type_traits>
#endif

namespace {

// Device types and image selectors arrive as plain numbers: every int must be a value (the
// sanitizer run reports a load of any other).
static_assert(std::is_same<std::underlying_type_t<Device::DeviceTypes>, int>::value, "every int is a type");
static_assert(std::is_same<std::underlying_type_t<Device::Image>, int>::value, "every int is an image");

// Gives each byte its own index as value, so that a slice shows where it was taken from: the byte
// at 8 is 08h. Values repeat from 256 bytes on.
QByteArray counting(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i);
    return bytes;
}

} // namespace

class tst_Device : public QObject
{
    Q_OBJECT

private slots:
    void construction_keepsPlaceAndTruncatesTo8Bits();
    void deviceName_data();
    void deviceName();
    void geometry_data();
    void geometry();
    void newDevice_buffersMatchMemorySize_data();
    void newDevice_buffersMatchMemorySize();
    void slicing_data();
    void slicing();
    void copying_growsBufferWithZeros_data();
    void copying_growsBufferWithZeros();
    void isDirty_data();
    void isDirty();
    void pageDirty_followsPageGeometry();
    void pageDirty_pagePastBufferEndComparesAsZeros();
    void pageDirty_negativePageIsRefused_data();
    void pageDirty_negativePageIsRefused();
    void ioOperations_baseAnswersNothing();
    void baseHtml_writesTableHead();
};

// Both numbers are kept as 8 bits: 101h becomes bus 1 and 1A0h becomes address A0h.
void tst_Device::construction_keepsPlaceAndTruncatesTo8Bits()
{
    CAT24AA02Device device(0x101, 0x1A0, QStringLiteral("U3"));
    QCOMPARE(device.busNumber(), quint8(1));
    QCOMPARE(device.busAddress(), quint8(0xA0));
    QCOMPARE(device.name(), QStringLiteral("U3"));
    QVERIFY(device.pullUpEnables().isEmpty());
}

void tst_Device::deviceName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "SC18IM700";
    QTest::newRow("1") << 1 << "DS4520";
    QTest::newRow("2") << 2 << "ISL22343";
    QTest::newRow("3") << 3 << "X95840";
    // Type 4 has a name but no chip object, so for this row the static lookup alone is checked.
    QTest::newRow("4 has no class") << 4 << "M25P40";
    QTest::newRow("5") << 5 << "CAT24AA02";
    QTest::newRow("6") << 6 << "AD5144A";
    QTest::newRow("7") << 7 << "X9408";
    QTest::newRow("8") << 8 << "Device name not specified in device!!!";
    QTest::newRow("-1") << -1 << "Device name not specified in device!!!";
    QTest::newRow("largest") << INT_MAX << "Device name not specified in device!!!";
    QTest::newRow("smallest") << INT_MIN << "Device name not specified in device!!!";
}

void tst_Device::deviceName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(Device::deviceName(static_cast<Device::DeviceTypes>(type)), name);
    // makeDevice() gives none for type 4 and unknown numbers; for the rest, the object must report
    // the same type and name as the static lookup.
    if (auto device = makeDevice(type)) {
        QCOMPARE(int(device->type()), type);
        QCOMPARE(device->deviceName(), name);
        QCOMPARE(device->partNumber(), name);
    }
}

void tst_Device::geometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("readPages");
    QTest::addColumn<int>("writePages");
    QTest::addColumn<int>("readSize");
    QTest::addColumn<int>("writeSize");
    QTest::addColumn<int>("readAddress");
    QTest::addColumn<int>("writeAddress");
    QTest::addColumn<int>("memorySize");

    // The bridge reads 11 registers at 0 and one GPIO byte at address 12, just past its 12-byte
    // image. It has no write pages, so write sizes and addresses are 0.
    QTest::newRow("bridge registers") << 0 << 0 << 2 << 0 << 11 << 0 << 0 << 0 << 12;
    QTest::newRow("bridge page 1") << 0 << 1 << 2 << 0 << 1 << 0 << 12 << 0 << 12;
    // Page 12 is above the page count of 2, yet answers with the same size and address as page 1.
    QTest::newRow("bridge gpio page 12") << 0 << 12 << 2 << 0 << 1 << 0 << 12 << 0 << 12;
    // Pages 0 to 7 cover 00h to 3Fh in steps of 8, then page 8 jumps to F0h. The image must span
    // the gap: F0h + 8 is 248, although the 9 pages hold just 72 bytes.
    QTest::newRow("ds4520 page 0") << 1 << 0 << 9 << 9 << 8 << 8 << 0x00 << 0x00 << 248;
    QTest::newRow("ds4520 page 1") << 1 << 1 << 9 << 9 << 8 << 8 << 0x08 << 0x08 << 248;
    QTest::newRow("ds4520 page 7") << 1 << 7 << 9 << 9 << 8 << 8 << 0x38 << 0x38 << 248;
    QTest::newRow("ds4520 page 8") << 1 << 8 << 9 << 9 << 8 << 8 << 0xF0 << 0xF0 << 248;
    // The whole chip is read as one page of 15 bytes but written one byte per page, so a read page
    // number must not be used as a write page number.
    QTest::newRow("isl22343 page 0") << 2 << 0 << 1 << 15 << 15 << 1 << 0 << 0 << 15;
    QTest::newRow("isl22343 page 14") << 2 << 14 << 1 << 15 << 15 << 1 << 0 << 14 << 15;
    QTest::newRow("x95840 page 0") << 3 << 0 << 1 << 4 << 4 << 1 << 0 << 0 << 4;
    QTest::newRow("x95840 page 3") << 3 << 3 << 1 << 4 << 4 << 1 << 0 << 3 << 4;
    // Here the pages cover the memory without a gap: 32 * 8 = 256, with page 7 at 7 * 8 = 38h.
    QTest::newRow("cat24aa02 page 0") << 5 << 0 << 32 << 32 << 8 << 8 << 0x00 << 0x00 << 256;
    QTest::newRow("cat24aa02 page 7") << 5 << 7 << 32 << 32 << 8 << 8 << 0x38 << 0x38 << 256;
    QTest::newRow("cat24aa02 page 31") << 5 << 31 << 32 << 32 << 8 << 8 << 0xF8 << 0xF8 << 256;
    // Four pages of one byte in both directions, so page number and address are equal.
    QTest::newRow("ad5144a page 0") << 6 << 0 << 4 << 4 << 1 << 1 << 0 << 0 << 4;
    QTest::newRow("ad5144a page 2") << 6 << 2 << 4 << 4 << 1 << 1 << 2 << 2 << 4;
    // This chip has no read pages, though it does have a 4-byte image and four write pages.
    QTest::newRow("x9408 page 0") << 7 << 0 << 0 << 4 << 0 << 1 << 0 << 0 << 4;
    QTest::newRow("x9408 page 3") << 7 << 3 << 0 << 4 << 0 << 1 << 0 << 3 << 4;
}

void tst_Device::geometry()
{
    QFETCH(int, type);
    QFETCH(int, page);
    auto device = makeDevice(type);
    QVERIFY(device);
    // QTEST fetches the expected value from the named column of the current data row and compares
    // it with the first argument.
    QTEST(device->readPages(), "readPages");
    QTEST(device->writePages(), "writePages");
    QTEST(device->readPageSize(page), "readSize");
    QTEST(device->writePageSize(page), "writeSize");
    QTEST(device->readPageAddress(page), "readAddress");
    QTEST(device->writePageAddress(page), "writeAddress");
    QTEST(device->memorySize(), "memorySize");
}

void tst_Device::newDevice_buffersMatchMemorySize_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("txSize");
    // The bridge's receive image is 12 bytes while its transmit image starts empty, which is why
    // the transmit size has a column of its own.
    QTest::newRow("bridge: no transmit image") << 0 << 0;
    QTest::newRow("ds4520") << 1 << 248;
    QTest::newRow("isl22343") << 2 << 15;
    QTest::newRow("x95840") << 3 << 4;
    QTest::newRow("cat24aa02") << 5 << 256;
    QTest::newRow("ad5144a") << 6 << 4;
    QTest::newRow("x9408") << 7 << 4;
}

void tst_Device::newDevice_buffersMatchMemorySize()
{
    QFETCH(int, type);
    QFETCH(int, txSize);
    auto device = makeDevice(type);
    // The receive buffer of each chip starts as zeros of the full memory size, the bridge
    // included.
    QCOMPARE(device->rxBuffer(), QByteArray(device->memorySize(), '\0'));
    QCOMPARE(device->txBuffer().size(), txSize);
}

void tst_Device::slicing_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("inside") << 8 << 4 << QByteArray::fromHex("08090A0B");
    // Index 248 is the first one past the buffer, so the slice keeps its requested length and
    // holds zeros alone.
    QTest::newRow("starts at the end") << 248 << 3 << QByteArray(3, '\0');
    // Indexes 244 to 247 give F4 to F7; the four indexes past the end read as zeros.
    QTest::newRow("runs past the end") << 244 << 8 << QByteArray::fromHex("F4F5F6F700000000");
    // 250 + 6 is 256, not byte 0: the index does not wrap at 8 bits.
    QTest::newRow("no wrap at 256") << 250 << 10 << QByteArray(10, '\0');
    QTest::newRow("count 0") << 0 << 0 << QByteArray();
}

void tst_Device::slicing()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    device.setRxData(counting(248));
    // The qualified name calls Device's own setTxData() whatever DS4520Device does under that
    // name, so the transmit buffer holds the counting bytes as given.
    device.Device::setTxData(counting(248));
    QCOMPARE(device.rxBuffer().size(), 248);
    QCOMPARE(device.rxData(quint8(start), quint8(count)), expected);
    QCOMPARE(device.txData(quint8(start), quint8(count)), expected);
}

void tst_Device::copying_growsBufferWithZeros_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("inside") << QByteArray(4, '\0') << 1 << QByteArray::fromHex("AABB")
                            << QByteArray::fromHex("00AABB00");
    // The same growth as when a GPIO state is stored in the bridge's 12-byte image: offset 12
    // makes it 13 bytes.
    QTest::newRow("one past the end")
        << QByteArray(12, '\0') << 12 << QByteArray::fromHex("55")
        << QByteArray(12, '\0') + QByteArray::fromHex("55");
    // Offset 1 overwrites 02 and the other two bytes are appended, so 2 bytes become 4.
    QTest::newRow("across the end") << QByteArray::fromHex("0102") << 1 << QByteArray::fromHex("AABBCC")
                                    << QByteArray::fromHex("01AABBCC");
    // The buffer had one byte, so indexes 1 to 3 are filled with zeros before AA lands at 4.
    QTest::newRow("gap filled with zeros") << QByteArray::fromHex("01") << 4
                                           << QByteArray::fromHex("AA")
                                           << QByteArray::fromHex("01000000AA");
    // The offset is 8 bits wide but the end is not: 250 + 10 makes 260 bytes, and the first bytes
    // stay 11h.
    QTest::newRow("no wrap at 256") << QByteArray(250, '\x11') << 250 << QByteArray(10, '\x22')
                                    << QByteArray(250, '\x11') + QByteArray(10, '\x22');
    // Offset 5 lies past the 2 bytes, yet with nothing to store the buffer must not be padded up
    // to it.
    QTest::newRow("empty bytes change nothing") << QByteArray::fromHex("0102") << 5 << QByteArray()
                                                << QByteArray::fromHex("0102");
}

void tst_Device::copying_growsBufferWithZeros()
{
    QFETCH(QByteArray, before);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, after);
    // The chip has 4 bytes of memory, but the whole-buffer setters take the shorter and longer
    // buffers of these rows as they are.
    X95840Device device(0, 0x50, QStringLiteral("U6"));
    device.setRxData(before);
    device.setTxData(before);
    device.setRxData(quint8(offset), bytes);
    device.setTxData(quint8(offset), bytes);
    QCOMPARE(device.rxBuffer(), after);
    QCOMPARE(device.txBuffer(), after);
}

void tst_Device::isDirty_data()
{
    QTest::addColumn<QByteArray>("rx");
    QTest::addColumn<QByteArray>("tx");
    QTest::addColumn<bool>("dirty");
    QTest::newRow("equal") << QByteArray::fromHex("01020304") << QByteArray::fromHex("01020304") << false;
    QTest::newRow("one byte differs") << QByteArray::fromHex("01020304") << QByteArray::fromHex("01020305") << true;
    // The extra byte is zero and still counts: the whole buffers are compared with their lengths.
    // A page comparison would read the missing byte as zero and see no difference.
    QTest::newRow("longer tx, same start") << QByteArray::fromHex("0102") << QByteArray::fromHex("010200") << true;
    QTest::newRow("longer rx, same start") << QByteArray::fromHex("010200") << QByteArray::fromHex("0102") << true;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << false;
}

void tst_Device::isDirty()
{
    QFETCH(QByteArray, rx);
    QFETCH(QByteArray, tx);
    QFETCH(bool, dirty);
    X95840Device device(0, 0x50, QStringLiteral("U6"));
    device.setRxData(rx);
    device.setTxData(tx);
    QCOMPARE(device.isDirty(), dirty);
}

void tst_Device::pageDirty_followsPageGeometry()
{
    CAT24AA02Device eeprom(0, 0xA0, QStringLiteral("U3"));
    QVERIFY(!eeprom.isDirty());
    // 3Ah is 58, and 58 / 8 gives page 7. Read and write pages share one geometry on this chip, so
    // a single loop serves both.
    eeprom.setTxData(0x3A, QByteArray(1, '\x5A'));
    QVERIFY(eeprom.isDirty());
    for (int page = 0; page < eeprom.writePages(); ++page) {
        QCOMPARE(eeprom.readPageIsDirty(page), page == 7);
        QCOMPARE(eeprom.writePageIsDirty(page), page == 7);
    }

    // Read and write pages differ: one read page, one write page per wiper.
    ISL22343Device pot(0, 0x58, QStringLiteral("U5"));
    // Register 9 is write page 9, while the single read page spans all 15 bytes and is therefore
    // dirty as a whole.
    pot.setTxData(0x09, QByteArray(1, '\x01'));
    QVERIFY(pot.readPageIsDirty(0));
    for (int page = 0; page < pot.writePages(); ++page)
        QCOMPARE(pot.writePageIsDirty(page), page == 9);
}

void tst_Device::pageDirty_pagePastBufferEndComparesAsZeros()
{
    // The bridge's GPIO page lies past its 12-byte image until a GPIO state is stored.
    SC18IM700 bridge(QStringLiteral("U17"));
    // The bridge starts without a transmit image; copying the receive buffer gives both 12 bytes,
    // so the GPIO page at 12 lies past the end of both and compares as equal.
    bridge.setTxData(bridge.rxBuffer());
    QVERIFY(!bridge.readPageIsDirty(SC18IM700::GpioPage));
    // Storing 0Fh at 12 grows the receive buffer to 13 bytes. The transmit buffer has no byte
    // there, so 0Fh is compared with 0; the register page in front of it is unaffected.
    bridge.setRxData(quint8(bridge.readPageAddress(SC18IM700::GpioPage)), QByteArray(1, '\x0F'));
    QVERIFY(bridge.readPageIsDirty(SC18IM700::GpioPage));
    QVERIFY(!bridge.readPageIsDirty(SC18IM700::RegisterPage));
}

void tst_Device::pageDirty_negativePageIsRefused_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("-1") << -1;
    QTest::newRow("-40") << -40;
    QTest::newRow("smallest") << INT_MIN;
}

// A negative page lies before the buffers: nothing is read there, and it is never dirty.
void tst_Device::pageDirty_negativePageIsRefused()
{
    QFETCH(int, page);
    CAT24AA02Device eeprom(0, 0xA0, QStringLiteral("U3"));
    // With each byte different from the receive buffer, page 0 is dirty. A negative page therefore
    // reports clean because of its number, not because the contents happen to match.
    eeprom.setTxData(QByteArray(256, '\x5A'));
    QVERIFY(eeprom.readPageIsDirty(0));
    QVERIFY(!eeprom.readPageIsDirty(page));
    QVERIFY(!eeprom.writePageIsDirty(page));
}

// An EEPROM has no I/O pins, so it shows the base class behaviour: setters change nothing, and
// getters answer false or 0.
void tst_Device::ioOperations_baseAnswersNothing()
{
    CAT24AA02Device device(0, 0xA0, QStringLiteral("U3"));
    // Both images are all ones, so an answer taken from either of them would be true or FFh rather
    // than false or 0.
    device.setRxData(QByteArray(256, '\xFF'));
    device.setTxData(QByteArray(256, '\xFF'));
    device.setIoPinState(3, false);
    device.setIoPinPullUpEnable(8, false);
    device.setIoPortValue(0, 0x12);
    device.setPullUpEnables(QByteArray::fromHex("0F00"));
    QCOMPARE(device.ioPinState(3, Device::TxImage), false);
    QCOMPARE(device.ioPinPullUpEnable(3, Device::RxImage), false);
    QCOMPARE(device.ioPortValue(0, Device::TxImage), quint8(0));
    QCOMPARE(device.txBuffer(), QByteArray(256, '\xFF'));
    QVERIFY(device.pullUpEnables().isEmpty());
}

void tst_Device::baseHtml_writesTableHead()
{
    // A chip class starts its table with the base head; X9408 is the smallest.
    X9408Device device(1, 0x52, QStringLiteral("U41:5"));
    QString html;
    QTextStream stream(&html);
    // The qualified call runs the base version alone, so the result has neither value rows nor the
    // closing table tag; those are left to the chip class.
    device.Device::toHtml(stream);
    QCOMPARE(html, QStringLiteral("<table class='device-table'>\n"
                                  "<thead><tr>\n"
                                  "<th class='address'>Address</th>\n"
                                  "<th class='description'>Description</th>\n"
                                  "<th class='rxbuffer'>Rx Buffer</th>\n"
                                  "<th class='txbuffer'>Tx Buffer</th>\n"
                                  "</tr></thead>\n"));
    // Ties the shared helper to the text written out above, so tests that use htmlTableHead()
    // check against the same head.
    QCOMPARE(html, htmlTableHead());
    QString text;
    QTextStream textStream(&text);
    // The base class writes nothing as text: there is no common heading as there is in HTML.
    device.Device::output(textStream);
    QVERIFY(text.isEmpty());
}

CORVANE_TEST_MAIN(tst_Device)
#include "tst_device.moc"
