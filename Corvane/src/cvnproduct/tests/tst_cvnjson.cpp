/*
 * Checks the static CvnJson writer and reader by comparing exact output bytes, exact values and
 * the ok flag that both report. Tables of rows drive most tests: a data slot fills named columns,
 * and the slot of the same name without the suffix fetches one row at a time and calls CvnJson on
 * it. Layout and date patterns are settings shared by the whole process, so they are reset before
 * a row runs and a test that needs others sets them itself. The later tests join both halves,
 * writing a value and reading it back, and feed the reader extremely deep nesting.
 */
#ifndef Q_MOC_RUN
#include "cvnjson.h"
#include "testmain.h"

#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QTime>

#include <limits>
#endif

// Qt Test finds the tests through the meta-object, so a test must be a private slot. A slot ending
// in _data is not run as a test but supplies the rows for the slot whose name it extends, so the
// two names must stay in step.
class tst_CvnJson : public QObject
{
    Q_OBJECT

private slots:
    // Reserved name: Qt Test calls it before each test function, and for a test with a table
    // before each row, instead of running it as a test.
    void init();

    void writeCompact_data();
    void writeCompact();
    void writeIndented_data();
    void writeIndented();
    void writeDates_data();
    void writeDates();
    void writeUnwritable_givesNullAndFalse_data();
    void writeUnwritable_givesNullAndFalse();
    void writeZeroCharacter_escapedAndReadBack();
    void writeLoneSurrogateKeys_keptApart();

    void fromText_data();
    void fromText();
    void fromText_nullText_isInvalidAndOk();
    void readNumber_types_data();
    void readNumber_types();
    void readDeepNesting_refusedWithoutCrash();
    void peekToken_data();
    void peekToken();

    void roundTrip_readsBackWhatWasWritten_data();
    void roundTrip_readsBackWhatWasWritten();
};

namespace {

// Lets a row spell out a nested object inline. QVariantMap sorts by key, so the order of the
// members given here has no effect on the written text, and a key given twice keeps its last
// value.
QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> members)
{
    QVariantMap result;
    for (const auto &member : members)
        result.insert(member.first, member.second);
    return result;
}

} // namespace

// The settings are static and outlive a test. Without this reset, a row that ran after
// writeIndented would still get line breaks, and one after writeDates would still get that row's
// patterns.
void tst_CvnJson::init()
{
    CvnJson::setIndented(false);
    CvnJson::setDateTimePattern(QString());
    CvnJson::setDatePattern(QString());
}

