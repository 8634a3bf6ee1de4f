#ifndef Q_MOC_RUN
#include "cat24aa02device.h"
#include "ds4520device.h"
#include "field.h"
#include "identityproxyfield.h"
#include "iopinfield.h"
#include "ioportfield.h"
#include "logcapture.h"
#include "nullfield.h"
#include "standinmodel.h"
#include "testmain.h"
#include "x9408device.h"

#include <QTextStream>

#include <memory>
#endif

namespace {

QByteArray hexField(const char *text)
{
    return QByteArray::fromHex(text);
}

// Unsigned on purpose: where char is signed, a byte such as A5 would widen to a negative number
// and fail the comparison with 0xA5.
quint8 byteAtField(const QByteArray &buffer, int index)
{
    return static_cast<quint8>(buffer.at(index));
}

// Returns what the field writes to a stream whose integer base the caller picks, since part of the
// output depends on that base.
QString dump(Field &field, int integerBase = 10)
{
    QString text;
    QTextStream stream(&text);
    stream.setIntegerBase(integerBase);
    field.output(stream);
    stream.flush();
    return text;
}

// A write-only potentiometer level on a model row, kept in an EEPROM byte by a proxy field.
struct ProxiedLevel
{
    // The order of these members matters. They are initialised from top to bottom, and the fields
    // below are given the addresses of the model and the devices, which must exist by then. On
    // destruction the fields go first, before what they point to.
    StandInModel model;
    X9408Device pot{1, 0x52, QStringLiteral("U41:5")};
    CAT24AA02Device eeprom{1, 0xAA, QStringLiteral("U9")};
    // The level sits at address 02 of the potentiometer, with 3F as its value in the row.
    int row = model.addRow(QStringLiteral("D:1.52.02"), hexField("3F"));
    Field source{&model, row, &pot};
    // Keeps one byte at 0x42 of the EEPROM for the source field.
    IdentityProxyField proxy{&source, 0x42, 1, &eeprom};
};

} // namespace

// The slots share no state: each builds its own model, device and field, and uses the index
// returned by addRow() to look at the row afterwards.
class tst_Fields : public QObject
{
    Q_OBJECT

private slots:
    void plainField_mapsBytesBothWays_data();
    void plainField_mapsBytesBothWays();
    void plainField_valuePastBufferEndReadsZero();
    void rxEmbeddedValue_offset();
    void fieldWithoutDevice_changesNothing();
    void pinField_mapToEmbeddedData_data();
    void pinField_mapToEmbeddedData();
    void pinField_mapFromEmbeddedData_data();
    void pinField_mapFromEmbeddedData();
    void pinField_setsPullUpFromConfig_data();
    void pinField_setsPullUpFromConfig();
    void pinField_texts();
    void portField_replacesFirstPullUpByte();
    void portField_mapsPortBothWays();
    void isChanged_onlyItsOwnPlace_data();
    void isChanged_onlyItsOwnPlace();
    void nullField_takesPlaceFromAddressText();
    void nullField_movesNoBytes();
    void nullField_fieldSizeToString_data();
    void nullField_fieldSizeToString();
    void proxyField_writeStoresSourceValueInOwnDevice();
    void proxyField_readRestoresSourceDeviceAndRow();
    void proxyField_answersForItsSource();
    void proxyField_withoutSourceLogsError();
    void output_fieldRow_data();
    void output_fieldRow();
    void output_nullFieldRow();
    void output_proxyFieldRow_data();
    void output_proxyFieldRow();
    void output_valueTextIsEscaped();
};

void tst_Fields::plainField_mapsBytesBothWays_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("offset");
    // The third part of an address is the offset and, for an E address, the fourth is the length,
    // both in hex: E:1.A8.20.04 means four bytes from 0x20. A B address has no length and covers
    // one byte.
    QTest::newRow("one byte") << QStringLiteral("B:1.A8.0C") << hexField("5A") << 0x0C;
    QTest::newRow("four bytes") << QStringLiteral("E:1.A8.20.04") << hexField("11223344") << 0x20;
    QTest::newRow("run across a page") << QStringLiteral("E:1.A8.06.03") << hexField("A1B2C3") << 0x06;
    // Offsets FE and FF are the last two of the 256 bytes, so the run ends exactly at the end of
    // the buffer.
    QTest::newRow("last bytes") << QStringLiteral("E:1.A8.FE.02") << hexField("7788") << 0xFE;
}

