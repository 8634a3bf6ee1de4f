/*
 * Checks the CRC-32 function of VCrc and the VHex conversions between numbers, byte arrays, bit
 * arrays and hex text. Expected bytes are mostly written with QByteArray::fromHex(), so the tests
 * do not rely on VHex to build their own reference values. They fix the conventions that callers
 * depend on: numbers are stored least significant byte first, bits are counted from the most
 * significant one, and input that is too short or not hex yields zeros instead of an error.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vcrc.h"
#include "vhex.h"
#endif

class tst_VHex : public QObject
{
    Q_OBJECT

private slots:
    void crc32_data();
    void crc32();
    void bufferToUint_data();
    void bufferToUint();
    void numbersRoundTripLittleEndian();
    void stringToBuffer_data();
    void stringToBuffer();
    void hexStringToString_readsBytesAsCharacters();
    void textForms_data();
    void textForms();
    void bitOperations();
    void bitsAndBytes();
    void ucharReaders();
};

void tst_VHex::crc32_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("length");
    QTest::addColumn<uint>("crc");
    // The nine digits are the usual check input for CRC-32, and this is its published result.
    QTest::newRow("check value") << QByteArray("123456789") << 9 << 0xCBF43926u;
    QTest::newRow("zero length") << QByteArray("123456789") << 0 << 0u;
    // A negative length is treated like zero and must not be taken as a huge unsigned count.
    QTest::newRow("negative length") << QByteArray("123456789") << -3 << 0u;
    // The length decides, not the size of the array: the last three bytes are ignored and the
    // result equals the check value.
    QTest::newRow("prefix only") << QByteArray("123456789xyz") << 9 << 0xCBF43926u;
    // One zero byte does not give 0, so it can be told from no data at all.
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << 1 << 0xD202EF8Du;
    QTest::newRow("empty array") << QByteArray() << 0 << 0u;
}

void tst_VHex::crc32()
{
    QFETCH(QByteArray, data);
    QFETCH(int, length);
    QFETCH(uint, crc);
    QCOMPARE(VCrc::crc32(data, length), crc);
}

void tst_VHex::bufferToUint_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint>("value");
    QTest::addColumn<ushort>("shortValue");
    // The lowest byte comes first: 78 56 34 12 reads as 0x12345678. The short uses just the first
    // two bytes, 78 56, and gives 0x5678.
    QTest::newRow("four bytes") << QByteArray::fromHex("78563412") << 0x12345678u << ushort(0x5678);
    QTest::newRow("five bytes") << QByteArray::fromHex("7856341299") << 0x12345678u << ushort(0x5678);
    // Too few bytes for a uint give 0 rather than a partial value, while the two bytes needed for
    // the short are there.
    QTest::newRow("three bytes") << QByteArray::fromHex("785634") << 0u << ushort(0x5678);
    QTest::newRow("one byte") << QByteArray::fromHex("78") << 0u << ushort(0);
    QTest::newRow("high bytes") << QByteArray::fromHex("FFFFFFFF") << 0xFFFFFFFFu << ushort(0xFFFF);
}

void tst_VHex::bufferToUint()
{
    QFETCH(QByteArray, bytes);
    QFETCH(uint, value);
    QFETCH(ushort, shortValue);
    QCOMPARE(VHex::BufferToUint(bytes), value);
    QCOMPARE(VHex::BufferToUshort(bytes), shortValue);
}

void tst_VHex::numbersRoundTripLittleEndian()
{
    const uint v = 0x12345678u;
    QCOMPARE(VHex::UintToBuffer(v), QByteArray::fromHex("78563412"));
    QCOMPARE(VHex::BufferToUint(VHex::UintToBuffer(0xDEADBEEFu)), 0xDEADBEEFu);
    const ushort s = 0xABCD;
    QCOMPARE(VHex::UshortToBuffer(s), QByteArray::fromHex("CDAB"));
    QCOMPARE(VHex::BufferToUshort(VHex::UshortToBuffer(s)), s);
}

void tst_VHex::stringToBuffer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Digits are taken in pairs from the left, and a missing last digit counts as 0: "ABC" becomes
    // AB C0, not 0A BC.
    QTest::newRow("odd length pads low digit") << "ABC" << QByteArray::fromHex("ABC0");
    QTest::newRow("lower case") << "0a1b" << QByteArray::fromHex("0A1B");
    QTest::newRow("non-hex reads as zero") << "zz" << QByteArray(1, '\0');
    // A space is not skipped but takes a digit's place with the value 0. "A B" is read as the
    // pairs "A " and "B" plus padding, hence A0 B0.
    QTest::newRow("separator counts as digit") << "A B" << QByteArray::fromHex("A0B0");
    // U+041F has the low byte 0x1F. The character must count as 0 as a whole, not be cut to that
    // byte, so the pair gives 0F.
    QTest::newRow("wide character reads as zero") << QString(QChar(0x41F)) + "F" << QByteArray::fromHex("0F");
    QTest::newRow("empty") << "" << QByteArray();
}

void tst_VHex::stringToBuffer()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(VHex::StringToBuffer(text), bytes);
}

void tst_VHex::hexStringToString_readsBytesAsCharacters()
{
    QCOMPARE(VHex::HexStringToString(QStringLiteral("414243")), QStringLiteral("ABC"));
    // Each byte becomes the character with the same code, as in Latin-1. E9 alone would not be
    // valid UTF-8.
    QCOMPARE(VHex::HexStringToString(QStringLiteral("E9")), QString(QChar(0xE9)));
    QCOMPARE(VHex::HexStringToString(QString()), QString());
    QCOMPARE(VHex::StringToByte(QLatin1Char('f'), QLatin1Char('1')), uchar(0xF1));
    // A character that is no hex digit has the value 0, so it cannot be told from '0'.
    QCOMPARE(VHex::AsciiVal('g'), 0);
    QCOMPARE(VHex::AsciiVal('B'), 11);
}

void tst_VHex::textForms_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // The calls run while the table is filled, so textForms() has only finished strings to
    // compare.
    QTest::newRow("IntToString 0") << VHex::IntToString(0) << "0x00";
    QTest::newRow("IntToString 15") << VHex::IntToString(15) << "0x0F";
    QTest::newRow("IntToString 16") << VHex::IntToString(16) << "0x10";
    // Two digits are the minimum, not a fixed width: 15 is padded to 0F, while 256 needs three
    // digits and gets no further zero.
    QTest::newRow("IntToString 256") << VHex::IntToString(256) << "0x100";
    QTest::newRow("IntToString max") << VHex::IntToString(0xFFFFFFFFu) << "0xFFFFFFFF";
    QTest::newRow("UshortToHexString") << VHex::UshortToHexString(0x00AB) << "00AB";
    // The bytes are written from the lowest to the highest, in lower case: 0x0A0B0C0D gives 0d 0c
    // 0b 0a. The row below shows that all four bytes are written even for small values.
    QTest::newRow("LeIntToBeHex") << VHex::LeIntToBeHex(0x0A0B0C0D) << "0d0c0b0a";
    QTest::newRow("LeIntToBeHex small") << VHex::LeIntToBeHex(0x1) << "01000000";
    QTest::newRow("ByteToString") << VHex::ByteToString(0x0A) << "0A";
    QTest::newRow("BufferToHexString") << VHex::BufferToHexString(QByteArray::fromHex("00FF7f")) << "00FF7F";
    QTest::newRow("BufferToHexString empty") << VHex::BufferToHexString(QByteArray()) << "";
    QTest::newRow("BufferToString empty") << VHex::BufferToString(nullptr, 0) << "";
}

void tst_VHex::textForms()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void tst_VHex::bitOperations()
{
    QCOMPARE(VHex::ReverseByte(0x01), uchar(0x80));
    // 0xA0 is 10100000 in binary; read backwards that is 00000101, or 0x05.
    QCOMPARE(VHex::ReverseByte(0xA0), uchar(0x05));
    QCOMPARE(VHex::NibbleSwap(0x1F), uchar(0xF1));
    QCOMPARE(VHex::UshortByteSwap(0x1234), ushort(0x3412));
    QCOMPARE(VHex::ByteSwap(0x11223344u), 0x44332211u);
    // The bits are reversed inside each byte, but the bytes keep their places: 01 80 A0 gives 80
    // 01 05.
    QCOMPARE(VHex::ReverseBytes(QByteArray::fromHex("0180A0")), QByteArray::fromHex("800105"));
}

void tst_VHex::bitsAndBytes()
{
    QCOMPARE(VHex::BitArrayToString(VHex::BytesToBits(QByteArray::fromHex("A5"))),
             QStringLiteral("10100101"));
    // Twelve bits need one and a half bytes, so the size is rounded up.
    QCOMPARE(VHex::BitsToBytes(QBitArray(12)).size(), 2);

    QBitArray first(8);
    first.setBit(0);
    // Bit 0 of the array is the highest bit of the first byte. The A5 pattern above reads the same
    // in both directions and cannot show this.
    QCOMPARE(VHex::BitsToBytes(first), QByteArray::fromHex("80"));

    QBitArray partial(12);
    partial.setBit(8);
    partial.setBit(11);
    // Bits 8 and 11 are the first and fourth of the second byte, 1001. The four missing bits are
    // filled with zeros at the low end, giving 0x90.
    QCOMPARE(VHex::BitsToBytes(partial), QByteArray::fromHex("0090"));

    const QByteArray bytes = QByteArray::fromHex("C3005AFF");
    QCOMPARE(VHex::BitsToBytes(VHex::BytesToBits(bytes)), bytes);
}

void tst_VHex::ucharReaders()
{
    const uchar buf[] = {0x78, 0x56, 0x34, 0x12, 'H', 'i'};
    QCOMPARE(VHex::ucharToUint(buf), 0x12345678u);
    QCOMPARE(VHex::ucharToUshort(buf), ushort(0x5678));
    // The text starts after the four number bytes. The length is passed along because the buffer
    // has no terminating NUL.
    QCOMPARE(VHex::ucharToQString(buf + 4, 2), QStringLiteral("Hi"));
    QCOMPARE(VHex::ucharToQString(buf, 0), QString());
    QCOMPARE(VHex::BufferToString(buf, 2), QStringLiteral("7856"));
}

CORVANE_TEST_MAIN(tst_VHex)
#include "tst_vhex.moc"