void tst_CvnJson::writeCompact_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("null") << QVariant() << QByteArray("null");
    QTest::newRow("true") << QVariant(true) << QByteArray("true");
    QTest::newRow("false") << QVariant(false) << QByteArray("false");

    // Doubles: six significant digits, ".0" when the text has neither point nor exponent.
    QTest::newRow("double 3") << QVariant(3.0) << QByteArray("3.0");
    QTest::newRow("double 2") << QVariant(2.0) << QByteArray("2.0");
    QTest::newRow("double -2") << QVariant(-2.0) << QByteArray("-2.0");
    QTest::newRow("double 0.5") << QVariant(0.5) << QByteArray("0.5");
    // The exponent has at least two digits, hence 1e-07, and its presence is why no ".0" follows.
    QTest::newRow("double 1e-7") << QVariant(1e-7) << QByteArray("1e-07");
    // The sum is really 0.30000000000000004; six significant digits round it to 0.3.
    QTest::newRow("double 0.1+0.2") << QVariant(0.1 + 0.2) << QByteArray("0.3");
    // Seven digits do not fit into six, so the text switches to exponent form and the last digit
    // is rounded away: 1234567 becomes 1.23457e+06, which reads back as 1234570.
    QTest::newRow("double 1234567") << QVariant(1234567.0) << QByteArray("1.23457e+06");
    // The text "inf" has neither point nor exponent, so the same rule that turns 3 into 3.0
    // appends ".0" here too.
    QTest::newRow("double infinite")
        << QVariant(std::numeric_limits<double>::infinity()) << QByteArray("inf.0");
    // Widened to double, 0.1f is about 0.10000000149; six significant digits hide that difference.
    QTest::newRow("float 0.1") << QVariant::fromValue(0.1f) << QByteArray("0.1");
    QTest::newRow("float 2.5") << QVariant::fromValue(2.5f) << QByteArray("2.5");

    // Integers: their decimal digits.
    QTest::newRow("int -5") << QVariant(-5) << QByteArray("-5");
    QTest::newRow("uint max") << QVariant(4294967295u) << QByteArray("4294967295");
    // The two 64-bit limits have 19 and 20 digits. A detour through double would lose the last
    // ones, so these rows prove that integers are written from their own type.
    QTest::newRow("longlong min") << QVariant(std::numeric_limits<qlonglong>::min())
                                  << QByteArray("-9223372036854775808");
    QTest::newRow("ulonglong max") << QVariant(std::numeric_limits<qulonglong>::max())
                                   << QByteArray("18446744073709551615");
    // A char variant is written as its character code, 65 for 'A', not as a one-letter string.
    QTest::newRow("char") << QVariant::fromValue('A') << QByteArray("65");

    // Strings: only backslash, double quote, \b \f \n \r \t are escaped.
    QTest::newRow("string") << QVariant(QStringLiteral("abc")) << QByteArray("\"abc\"");
    QTest::newRow("empty string") << QVariant(QString()) << QByteArray("\"\"");
    QTest::newRow("tab and quote") << QVariant(QStringLiteral("a\tb\"c"))
                                   << QByteArray("\"a\\tb\\\"c\"");
    QTest::newRow("backslash") << QVariant(QStringLiteral("C:\\dir"))
                               << QByteArray("\"C:\\\\dir\"");
    QTest::newRow("short escapes") << QVariant(QStringLiteral("\b\f\n\r"))
                                   << QByteArray("\"\\b\\f\\n\\r\"");
    QTest::newRow("slash unchanged") << QVariant(QStringLiteral("a/b")) << QByteArray("\"a/b\"");
    // The expected bytes are UTF-8: U+00E9 becomes the two bytes C3 A9 rather than an escape.
    QTest::newRow("e acute as UTF-8") << QVariant(QString(QChar(0xE9)))
                                      << QByteArray("\"\xC3\xA9\"");
    QTest::newRow("other control character raw") << QVariant(QString(QChar(1)))
                                                 << QByteArray("\"\x01\"");
    // Kept by "\u" escapes: UTF-8 has no form for half a surrogate pair.
    QTest::newRow("lone surrogates escaped")
        << QVariant(QString(QChar(0xD800)) + QChar(0xDC00) + QChar(0xDC00) + QChar(0xD83D))
        << QByteArray("\"\xF0\x90\x80\x80\\udc00\\ud83d\"");
    // A QByteArray is written as a string and gets the same escapes as one.
    QTest::newRow("byte array") << QVariant(QByteArray("x\"y")) << QByteArray("\"x\\\"y\"");
    QTest::newRow("time as text") << QVariant(QTime(14, 7, 9)) << QByteArray("\"14:07:09.000\"");

    // Containers: no blanks at all.
    QTest::newRow("map a:1") << QVariant(map({{"a", 1}})) << QByteArray("{\"a\":1}");
    QTest::newRow("empty map") << QVariant(QVariantMap()) << QByteArray("{}");
    QTest::newRow("empty list") << QVariant(QVariantList()) << QByteArray("[]");
    QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("x"), QVariant(), true})
                          << QByteArray("[1,\"x\",null,true]");
    QTest::newRow("string list") << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})
                                 << QByteArray("[\"a\",\"b\"]");
    // A single key keeps the expected text independent of the iteration order of QHash, which is
    // unspecified.
    QTest::newRow("hash") << QVariant(QVariantHash{{QStringLiteral("k"), false}})
                          << QByteArray("{\"k\":false}");
    // "b" is given first but "a" is written first, because the map iterates in key order. The
    // inner empty list shows that nesting adds no blanks either.
    QTest::newRow("map keys in text order, nested")
        << QVariant(map({{"b", QVariantList{1, QVariantList{}}}, {"a", map({{"c", 2.5}})}}))
        << QByteArray("{\"a\":{\"c\":2.5},\"b\":[1,[]]}");
    QTest::newRow("key escaped") << QVariant(map({{"q\"k", 1}})) << QByteArray("{\"q\\\"k\":1}");
}