void tst_Fields::plainField_mapsBytesBothWays()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, value);
    QFETCH(int, offset);
    StandInModel model;
    CAT24AA02Device device(1, 0xA8, QStringLiteral("U3"));
    const int row = model.addRow(address, value);
    Field field(&model, row, &device);
    QCOMPARE(int(field.memoryAddress()), offset);
    QCOMPARE(int(field.memorySize()), value.size());

    // Only the field's bytes change in the transmit buffer.
    field.mapToEmbeddedData();
    // The expected image is zero except for the field's run, so a byte written before or after it
    // fails the comparison.
    QByteArray expectedTx(256, '\0');
    expectedTx.replace(offset, value.size(), value);
    QCOMPARE(device.txBuffer(), expectedTx);
    QCOMPARE(field.txEmbeddedValue(0), value);
    QCOMPARE(device.rxBuffer(), QByteArray(256, '\0'));

    // The received bytes at the field's place become the row's value.
    QByteArray rx(256, '\x55');
    // Reversing makes the received bytes differ from what the row already holds, so 11223344 must
    // become 44332211. A single byte stays the same when reversed; there the set count of one
    // shows that the row was written.
    QByteArray received = value;
    std::reverse(received.begin(), received.end());
    rx.replace(offset, received.size(), received);
    device.setRxData(rx);
    field.mapFromEmbeddedData();
    QCOMPARE(model.value(row), received);
    QCOMPARE(model.setCount(row), 1);
}

void tst_Fields::plainField_valuePastBufferEndReadsZero()
{
    StandInModel model;
    CAT24AA02Device device(1, 0xA8, QStringLiteral("U3"));
    // Supplies offsets 0 to 4 only. The field wants 3 to 6, so it gets 04 and 05 and then two
    // zeros. The row starts as FF bytes to show that the zeros were really stored.
    device.setRxData(hexField("0102030405"));
    const int row = model.addRow(QStringLiteral("E:1.A8.03.04"), hexField("FFFFFFFF"));
    Field field(&model, row, &device);
    field.mapFromEmbeddedData();
    QCOMPARE(model.value(row), hexField("04050000"));
}

void tst_Fields::rxEmbeddedValue_offset()
{
    StandInModel model;
    CAT24AA02Device device(1, 0xA8, QStringLiteral("U3"));
    QByteArray rx;
    // Each byte holds its own offset, so a value read back tells where it came from.
    for (int i = 0; i < 256; ++i)
        rx.append(static_cast<char>(i));
    device.setRxData(rx);
    device.setTxData(0, rx);
    Field field(&model, model.addRow(QStringLiteral("E:1.A8.10.02")), &device);
    // The argument is added to the field's address: 0x10 + 1 gives the two bytes at 11 and 12.
    QCOMPARE(field.rxEmbeddedValue(1), hexField("1112"));
    QCOMPARE(field.txEmbeddedValue(1), hexField("1112"));
    // The start wraps at 8 bits like every in-device address.
    Field last(&model, model.addRow(QStringLiteral("E:1.A8.FF.02")), &device);
    // 0xFF + 1 is 0x100, whose low eight bits are 0, so the two bytes come from offsets 0 and 1.
    QCOMPARE(last.rxEmbeddedValue(1), hexField("0001"));
}

// With a null device both mapping calls do nothing. The set count of zero shows that the row is
// not even rewritten with its old value, and the embedded values come back empty rather than
// filled with zeros.
void tst_Fields::fieldWithoutDevice_changesNothing()
{
    StandInModel model;
    const int row = model.addRow(QStringLiteral("B:1.A8.0C"), hexField("5A"));
    Field field(&model, row, nullptr);
    field.mapToEmbeddedData();
    field.mapFromEmbeddedData();
    QCOMPARE(model.value(row), hexField("5A"));
    QCOMPARE(model.setCount(row), 0);
    QVERIFY(field.rxEmbeddedValue(0).isEmpty());
    QVERIFY(field.txEmbeddedValue(0).isEmpty());
}

