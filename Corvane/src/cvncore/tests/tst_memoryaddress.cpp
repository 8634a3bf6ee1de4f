/*
 * Checks the text notation for memory addresses, the field type names and the hexadecimal helpers.
 * Each test is table driven: a data function lists inputs with expected results, and the test of
 * the same name runs once per row. An address goes through all the parsing functions in turn, so
 * one row fixes the field type, bus, device, register, size and pin settings together, including
 * the defaults returned for parts that a notation lacks.
 */
#ifndef Q_MOC_RUN
#include "fieldtypes.h"
#include "memory.h"
#include "memoryaddress.h"
#include "testmain.h"

#include <climits>
#include <type_traits>
#endif

// Models keep the field type as a number: every int must be a value (the sanitizer run
// reports a load of any other).
static_assert(std::is_same<std::underlying_type_t<Corvane::FieldTypes>, int>::value, "every int is a field type");

class tst_MemoryAddress : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void notationIndex_followsPatternOrder_data();
    void notationIndex_followsPatternOrder();
    void fieldTypeToString_data();
    void fieldTypeToString();
    void byteAndIntToHex_data();
    void byteAndIntToHex();
    void hexStringToInt_data();
    void hexStringToInt();
    void byteArrayHexRoundTrip_data();
    void byteArrayHexRoundTrip();
};

// Bus, device, register and size are hexadecimal in the text. -1 stands for a value the notation
// does not have, while the size falls back to 1, even for a rejected address.
void tst_MemoryAddress::parse_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("fieldType");
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("memoryAddress");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pinActive");
    QTest::addColumn<int>("pullUp");

    // Accepted forms.
    QTest::newRow("dcp") << "D:1.A0.00" << 2 << 1 << 0xA0 << 0 << 1 << -1 << -1;
    // The bus is a single hexadecimal digit of either case, so f is bus 15.
    QTest::newRow("dcp wiper 3, lower-case bus") << "D:f.58.03" << 2 << 15 << 0x58 << 3 << 1 << -1 << -1;
    QTest::newRow("byte") << "B:1.AA.0C" << 1 << 1 << 0xAA << 12 << 1 << -1 << -1;
    QTest::newRow("byte lower-case digits") << "B:1.aa.0c" << 1 << 1 << 170 << 12 << 1 << -1 << -1;
    // The fourth part is the length of the run: 04 means four bytes starting at register 00. This
    // form shares field type 1 with the single byte form.
    QTest::newRow("eeprom run") << "E:1.A8.00.04" << 1 << 1 << 0xA8 << 0 << 4 << -1 << -1;
    QTest::newRow("eeprom run lower-case") << "E:0.a0.3f.1a" << 1 << 0 << 0xA0 << 0x3F << 0x1A << -1 << -1;
    // The first suffix letter is the active level, L for 0 and H for 1; the second is the pull-up,
    // E for 1 and D for 0. LE therefore gives 0 and 1, and HD gives 1 and 0.
    QTest::newRow("pin LE") << "I:1.AA.03.LE" << 3 << 1 << 0xAA << 3 << 1 << 0 << 1;
    QTest::newRow("pin HD") << "I:1.AA.03.HD" << 3 << 1 << 0xAA << 3 << 1 << 1 << 0;
    QTest::newRow("pin LD") << "I:1.AA.08.LD" << 3 << 1 << 0xAA << 8 << 1 << 0 << 0;
    // Without a suffix both settings are 1, the same as an explicit HE.
    QTest::newRow("pin no suffix") << "I:1.AA.03" << 3 << 1 << 0xAA << 3 << 1 << 1 << 1;
    // A port has no active level, and its pull-up value is a whole byte. Left out, it is 255,
    // which sets all eight bits; given as 0F it is 15.
    QTest::newRow("port") << "P:0.AC.00" << 4 << 0 << 0xAC << 0 << 1 << -1 << 255;
    QTest::newRow("port pull-ups 0F") << "P:0.AC.00.0F" << 4 << 0 << 0xAC << 0 << 1 << -1 << 15;
    QTest::newRow("port pull-ups FF") << "P:0.AC.00.FF" << 4 << 0 << 0xAC << 0 << 1 << -1 << 255;
    QTest::newRow("port pull-ups lower-case") << "P:0.AC.01.a5" << 4 << 0 << 0xAC << 1 << 1 << -1 << 0xA5;

    // Rejected forms: nothing is read from them.
    const QStringList rejected = {
        QStringLiteral("E:1.A8.00"),     // run without size
        QStringLiteral("I:1.AA.03.L"),   // one suffix letter
        QStringLiteral("I:1.AA.03.le"),  // lower-case suffix
        QStringLiteral("I:1.AA.03.EH"),  // suffix letters swapped
        QStringLiteral("d:1.A0.00"),     // lower-case notation letter
        QStringLiteral("e:1.A8.00.04"),
        QStringLiteral("i:1.AA.03"),
        QStringLiteral("p:0.AC.00"),
        QStringLiteral("D:1.A0.000"),    // three-digit register
        QStringLiteral(" D:1.A0.00"),    // leading blank
        QStringLiteral("D:1.A0.00 "),    // trailing blank
        QStringLiteral("D:10.A0.00"),    // two-digit bus
        QStringLiteral("D:1.A.00"),      // one-digit device
        QStringLiteral("D:1.G0.00"),     // not a hex digit
        QStringLiteral("B:1.AA.0C.01"),  // byte with a size
        QStringLiteral("P:0.AC.00.F"),   // one-digit pull-up byte
        QStringLiteral("X:1.A0.00"),     // unknown notation
        QStringLiteral(""),
    };
    // Every rejected text expects the same row: field type 0, size 1 and -1 for the rest, so no
    // part of a malformed address leaks through. The quotes in the row name keep leading and
    // trailing blanks visible and give the empty text a readable name.
    for (const QString &text : rejected)
        QTest::newRow(qPrintable(QStringLiteral("rejected '%1'").arg(text)))
            << text << 0 << -1 << -1 << -1 << 1 << -1 << -1;
}