void tst_CvnJson::writeCompact()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);

    // Starts as false, so the check below passes only if toBytes itself reports success.
    bool ok = false;
    QCOMPARE(CvnJson::toBytes(value, ok, 0), expected);
    QVERIFY(ok);
    // toText must hold the same document as toBytes, so decoding the expected bytes from UTF-8
    // gives the expected text and one column serves both.
    QCOMPARE(CvnJson::toText(value), QString::fromUtf8(expected));
}

// The rows fix the indented layout: four blanks per nesting level, one member or element on a
// line, a blank after the colon but none before it, the comma at the line's end and no line break
// after the last bracket.
void tst_CvnJson::writeIndented_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty map") << QVariant(QVariantMap()) << QByteArray("{}");
    QTest::newRow("empty list") << QVariant(QVariantList()) << QByteArray("[]");
    QTest::newRow("scalar") << QVariant(5) << QByteArray("5");
    QTest::newRow("map a:1") << QVariant(map({{"a", 1}})) << QByteArray("{\n    \"a\": 1\n}");
    QTest::newRow("hash") << QVariant(QVariantHash{{QStringLiteral("k"), QStringLiteral("v")}})
                          << QByteArray("{\n    \"k\": \"v\"\n}");
    // An empty container is written as a closed pair without a line break, also when it is a
    // member's value.
    QTest::newRow("empty members stay on the key's line")
        << QVariant(map({{"a", QVariantMap()}, {"b", QVariantList()}}))
        << QByteArray("{\n    \"a\": {},\n    \"b\": []\n}");
    QTest::newRow("list in a map")
        << QVariant(map({{"a", 1}, {"b", QVariantList{1, 2}}}))
        << QByteArray("{\n"
                      "    \"a\": 1,\n"
                      "    \"b\": [\n"
                      "        1,\n"
                      "        2\n"
                      "    ]\n"
                      "}");
    QTest::newRow("maps in a list")
        << QVariant(QVariantList{map({{"a", 1}}), map({{"b", 2}})})
        << QByteArray("[\n"
                      "    {\n"
                      "        \"a\": 1\n"
                      "    },\n"
                      "    {\n"
                      "        \"b\": 2\n"
                      "    }\n"
                      "]");
    QTest::newRow("lists in a list")
        << QVariant(QVariantList{QVariantList{1, 2}, QVariantList{}})
        << QByteArray("[\n"
                      "    [\n"
                      "        1,\n"
                      "        2\n"
                      "    ],\n"
                      "    []\n"
                      "]");
    QTest::newRow("empty document of the memory map")
        << QVariant(map({{"title", QStringLiteral("Corvane Ver:0.77.1")}, {"children", QVariantList()}}))
        << QByteArray("{\n"
                      "    \"children\": [],\n"
                      "    \"title\": \"Corvane Ver:0.77.1\"\n"
                      "}");
    // The members are given as title, name, ident, type but expected as ident, name, title, type,
    // since the map sorts them.
    const QVariantMap cell = map({{"title", QStringLiteral("0")},
                                  {"name", QStringLiteral("1 Byte")},
                                  {"ident", QStringLiteral("W0  (12: CvrOutputLevel)")},
                                  {"type", QStringLiteral("devitem")}});
    // The two null strings must come out as empty strings, not as the word null.
    const QVariantMap board = map({{"title", QStringLiteral("Board 1")},
                                   {"name", QString()},
                                   {"ident", QString()},
                                   {"type", QStringLiteral("sub")},
                                   {"children", QVariantList{cell}}});
    // Five levels deep: the root's members stand at 4 blanks, the board's brace at 8, its members
    // at 12, the cell's brace at 16 and its members at 20.
    QTest::newRow("nested memory map")
        << QVariant(map({{"title", QStringLiteral("Corvane Ver:0.77.1")},
                         {"children", QVariantList{board}}}))
        << QByteArray("{\n"
                      "    \"children\": [\n"
                      "        {\n"
                      "            \"children\": [\n"
                      "                {\n"
                      "                    \"ident\": \"W0  (12: CvrOutputLevel)\",\n"
                      "                    \"name\": \"1 Byte\",\n"
                      "                    \"title\": \"0\",\n"
                      "                    \"type\": \"devitem\"\n"
                      "                }\n"
                      "            ],\n"
                      "            \"ident\": \"\",\n"
                      "            \"name\": \"\",\n"
                      "            \"title\": \"Board 1\",\n"
                      "            \"type\": \"sub\"\n"
                      "        }\n"
                      "    ],\n"
                      "    \"title\": \"Corvane Ver:0.77.1\"\n"
                      "}");
}