// The first letter of the suffix gives the polarity: H drives the pin with the value, L with its
// inverse. Each row starts the pin in the state opposite to the expected one, so the mapping has
// to change it to pass.
void tst_Fields::pinField_mapToEmbeddedData_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("initialState");
    QTest::addColumn<bool>("pinState");
    QTest::newRow("active high, 1") << QStringLiteral("I:0.A0.03.HE") << hexField("01") << false << true;
    QTest::newRow("active high, 0") << QStringLiteral("I:0.A0.03.HE") << hexField("00") << true << false;
    // FE is non-zero but has bit 0 clear, so it counts as off.
    QTest::newRow("active high, only bit 0 counts") << QStringLiteral("I:0.A0.03.HE") << hexField("FE") << true << false;
    QTest::newRow("active low, 1 clears the pin") << QStringLiteral("I:0.A0.03.LE") << hexField("01") << true << false;
    QTest::newRow("active low, 0 sets the pin") << QStringLiteral("I:0.A0.03.LE") << hexField("00") << false << true;
    QTest::newRow("active high, empty value") << QStringLiteral("I:0.A0.03.HE") << QByteArray() << true << false;
    // An empty value counts as 0, which on an active-low pin means that the pin is set.
    QTest::newRow("active low, empty value") << QStringLiteral("I:0.A0.03.LE") << QByteArray() << false << true;
    QTest::newRow("no suffix is active high") << QStringLiteral("I:0.A0.05") << hexField("01") << false << true;
    QTest::newRow("ninth pin, active low") << QStringLiteral("I:0.A0.08.LD") << hexField("01") << true << false;
}

void tst_Fields::pinField_mapToEmbeddedData()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, value);
    QFETCH(bool, initialState);
    QFETCH(bool, pinState);
    StandInModel model;
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    const int row = model.addRow(address, value);
    IoPinField field(&model, row, &device);
    const int pin = field.memoryAddress();
    // The neighbouring pins are on, so a change of the wrong bit shows.
    for (int other = 0; other <= 8; ++other)
        device.setIoPinState(other, other != pin || initialState);
    const QByteArray before = device.txBuffer();

    field.mapToEmbeddedData();

    QCOMPARE(device.ioPinState(pin, Device::TxImage), pinState);
    // The field reports the logical value, not the pin level: with an active-low address and value
    // 01 the pin is low, yet this returns true. The size is tested first because an empty array
    // has no byte 0.
    QCOMPARE(field.ioPinState(Device::TxImage), bool(value.size() && (value.at(0) & 1)));
    for (int other = 0; other <= 8; ++other) {
        if (other != pin)
            QVERIFY(device.ioPinState(other, Device::TxImage));
    }
    QByteArray after = device.txBuffer();
    // Both control registers are put back before the comparison, as their pins were checked above.
    // What remains, including the pull-up registers, must be unchanged.
    after[DS4520Device::IoControl0] = before.at(DS4520Device::IoControl0);
    after[DS4520Device::IoControl1] = before.at(DS4520Device::IoControl1);
    QCOMPARE(after, before);
}

void tst_Fields::pinField_mapFromEmbeddedData_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("pinState");
    QTest::addColumn<QByteArray>("value");
    // The value is the pin level for an active-high address and its inverse for an active-low one,
    // so a low pin on an L address reads as 01.
    QTest::newRow("active high, pin 1") << QStringLiteral("I:0.A0.03.HE") << true << hexField("01");
    QTest::newRow("active high, pin 0") << QStringLiteral("I:0.A0.03.HE") << false << hexField("00");
    QTest::newRow("active low, pin 0") << QStringLiteral("I:0.A0.03.LE") << false << hexField("01");
    QTest::newRow("active low, pin 1") << QStringLiteral("I:0.A0.03.LE") << true << hexField("00");
    QTest::newRow("ninth pin, active low, pin 0") << QStringLiteral("I:0.A0.08.LE") << false << hexField("01");
}