void tst_MemoryAddress::parse()
{
    QFETCH(QString, address);
    QFETCH(int, fieldType);
    QFETCH(int, bus);
    QFETCH(int, device);
    QFETCH(int, memoryAddress);
    QFETCH(int, size);
    QFETCH(int, pinActive);
    QFETCH(int, pullUp);

    // The field type is cast because the data column holds a plain int.
    QCOMPARE(int(MemoryAddress::fieldType(address)), fieldType);
    QCOMPARE(MemoryAddress::busNumber(address), bus);
    QCOMPARE(MemoryAddress::deviceAddress(address), device);
    QCOMPARE(MemoryAddress::memoryAddress(address), memoryAddress);
    QCOMPARE(MemoryAddress::memorySize(address), size);
    QCOMPARE(MemoryAddress::pinActiveConfig(address), pinActive);
    QCOMPARE(MemoryAddress::pullUpConfig(address), pullUp);
}

// The index is the place in patterns() counted from 1, which leaves 0 free for an address that
// matches none.
void tst_MemoryAddress::notationIndex_followsPatternOrder_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("index");
    QTest::newRow("D") << "D:1.A0.00" << 1;
    QTest::newRow("B") << "B:1.AA.0C" << 2;
    QTest::newRow("E") << "E:1.A8.00.04" << 3;
    QTest::newRow("I") << "I:1.AA.03.LE" << 4;
    QTest::newRow("P") << "P:0.AC.00" << 5;
    QTest::newRow("none") << "Q:0.AC.00" << 0;
}

void tst_MemoryAddress::notationIndex_followsPatternOrder()
{
    QFETCH(QString, address);
    QFETCH(int, index);
    QCOMPARE(MemoryAddress::patterns().size(), 5);
    QCOMPARE(MemoryAddress::notationIndex(address), index);
    // Asked again, and after more addresses than the notations are remembered for.
    QCOMPARE(MemoryAddress::notationIndex(address), index);
    for (int other = 0; other < 0x2400; ++other) {
        const QString eeprom = QStringLiteral("E:1.%1.%2.01")
                                   .arg(other >> 8, 2, 16, QLatin1Char('0'))
                                   .arg(other & 0xFF, 2, 16, QLatin1Char('0'));
        QCOMPARE(MemoryAddress::notationIndex(eeprom), 3);
    }
    // The first address must get the same answer after the flood of others, whether or not its
    // result is still remembered.
    QCOMPARE(MemoryAddress::notationIndex(address), index);
    // An index of 0 has no pattern, so subtracting 1 is allowed only in the other branch.
    if (index == 0)
        QVERIFY(MemoryAddress::matchingPattern(address).isEmpty());
    else
        QCOMPARE(MemoryAddress::matchingPattern(address), MemoryAddress::patterns().at(index - 1));
}