void tst_CvnJson::writeIndented()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);

    // Has to be set here for each row, because init() has just switched back to the compact
    // layout.
    CvnJson::setIndented(true);
    QVERIFY(CvnJson::isIndented());
    bool ok = false;
    QCOMPARE(CvnJson::toBytes(value, ok, 0), expected);
    QVERIFY(ok);
    QCOMPARE(CvnJson::toText(value, ok), QString::fromUtf8(expected));
    QVERIFY(ok);
}

void tst_CvnJson::writeDates_data()
{
    QTest::addColumn<QString>("dateTimePattern");
    QTest::addColumn<QString>("datePattern");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");

    // Day and month have one digit, so the rows tell padded from unpadded text: Qt's own form
    // gives "Mar 5", the pattern dd.MM.yyyy gives "05.03.2024".
    const QDate date(2024, 3, 5);
    const QDateTime dateTime(date, QTime(14, 7, 9));
    QTest::newRow("date-time, Qt's text") << QString() << QString() << QVariant(dateTime)
                                          << QByteArray("\"Tue Mar 5 14:07:09 2024\"");
    QTest::newRow("date, Qt's text") << QString() << QString() << QVariant(date)
                                     << QByteArray("\"Tue Mar 5 2024\"");
    QTest::newRow("date-time pattern")
        << QStringLiteral("yyyy-MM-ddThh:mm:ss") << QString() << QVariant(dateTime)
        << QByteArray("\"2024-03-05T14:07:09\"");
    QTest::newRow("date pattern") << QString() << QStringLiteral("dd.MM.yyyy") << QVariant(date)
                                  << QByteArray("\"05.03.2024\"");
    // Both patterns are set at once and differ, so mixing them up would show: the date must give
    // "2024" and the date-time "14:07".
    QTest::newRow("each kind its own pattern")
        << QStringLiteral("hh:mm") << QStringLiteral("yyyy")
        << QVariant(map({{"d", date}, {"t", dateTime}}))
        << QByteArray("{\"d\":\"2024\",\"t\":\"14:07\"}");
}

void tst_CvnJson::writeDates()
{
    QFETCH(QString, dateTimePattern);
    QFETCH(QString, datePattern);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);

    CvnJson::setDateTimePattern(dateTimePattern);
    CvnJson::setDatePattern(datePattern);
    // Reads the settings back first, so that a failing setter is reported as such and not as wrong
    // output.
    QCOMPARE(CvnJson::dateTimePattern(), dateTimePattern);
    QCOMPARE(CvnJson::datePattern(), datePattern);
    QCOMPARE(CvnJson::toBytes(value), expected);
}

void tst_CvnJson::writeUnwritable_givesNullAndFalse_data()
{
    QTest::addColumn<QVariant>("value");

    // QPoint stands for any type without a JSON form here; the rows place it at different depths.
    const QVariant point(QPoint(1, 2));
    QTest::newRow("alone") << point;
    // The 1 before the point has a valid form of its own, yet the whole result must be null: no
    // partial text is handed out.
    QTest::newRow("list element after a good one") << QVariant(QVariantList{1, point, 2});
    QTest::newRow("map member") << QVariant(map({{"a", 1}, {"b", point}}));
    // The failure has to climb from the innermost map through the list and the outer map to the
    // caller.
    QTest::newRow("deep inside") << QVariant(map({{"a", QVariantList{map({{"p", point}})}}}));
}