void tst_Fields::pinField_mapFromEmbeddedData()
{
    QFETCH(QString, address);
    QFETCH(bool, pinState);
    QFETCH(QByteArray, value);
    StandInModel model;
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    // 55 is neither of the two possible results, so a row that was never written would fail.
    const int row = model.addRow(address, hexField("55"));
    IoPinField field(&model, row, &device);
    // Every other pin has the opposite state.
    const int pin = field.memoryAddress();
    const quint8 others = pinState ? 0x00 : 0xFF;
    QByteArray rx(248, '\0');
    // Flips the field's own bit against the fill. For pin 3 high, the fill is 00 and the first
    // register becomes 08; for pin 8 low, the fill is FF and the second register becomes FE. A
    // read of the wrong bit therefore gives the wrong value.
    rx[DS4520Device::IoControl0] = static_cast<char>(pin > 7 ? others : (others ^ (1u << pin)));
    rx[DS4520Device::IoControl1] = static_cast<char>(pin > 7 ? (others ^ 1u) : others);
    device.setRxData(rx);

    field.mapFromEmbeddedData();
    QCOMPARE(model.value(row), value);
    // Again the logical value: a low pin on an active-low address gives true.
    QCOMPARE(field.ioPinState(Device::RxImage), value.at(0) == 1);
}

void tst_Fields::pinField_setsPullUpFromConfig_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("activeHigh");
    QTest::addColumn<QByteArray>("pullUps");
    // The second letter of the suffix sets the pull-up: E leaves the pin's bit on and D clears it.
    // Pin 3 turns FF into F7, pin 0 turns it into FE, and pin 8 turns the second byte from 01 into
    // 00.
    QTest::newRow("enabled") << QStringLiteral("I:0.A0.03.HE") << true << hexField("FF01");
    QTest::newRow("disabled") << QStringLiteral("I:0.A0.03.HD") << true << hexField("F701");
    QTest::newRow("active low, disabled") << QStringLiteral("I:0.A0.00.LD") << false << hexField("FE01");
    QTest::newRow("ninth pin disabled") << QStringLiteral("I:0.A0.08.LD") << false << hexField("FF00");
}

void tst_Fields::pinField_setsPullUpFromConfig()
{
    QFETCH(QString, address);
    QFETCH(bool, activeHigh);
    QFETCH(QByteArray, pullUps);
    StandInModel model;
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    // Building the field is enough to set the pull-up in the device; no mapping call is made
    // before the checks below.
    IoPinField field(&model, model.addRow(address), &device);
    QCOMPARE(field.activeHigh(), activeHigh);
    QCOMPARE(int(field.memorySize()), 1);
    QCOMPARE(device.pullUpEnables(), pullUps);
    QCOMPARE(device.txData(DS4520Device::PullUpEnable0, 2), pullUps);
    // An erase keeps what the fields configured.
    device.clearTxData();
    QCOMPARE(device.txData(DS4520Device::PullUpEnable0, 2), pullUps);
}

void tst_Fields::pinField_texts()
{
    StandInModel model;
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    IoPinField field(&model, model.addRow(QStringLiteral("I:0.A0.08.LE")), &device);
    QCOMPARE(field.memoryAddressToString(), QStringLiteral("IO_8"));
    QCOMPARE(field.memoryType(), Corvane::FieldIoPin);
    QCOMPARE(field.memoryConfigToString(), QStringLiteral("I/O Pin config 1"));
    IoPortField port(&model, model.addRow(QStringLiteral("P:0.A0.00.0F")), &device);
    // The configuration is written in hex in the address and shown in decimal, so 0F appears as
    // 15.
    QCOMPARE(port.memoryConfigToString(), QStringLiteral("I/O Port config 15"));
    QCOMPARE(port.memoryAddressToString(), QStringLiteral("addr 00"));
}