void tst_MemoryAddress::fieldTypeToString_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "";
    QTest::newRow("eeprom") << 1 << "EEPROM";
    QTest::newRow("dcp") << 2 << "DCP Level";
    QTest::newRow("pin") << 3 << "I/O Pin";
    QTest::newRow("port") << 4 << "I/O Port";
    // Field types run from 0 to 4. Values outside, up to both ends of int, must give an empty text
    // and not index past the names.
    QTest::newRow("out of range") << 5 << "";
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("largest") << INT_MAX << "";
    QTest::newRow("smallest") << INT_MIN << "";
}

void tst_MemoryAddress::fieldTypeToString()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    // The cast is defined for every int because the enum's underlying type is int, as asserted
    // above.
    QCOMPARE(Corvane::fieldTypeToString(static_cast<Corvane::FieldTypes>(type)), text);
}

// The two helpers differ in padding: a byte is written without a leading zero, an int with at
// least two digits. 5 gives "5" and "05", while 4096 needs four digits and gives "1000".
void tst_MemoryAddress::byteAndIntToHex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("byteText");
    QTest::addColumn<QString>("intText");
    QTest::newRow("0") << 0 << "0" << "00";
    QTest::newRow("5") << 5 << "5" << "05";
    QTest::newRow("0A") << 0x0A << "A" << "0A";
    QTest::newRow("15") << 15 << "F" << "0F";
    QTest::newRow("16") << 16 << "10" << "10";
    QTest::newRow("255") << 255 << "FF" << "FF";
    QTest::newRow("4096") << 4096 << "" << "1000";
    QTest::newRow("65535") << 0xFFFF << "" << "FFFF";
}

void tst_MemoryAddress::byteAndIntToHex()
{
    QFETCH(int, value);
    QFETCH(QString, byteText);
    QFETCH(QString, intText);
    QCOMPARE(Memory::IntToHexString(value), intText);
    // Larger values do not fit a byte; the cast would turn 4096 into 0. Their rows leave the byte
    // text empty, and it is not compared.
    if (value <= 0xFF) {
        const unsigned char byte = static_cast<unsigned char>(value);
        QCOMPARE(Memory::ByteToHexString(byte), byteText);
    }
}

void tst_MemoryAddress::hexStringToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("lower case") << "1f" << 31;
    QTest::newRow("upper case") << "A0" << 160;
    // Text that is not hexadecimal gives 0, so the result alone cannot tell it from a real zero.
    QTest::newRow("not hex") << "xyz" << 0;
    QTest::newRow("empty") << "" << 0;
}

void tst_MemoryAddress::hexStringToInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(Memory::HexStringToInt(text), value);
}

void tst_MemoryAddress::byteArrayHexRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Each byte takes exactly two digits, so 0A keeps its leading zero and the text can be split
    // back into bytes.
    QTest::newRow("two bytes") << QByteArray("\x0A\xFF", 2) << "0AFF";
    // Zero bytes count as data and do not end the array: three of them give six digits.
    QTest::newRow("zeros") << QByteArray(3, '\0') << "000000";
    QTest::newRow("empty") << QByteArray() << "";
}

void tst_MemoryAddress::byteArrayHexRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Memory::ByteArrayToHexString(bytes), text);
    QCOMPARE(Memory::HexStringToByteArray(text), bytes);
    // Writing produces upper case, but reading has to accept lower case as well.
    QCOMPARE(Memory::HexStringToByteArray(text.toLower()), bytes);
    // Separators are not hex digits and are skipped.
    QCOMPARE(Memory::HexStringToByteArray(QStringLiteral("0a ff")), QByteArray("\x0A\xFF", 2));
}

CORVANE_TEST_MAIN(tst_MemoryAddress)
#include "tst_memoryaddress.moc"