void tst_CvnJson::writeUnwritable_givesNullAndFalse()
{
    QFETCH(QVariant, value);

    // Both layouts are tried, so an unwritable value is refused in either of them.
    for (const bool indented : {false, true}) {
        CvnJson::setIndented(indented);
        // Starts as true, the opposite of the expected result, so a call that leaves the flag
        // alone fails the test. It is set again before toText for the same reason.
        bool ok = true;
        // isNull() is stricter than isEmpty(): a result that is empty but not null would fail
        // here.
        QVERIFY(CvnJson::toBytes(value, ok, 0).isNull());
        QVERIFY(!ok);
        ok = true;
        QVERIFY(CvnJson::toText(value, ok).isNull());
        QVERIFY(!ok);
    }
}

// A zero character written raw would cut the text short where it is read as a C string.
void tst_CvnJson::writeZeroCharacter_escapedAndReadBack()
{
    const QString text = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    // "z" sorts after "k", so it is written behind the zero character and would be lost if the
    // text were cut there.
    const QVariantMap value = map({{"k", text}, {"z", 1}});

    const QByteArray bytes = CvnJson::toBytes(value);
    QCOMPARE(bytes, QByteArray("{\"k\":\"a\\u0000b\",\"z\":1}"));
    QVERIFY(!bytes.contains('\0'));
    const QString written = CvnJson::toText(value);
    QCOMPARE(written, QString::fromUtf8(bytes));

    bool ok = false;
    // The number was stored as int 1 and comes back as uint 1; QVariant compares the two by value,
    // so they are equal.
    QCOMPARE(CvnJson::fromText(written, ok), QVariant(value));
    QVERIFY(ok);
}

// Two keys that differ only in half a surrogate pair stay two keys.
void tst_CvnJson::writeLoneSurrogateKeys_keptApart()
{
    // Already in the writer's compact form and key order, with U+D800 before U+DC00, so writing
    // the value must reproduce this text exactly.
    const QString text = QStringLiteral("{\"\\ud800\":1,\"\\udc00\":2}");
    bool ok = false;
    const QVariant value = CvnJson::fromText(text, ok);
    QVERIFY(ok);
    // If both halves were turned into one replacement character, the second key would overwrite
    // the first and the size would be 1.
    QCOMPARE(value.toMap().size(), 2);
    QCOMPARE(CvnJson::toText(value), text);
}