void tst_Fields::isChanged_onlyItsOwnPlace_data()
{
    QTest::addColumn<QString>("address");
    // The byte at this offset has the given bits flipped in the transmit image; -1 leaves both
    // images alike.
    QTest::addColumn<int>("changedByte");
    QTest::addColumn<int>("changedBits");
    QTest::addColumn<bool>("changed");
    const int io0 = DS4520Device::IoControl0;
    const int io1 = DS4520Device::IoControl1;
    QTest::newRow("byte, same") << QStringLiteral("D:0.A0.10") << -1 << 0 << false;
    QTest::newRow("byte, its own") << QStringLiteral("D:0.A0.10") << 0x10 << 0x01 << true;
    QTest::newRow("byte, the next") << QStringLiteral("D:0.A0.10") << 0x11 << 0xFF << false;
    QTest::newRow("pin, same") << QStringLiteral("I:0.A0.05.HE") << -1 << 0 << false;
    // Pin 5 has mask 1 << 5 = 0x20. The next row flips the remaining bits, FF ^ 20 = DF, which
    // must not count as a change of this pin.
    QTest::newRow("pin, its own") << QStringLiteral("I:0.A0.05.HE") << io0 << 0x20 << true;
    QTest::newRow("pin, the others of its port") << QStringLiteral("I:0.A0.05.HE") << io0 << 0xDF << false;
    QTest::newRow("ninth pin, its own") << QStringLiteral("I:0.A0.08.LE") << io1 << 0x01 << true;
    QTest::newRow("ninth pin, the first port") << QStringLiteral("I:0.A0.08.LE") << io0 << 0xFF << false;
    QTest::newRow("port, its own") << QStringLiteral("P:0.A0.00.0F") << io0 << 0x80 << true;
    QTest::newRow("port, the next") << QStringLiteral("P:0.A0.00.0F") << io1 << 0x01 << false;
}

// What an update of the field would change: its own bytes or pin differ between the images.
void tst_Fields::isChanged_onlyItsOwnPlace()
{
    QFETCH(QString, address);
    QFETCH(int, changedByte);
    QFETCH(int, changedBits);
    QFETCH(bool, changed);
    StandInModel model;
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    const int row = model.addRow(address, hexField("01"));
    std::unique_ptr<Field> field;
    // The first letter of the address picks the kind of field, and one base pointer then serves
    // the same isChanged() check for the three kinds.
    if (address.startsWith(QLatin1Char('I')))
        field = std::make_unique<IoPinField>(&model, row, &device);
    else if (address.startsWith(QLatin1Char('P')))
        field = std::make_unique<IoPortField>(&model, row, &device);
    else
        field = std::make_unique<Field>(&model, row, &device);
    // Read after the field is built, because a pin or port field may change the pull-up registers
    // in its constructor. Starting from this image keeps those registers equal on both sides.
    QByteArray image = device.txBuffer();
    image[0x10] = char(0x5A);
    // A5 has bits both set and clear. Flipping 0x20 gives 85 and changes pin 5, while flipping
    // 0xDF gives 7A and leaves pin 5 at 1.
    image[DS4520Device::IoControl0] = char(0xA5);
    device.setRxData(image);
    if (changedByte >= 0)
        image[changedByte] = char(image.at(changedByte) ^ changedBits);
    device.setTxData(image);
    QCOMPARE(field->isChanged(), changed);
}

// The last part of a port address replaces the first pull-up byte as a whole, so 0F switches off
// the upper four. The second byte, which belongs to the ninth pin, stays 01.
void tst_Fields::portField_replacesFirstPullUpByte()
{
    StandInModel model;
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    IoPortField field(&model, model.addRow(QStringLiteral("P:0.A0.00.0F")), &device);
    QCOMPARE(int(field.memorySize()), 1);
    QCOMPARE(device.pullUpEnables(), hexField("0F01"));
    QCOMPARE(device.txData(DS4520Device::PullUpEnable0, 2), hexField("0F01"));
}

void tst_Fields::portField_mapsPortBothWays()
{
    StandInModel model;
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    const int row = model.addRow(QStringLiteral("P:0.A0.00"), hexField("A5"));
    IoPortField field(&model, row, &device);
    // Without a configuration part the pull-ups keep their starting value.
    QCOMPARE(device.pullUpEnables(), hexField("FF01"));
    field.mapToEmbeddedData();
    QCOMPARE(int(byteAtField(device.txBuffer(), DS4520Device::IoControl0)), 0xA5);

    QByteArray rx(248, '\0');
    rx[DS4520Device::IoControl0] = '\x3C';
    device.setRxData(rx);
    field.mapFromEmbeddedData();
    QCOMPARE(model.value(row), hexField("3C"));
}

// The place comes from the text passed to the constructor, not from the row's own address: the row
// says one byte at 05, while the field reports four bytes at 20.
void tst_Fields::nullField_takesPlaceFromAddressText()
{
    StandInModel model;
    CAT24AA02Device device(1, 0xA8, QStringLiteral("U3"));
    const int row = model.addRow(QStringLiteral("B:1.A8.05"), hexField("11"));
    NullField field(&model, row, QStringLiteral("E:1.A8.20.04"), &device, QStringLiteral("Spare"));
    QCOMPARE(int(field.memoryAddress()), 0x20);
    QCOMPARE(int(field.memorySize()), 4);
    QCOMPARE(field.memoryType(), Corvane::FieldEeprom);
    QCOMPARE(field.addressText(), QStringLiteral("E:1.A8.20.04"));
    QCOMPARE(field.text(), QStringLiteral("Spare"));
    field.setText(QStringLiteral("Reserved"));
    QCOMPARE(field.text(), QStringLiteral("Reserved"));
}

// Row, transmit and receive image hold three different values, 11, 00 and 77, so a copy in either
// direction would show. The set count of zero also rules out a rewrite of the same value.
void tst_Fields::nullField_movesNoBytes()
{
    StandInModel model;
    CAT24AA02Device device(1, 0xA8, QStringLiteral("U3"));
    device.setRxData(QByteArray(256, '\x77'));
    const int row = model.addRow(QStringLiteral("B:1.A8.05"), hexField("11"));
    NullField field(&model, row, QStringLiteral("B:1.A8.05"), &device, QStringLiteral("Spare"));
    field.mapToEmbeddedData();
    field.mapFromEmbeddedData();
    QCOMPARE(device.txBuffer(), QByteArray(256, '\0'));
    QCOMPARE(model.value(row), hexField("11"));
    QCOMPARE(model.setCount(row), 0);
    QVERIFY(field.embeddedValueToString().isEmpty());
}

// The size text depends on the kind of address: a pin is a bit, while a port or a wiper is a byte.
// EEPROM addresses give "undefined" even when they carry a length, as does text that is no
// address.
void tst_Fields::nullField_fieldSizeToString_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("size");
    QTest::newRow("pin") << QStringLiteral("I:0.A0.03.HE") << QStringLiteral("1 Bit");
    QTest::newRow("port") << QStringLiteral("P:0.A0.00") << QStringLiteral("1 Byte");
    QTest::newRow("wiper") << QStringLiteral("D:1.58.02") << QStringLiteral("1 Byte");
    QTest::newRow("eeprom byte") << QStringLiteral("B:1.A8.05") << QStringLiteral("undefined");
    QTest::newRow("eeprom run") << QStringLiteral("E:1.A8.05.02") << QStringLiteral("undefined");
    QTest::newRow("no notation") << QStringLiteral("spare") << QStringLiteral("undefined");
}

void tst_Fields::nullField_fieldSizeToString()
{
    QFETCH(QString, address);
    QFETCH(QString, size);
    StandInModel model;
    // The row's address stays the same throughout, so the answer can come only from the text under
    // test. No device is needed for it.
    NullField field(&model, model.addRow(QStringLiteral("B:1.A8.05")), address, nullptr, QString());
    QCOMPARE(field.fieldSizeToString(), size);
}

void tst_Fields::proxyField_writeStoresSourceValueInOwnDevice()
{
    ProxiedLevel level;
    // The names are bound to the members in the order of their declaration, so a member added to
    // or moved within the struct must be followed here and in the other proxy tests.
    auto &[model, pot, eeprom, row, source, proxy] = level;
    // The proxy has no model row of its own; it reaches the value through its source.
    QCOMPARE(proxy.model(), nullptr);
    QCOMPARE(proxy.row(), -1);

    source.mapToEmbeddedData();
    proxy.mapToEmbeddedData();
    // The potentiometer has a buffer of four bytes and the level goes to address 02, which gives
    // 00 00 3F 00. The proxy puts the same 3F at 0x42 of the EEPROM, and nothing else there
    // changes.
    QCOMPARE(pot.txBuffer(), hexField("00003F00"));
    QByteArray expected(256, '\0');
    expected[0x42] = '\x3F';
    QCOMPARE(eeprom.txBuffer(), expected);
}