// The value expected on failure depends on where reading stopped: a failed list gives an empty
// list, a failed object an empty map, and anything else an invalid variant. Elements already read
// are not returned.
void tst_CvnJson::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("ok");

    // Serves both for the word null, which is read successfully, and for failed scalars; only the
    // ok column tells them apart.
    const QVariant invalid;
    // Unsigned, because the reader gives numbers without a minus sign as uint when they fit.
    const QVariantList oneTwo{1u, 2u};

    // Words and blanks.
    QTest::newRow("true") << "true" << QVariant(true) << true;
    QTest::newRow("false after blanks") << " \t\n\rfalse" << QVariant(false) << true;
    QTest::newRow("null") << "null" << invalid << true;
    QTest::newRow("nul too short") << "nul" << invalid << false;
    QTest::newRow("TRUE in capitals") << "TRUE" << invalid << false;
    QTest::newRow("empty text") << "" << invalid << false;
    QTest::newRow("blanks only") << " \t\r\n" << invalid << false;
    // Only space, tab, line feed and carriage return count as blanks, so the 1 behind the vertical
    // tab is never reached.
    QTest::newRow("vertical tab is no blank") << "\v1" << invalid << false;
    // Reading ends with the first complete value, and what follows does not affect ok.
    QTest::newRow("text after the value ignored") << "[1] trailing" << QVariant(QVariantList{1u})
                                                   << true;

    // Arrays: commas are optional and may repeat.
    QTest::newRow("doubled and trailing commas") << "[1,,2,]" << QVariant(oneTwo) << true;
    QTest::newRow("no comma") << "[1 2]" << QVariant(oneTwo) << true;
    QTest::newRow("blanks between tokens") << "[ 1 ,\n\t2\r\n]" << QVariant(oneTwo) << true;
    QTest::newRow("empty list") << "[ ]" << QVariant(QVariantList()) << true;
    QTest::newRow("unclosed list") << "[1,2" << QVariant(QVariantList()) << false;
    QTest::newRow("colon in list") << "[1,:]" << QVariant(QVariantList()) << false;

    // Objects.
    QTest::newRow("empty object") << "{}" << QVariant(QVariantMap()) << true;
    QTest::newRow("duplicate key keeps the later value")
        << "{\"a\":1,\"b\":2,\"a\":3}" << QVariant(map({{"a", 3u}, {"b", 2u}})) << true;
    QTest::newRow("commas anywhere") << "{,\"a\":1,,\"b\":2,}"
                                     << QVariant(map({{"a", 1u}, {"b", 2u}})) << true;
    // A key's first character is skipped untested, but it must start some token.
    QTest::newRow("key opened by a digit") << "{5a\":1}" << QVariant(map({{"a", 1u}})) << true;
    // In contrast to the digit above, the letter "a" starts no token, so the object is refused
    // before a key is read.
    QTest::newRow("key opened by a letter") << "{a\":1}" << QVariant(QVariantMap()) << false;
    QTest::newRow("missing colon") << "{\"a\" 1}" << QVariant(QVariantMap()) << false;
    QTest::newRow("unclosed object") << "{\"a\":1" << QVariant(QVariantMap()) << false;
    QTest::newRow("bad value in object") << "{\"a\":x}" << QVariant(QVariantMap()) << false;
    // The brace cannot stand inside the list, so the list fails, and with it the outer object,
    // which comes back empty and without "a".
    QTest::newRow("failure inside a nested list")
        << "{\"a\":[1,}}" << QVariant(QVariantMap()) << false;
    QTest::newRow("nesting")
        << "{\"a\":{\"b\":[1,{\"c\":null}],\"d\":\"x\"},\"e\":[[],{}]}"
        << QVariant(map({{"a", map({{"b", QVariantList{1u, map({{"c", QVariant()}})}},
                                    {"d", QStringLiteral("x")}})},
                         {"e", QVariantList{QVariantList(), QVariantMap()}}}))
        << true;

    // Strings.
    QTest::newRow("short escapes") << "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\""
                                   << QVariant(QStringLiteral("\"\\/\b\f\n\r\t")) << true;
    // Hex digits are accepted in both cases, and the "x" shows that exactly four characters are
    // consumed.
    QTest::newRow("unicode escapes") << "\"\\u00e9\\u00C9x\""
                                     << QVariant(QString(QChar(0xE9)) + QChar(0xC9) + 'x') << true;
    QTest::newRow("surrogate pair") << "\"\\ud83d\\ude00\""
                                    << QVariant(QString::fromUtf8("\xF0\x9F\x98\x80")) << true;
    // All four characters after the "u" are consumed even though "G" is no hex digit, so the
    // result is a single zero character with no "G4" left over.
    QTest::newRow("no hex number gives zero") << "\"\\u12G4\""
                                              << QVariant(QString(QChar(0))) << true;
    // The backslash and the unknown letter both vanish, and reading goes on without an error.
    QTest::newRow("unknown escape dropped") << "\"a\\qb\"" << QVariant(QStringLiteral("ab"))
                                            << true;
    QTest::newRow("raw non-ASCII") << QString(QStringLiteral("\"") + QChar(0xE9) + '"')
                                   << QVariant(QString(QChar(0xE9))) << true;
    QTest::newRow("unterminated") << "\"abc" << invalid << false;
    QTest::newRow("backslash at the end") << "\"abc\\" << invalid << false;
    // Only three characters, counting the closing quote, follow the "u", fewer than the four an
    // escape needs, so the string fails.
    QTest::newRow("short unicode escape") << "\"\\u12\"" << invalid << false;
    QTest::newRow("unterminated key") << "{\"a" << QVariant(QVariantMap()) << false;
}

void tst_CvnJson::fromText()
{
    QFETCH(QString, text);
    QFETCH(QVariant, expected);
    QFETCH(bool, ok);

    // Starts as the opposite of the expected flag, so fromText has to set it in successful and
    // failing rows alike.
    bool readOk = !ok;
    const QVariant value = CvnJson::fromText(text, readOk);
    QCOMPARE(readOk, ok);
    // QVariant treats int 1 and uint 1 as equal, so the type is compared separately. This covers
    // the outermost value only, not the elements of a container.
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
    QCOMPARE(CvnJson::fromText(text), expected);
}