void tst_Fields::proxyField_readRestoresSourceDeviceAndRow()
{
    ProxiedLevel level;
    auto &[model, pot, eeprom, row, source, proxy] = level;
    QByteArray rx(256, '\0');
    // The copy saved in the EEPROM differs from the row's 3F, so a restored value can be told from
    // the old one.
    rx[0x42] = '\x21';
    eeprom.setRxData(rx);

    // In the framework's order: the source first (nothing read from a write-only chip), then the copy.
    source.mapFromEmbeddedData();
    // Running the proxy after the source lets the saved copy have the last word, whatever the
    // source put into the row.
    proxy.mapFromEmbeddedData();
    QCOMPARE(model.value(row), hexField("21"));
    // Besides the row, the proxy fills the source device's receive buffer, at the source's address
    // 02 and not at its own 0x42.
    QCOMPARE(pot.rxBuffer(), hexField("00002100"));
    // Restored, so the write-only chip is not dirty once its value is unchanged.
    source.mapToEmbeddedData();
    // The row now holds 21, so mapping it again builds the same four bytes that the receive buffer
    // holds.
    QCOMPARE(pot.txBuffer(), pot.rxBuffer());
}

// The answers are mixed: type, size and configuration describe the proxy's place in the EEPROM,
// while the value and the address text come from the source. That is why the address reads 02 here
// and not 42.
void tst_Fields::proxyField_answersForItsSource()
{
    ProxiedLevel level;
    auto &[model, pot, eeprom, row, source, proxy] = level;
    QCOMPARE(proxy.source(), &source);
    QCOMPARE(source.memoryType(), Corvane::FieldDcpLevel);
    QCOMPARE(proxy.memoryType(), Corvane::FieldEeprom);
    QCOMPARE(proxy.fieldSizeToString(), QStringLiteral("size 1"));
    QCOMPARE(proxy.memoryAddressToString(), QStringLiteral("addr 02"));
    QCOMPARE(proxy.modelEmbeddedValue(), hexField("3F"));
    QCOMPARE(proxy.embeddedValueToString(), QStringLiteral("3F"));
    QCOMPARE(proxy.memoryConfigToString(), QStringLiteral("EEPROM"));
}

void tst_Fields::proxyField_withoutSourceLogsError()
{
    // Must come before the proxy is built, because the constructor itself logs the error.
    CorvaneTest::LogCapture log;
    CAT24AA02Device eeprom(1, 0xAA, QStringLiteral("U9"));
    IdentityProxyField proxy(nullptr, 0x42, 1, &eeprom);
    // The message gives the address in decimal: 0x42 is 66.
    QVERIFY(log.contains(Logger::Error, QStringLiteral("IdentityProxyField::IdentityProxyField() NULL Source Field addr=66")));
    // The place and device are still set after the error, so these getters work without a source.
    QCOMPARE(int(proxy.memoryAddress()), 0x42);
    QCOMPARE(proxy.device(), &eeprom);
}

void tst_Fields::output_fieldRow_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("deviceCell");
    // The number in the link follows the base of the stream: A8 is 10 * 16 + 8 = 168 in decimal.
    QTest::newRow("decimal stream") << 10 << QStringLiteral("<td><a href='#1.168'>CAT24AA02</td>\n");
    QTest::newRow("hex stream") << 16 << QStringLiteral("<td><a href='#1.a8'>CAT24AA02</td>\n");
}

void tst_Fields::output_fieldRow()
{
    QFETCH(int, base);
    QFETCH(QString, deviceCell);
    StandInModel model;
    CAT24AA02Device device(1, 0xA8, QStringLiteral("U3"));
    // A first row pushes the tested one to index 1, so a row number fixed at zero would not match.
    model.addRow(QStringLiteral("B:1.A8.00"));
    const int row = model.addRow(QStringLiteral("E:1.A8.1A.02"), hexField("0A0B"), QStringLiteral("Volume"));
    Field field(&model, row, &device);
    // Apart from the device cell, the row is the same for both bases; the address is "1a" even on
    // a decimal stream.
    const QString expected = QStringLiteral("<td><a name='model-row-1'>1 (Volume)</td>\n") + deviceCell
                             + QStringLiteral("<td>E:1.A8.1A.02</td>\n"
                                              "<td>addr 1a</td>\n"
                                              "<td>size 2</td>\n"
                                              "<td>EEPROM</td>\n"
                                              "<td><span style='word-wrap: break-word;'>0A0B</span></td>\n");
    QCOMPARE(dump(field, base), expected);
}

void tst_Fields::output_nullFieldRow()
{
    StandInModel model;
    DS4520Device device(0, 0xA0, QStringLiteral("U2"));
    const int row = model.addRow(QStringLiteral("I:0.A0.04.HE"));
    NullField field(&model, row, QStringLiteral("I:0.A0.04.HE"), &device, QStringLiteral("Not fitted"));
    // No header from the model: the row number plus one.
    QCOMPARE(dump(field, 16), QStringLiteral("<td>Null Field for: <a href='#model-row-0'>0 (1)</a></td>\n"
                                             "<td><a href='#0.160'>DS4520</a></td>\n"
                                             "<td>I:0.A0.04.HE</td>\n"
                                             "<td colspan='4'>Not fitted</td>\n"));
}

void tst_Fields::output_proxyFieldRow_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("sizeCell");
    // The unit is singular for one byte and plural for two.
    QTest::newRow("one byte") << 1 << QStringLiteral("<td>1 Byte</td>\n");
    QTest::newRow("two bytes") << 2 << QStringLiteral("<td>2 Bytes</td>\n");
}

void tst_Fields::output_proxyFieldRow()
{
    QFETCH(int, size);
    QFETCH(QString, sizeCell);
    StandInModel model;
    X9408Device pot(1, 0x52, QStringLiteral("U41:5"));
    CAT24AA02Device eeprom(1, 0xAE, QStringLiteral("U9"));
    // Two rows ahead of the tested one give it index 2, which shows in the link and its label.
    model.addRow(QStringLiteral("B:1.A8.00"));
    model.addRow(QStringLiteral("B:1.A8.01"));
    const int row = model.addRow(QStringLiteral("D:1.52.03"), hexField("7F"), QStringLiteral("Mic Gain"));
    Field source(&model, row, &pot);
    IdentityProxyField proxy(&source, 0x4B, size, &eeprom);

    QString text;
    QTextStream stream(&text);
    // output() returns the stream and runs while the argument is being evaluated, so the row's
    // text comes first and the base and the bar follow it.
    stream << proxy.output(stream).integerBase() << "|";
    stream.flush();
    // The link gives the EEPROM's address in decimal, AE being 174, while the address cells use
    // hex. The value is the source's single byte 7F even when the proxy covers two bytes.
    const QString expected = QStringLiteral("<td>Proxy Field for Write Only: <a href='#model-row-2'>2 (Mic Gain)</a></td>\n"
                                            "<td><a href='#1.174'>CAT24AA02</a></td>\n"
                                            "<td>B:1.ae.4b</td>\n"
                                            "<td>4b</td>\n")
                             + sizeCell
                             + QStringLiteral("<td>EEPROM</td>\n"
                                              "<td><span style='word-wrap: break-word;'>7F</span></td>\n"
                                              "10|");
    QCOMPARE(text, expected);
}

void tst_Fields::output_valueTextIsEscaped()
{
    StandInModel model;
    CAT24AA02Device eeprom(1, 0xA8, QStringLiteral("U3"));
    const int row = model.addRow(QStringLiteral("E:1.A8.40.08"), QByteArray("<b>A&B</b>"));
    // Sets the display text with characters that HTML treats as markup. They must reach the cell
    // as entities, or the browser would read them as tags.
    model.setValueText(row, QStringLiteral("<b>A&B</b>"));
    Field field(&model, row, &eeprom);
    IdentityProxyField proxy(&field, 0x80, 8, &eeprom);
    const QString cell = QStringLiteral("<td><span style='word-wrap: break-word;'>&lt;b&gt;A&amp;B&lt;/b&gt;</span></td>\n");
    // The value cell is the last one of the row for both kinds of field, so comparing the end of
    // the output is enough.
    QVERIFY(dump(field).endsWith(cell));
    QVERIFY(dump(proxy).endsWith(cell));
}

CORVANE_TEST_MAIN(tst_Fields)
#include "tst_fields.moc"