// A null QString reads as an invalid value with ok true, whereas the "empty text" row above, which
// is not null, must fail.
void tst_CvnJson::fromText_nullText_isInvalidAndOk()
{
    bool ok = false;
    QVERIFY(!CvnJson::fromText(QString(), ok).isValid());
    QVERIFY(ok);
}

// The rows walk along the type limits. A whole number becomes int or else longlong with a minus
// sign, uint or else ulonglong without one, and stays text when it fits neither; a point or an
// exponent makes it a double.
void tst_CvnJson::readNumber_types_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("-5 int") << "-5" << QVariant(-5);
    QTest::newRow("0 uint") << "0" << QVariant(0u);
    QTest::newRow("int min") << "-2147483648" << QVariant(std::numeric_limits<int>::min());
    // One below the smallest int, so the next wider signed type takes over.
    QTest::newRow("below int") << "-2147483649" << QVariant(qlonglong(-2147483649LL));
    QTest::newRow("uint max") << "4294967295" << QVariant(4294967295u);
    QTest::newRow("above uint") << "4294967296" << QVariant(qulonglong(4294967296ULL));
    QTest::newRow("ulonglong max") << "18446744073709551615"
                                   << QVariant(std::numeric_limits<qulonglong>::max());
    // One above the largest ulonglong. Keeping the digits as text preserves the number, where a
    // double would round it.
    QTest::newRow("above ulonglong as text") << "18446744073709551616"
                                             << QVariant(QStringLiteral("18446744073709551616"));
    QTest::newRow("below longlong as text") << "-9223372036854775809"
                                            << QVariant(QStringLiteral("-9223372036854775809"));
    QTest::newRow("twenty nines as text") << "99999999999999999999"
                                          << QVariant(QStringLiteral("99999999999999999999"));
    QTest::newRow("1.5 double") << "1.5" << QVariant(1.5);
    QTest::newRow("-0.25 double") << "-0.25" << QVariant(-0.25);
    // Text with a point that does not convert gives 0.0 and still counts as read, unlike the rows
    // without a point, which stay text.
    QTest::newRow("bad double is 0") << "1.2.3" << QVariant(0.0);
    QTest::newRow("exponent double") << "1e5" << QVariant(100000.0);
    QTest::newRow("writer's exponent") << "1e-07" << QVariant(1e-7);
    QTest::newRow("writer's big double") << "1.23457e+06" << QVariant(1234570.0);
    QTest::newRow("minus alone as text") << "-" << QVariant(QStringLiteral("-"));
    QTest::newRow("inner minus as text") << "12-3" << QVariant(QStringLiteral("12-3"));
    // The invalid expected value marks the one row that must fail; readNumber_types() branches on
    // it.
    QTest::newRow("run ends at other characters") << "[7x]" << QVariant();
}

void tst_CvnJson::readNumber_types()
{
    QFETCH(QString, text);
    QFETCH(QVariant, expected);

    bool ok = false;
    const QVariant value = CvnJson::fromText(text, ok);
    if (!expected.isValid()) {
        // The run stops before the "x", which then starts no value.
        QVERIFY(!ok);
        return;
    }
    QVERIFY(ok);
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

// Each nesting level is one more recursion; hostile text must not overflow the stack.
void tst_CvnJson::readDeepNesting_refusedWithoutCrash()
{
    // Depth that must still be readable, so a nesting limit in the reader may not be set below it.
    const int readable = 1000;
    bool ok = false;
    QVariant value = CvnJson::fromText(QString(readable, '[') + QString(readable, ']'), ok);
    QVERIFY(ok);
    // Takes off 999 of the 1000 lists, each holding exactly one element, which leaves the
    // innermost, empty one for the comparison after the loop.
    for (int level = 1; level < readable; ++level) {
        QCOMPARE(value.toList().size(), 1);
        value = value.toList().constFirst();
    }
    QCOMPARE(value, QVariant(QVariantList()));

    // The brackets are never closed, so ok has to be false in any case; what matters is that the
    // call returns at all instead of exhausting the stack.
    const int hostile = 1000000;
    for (const QString &open : {QStringLiteral("["), QStringLiteral("{\"a\":")}) {
        value = CvnJson::fromText(open.repeated(hostile), ok);
        QVERIFY(!ok);
        // A variant of another type converts to an empty list or map, so one check covers both
        // kinds of opening text.
        QVERIFY(value.toList().isEmpty() && value.toMap().isEmpty());
    }
}

void tst_CvnJson::peekToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // Tokens are held as int, so the enum needs no registration as a meta type to be used in a
    // column.
    QTest::addColumn<int>("token");

    // The position equals the text's length, one past the last character, and must give NoToken
    // rather than an access beyond the end.
    QTest::newRow("end") << "x" << 1 << int(CvnJson::NoToken);
    QTest::newRow("unknown") << "x" << 0 << int(CvnJson::NoToken);
    QTest::newRow("object start after blanks") << " \t\n\r{" << 0 << int(CvnJson::ObjectStart);
    QTest::newRow("object end") << "}" << 0 << int(CvnJson::ObjectEnd);
    QTest::newRow("array start") << "[" << 0 << int(CvnJson::ArrayStart);
    QTest::newRow("array end") << "]" << 0 << int(CvnJson::ArrayEnd);
    QTest::newRow("colon") << ":" << 0 << int(CvnJson::Colon);
    QTest::newRow("comma") << "," << 0 << int(CvnJson::Comma);
    QTest::newRow("string") << "\"" << 0 << int(CvnJson::StringToken);
    QTest::newRow("minus") << "-" << 0 << int(CvnJson::NumberToken);
    QTest::newRow("digit") << "9" << 0 << int(CvnJson::NumberToken);
    // A plus sign may occur within a number, as in 1.23457e+06, but cannot start one.
    QTest::newRow("plus starts nothing") << "+1" << 0 << int(CvnJson::NoToken);
    QTest::newRow("true at position") << "[true" << 1 << int(CvnJson::TrueToken);
    QTest::newRow("false") << "false" << 0 << int(CvnJson::FalseToken);
    QTest::newRow("fals too short") << "fals" << 0 << int(CvnJson::NoToken);
    QTest::newRow("null") << "null" << 0 << int(CvnJson::NullToken);
    QTest::newRow("negative position") << "1" << -1 << int(CvnJson::NoToken);
}

void tst_CvnJson::peekToken()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, token);

    QCOMPARE(int(CvnJson::peekToken(text, position)), token);
}

void tst_CvnJson::roundTrip_readsBackWhatWasWritten_data()
{
    QTest::addColumn<bool>("indented");
    QTest::newRow("compact") << false;
    QTest::newRow("indented") << true;
}

void tst_CvnJson::roundTrip_readsBackWhatWasWritten()
{
    QFETCH(bool, indented);

    // Values are chosen to survive writing: the doubles need no more than six significant digits,
    // and 4294967296 is one above the uint range. The null string under "k" comes back as an empty
    // one, which QString treats as equal.
    const QVariantMap value = map(
        {{"escapes", QStringLiteral("\\ \" \b \f \n \r \t / ") + QChar(0xE9) + QChar(1)},
         {"numbers", QVariantList{-5, 4294967295u, qulonglong(4294967296ULL), 0.5, 1e-7, 2.5e20}},
         {"words", QVariantList{true, false, QVariant()}},
         {"nested", map({{"empty map", QVariantMap()}, {"empty list", QVariantList()},
                         {"lists", QVariantList{QVariantList{1}, map({{"k", QString()}})}}})}});

    CvnJson::setIndented(indented);
    bool ok = false;
    const QVariant read = CvnJson::fromText(CvnJson::toText(value), ok);
    QVERIFY(ok);
    QCOMPARE(read, QVariant(value));
    // Doubles in exponent form come back as doubles.
    const QVariantList numbers = read.toMap().value(QStringLiteral("numbers")).toList();
    // Positions 4 and 5 hold 1e-7 and 2.5e20, written as 1e-07 and 2.5e+20. The comparison above
    // works by value, so the type needs its own check.
    QCOMPARE(numbers.at(4).userType(), int(QMetaType::Double));
    QCOMPARE(numbers.at(5).userType(), int(QMetaType::Double));
}

// The moc output is included at the very end because the class is defined in this source file, and
// the generated code needs that definition before it.
CORVANE_TEST_MAIN(tst_CvnJson)
#include "tst_cvnjson.moc"
