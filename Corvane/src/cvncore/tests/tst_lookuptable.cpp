/*
 * Checks a table of display texts and code bytes loaded from one group of an ini file, and the two
 * ways of finding an entry in it. The shared data file is located once before the tests; those
 * that need a missing or damaged file work in a folder of their own. displayValueIndex() picks the
 * nearest entry for a number, while holdsEntry() and entryIndex() accept only a text that stands
 * for an entry. Log capture tells silent results from reported ones.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "lookuptable.h"
#include "testmain.h"

#include <QFile>
#endif

class tst_LookUpTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readData_data();
    void readData();
    void readData_missingFile_logsAndEmptiesTable();
    void readData_damagedCount_readsOnlyHeldEntries_data();
    void readData_damagedCount_readsOnlyHeldEntries();
    void displayValueIndex_data();
    void displayValueIndex();
    void holdsEntry_data();
    void holdsEntry();
    void assign_copiesEntriesOnly();

private:
    // Path of the shared data file, set once in initTestCase(). Tests only read or copy that file,
    // so their order does not matter.
    QString m_levels;
};

void tst_LookUpTable::initTestCase()
{
    // The lookup gives an empty string when the file is not found. Failing here makes Qt Test skip
    // the remaining tests instead of running each against a missing file.
    m_levels = QFINDTESTDATA("data/levels.ini");
    QVERIFY(!m_levels.isEmpty());
}

void tst_LookUpTable::readData_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("defaultText");

    // Texts and bytes are parallel lists: "0 dB" goes with 00, "-3 dB" with 10 and "-6 dB" with
    // 20, all hexadecimal.
    QTest::newRow("texts with units") << "Levels" << QStringList{"0 dB", "-3 dB", "-6 dB"}
                                      << QByteArray::fromHex("001020") << "-3 dB";
    // 1FF keeps its low byte, zz is no number; a short entry and a key missing below the
    // count still take their places.
    QTest::newRow("code texts") << "Codes" << QStringList{"wide", "bad", "prefixed", "short", "", "last"}
                                << QByteArray::fromHex("FF007F000005") << "";
    QTest::newRow("no default") << "NoDefault" << QStringList{"only"} << QByteArray::fromHex("01") << "";
    QTest::newRow("no count") << "NoCount" << QStringList() << QByteArray() << "";
    // A group that is absent gives an empty table and, as the error count in the test shows, no
    // logged error. Only a missing file is reported that way.
    QTest::newRow("missing group") << "Absent" << QStringList() << QByteArray() << "";
}

void tst_LookUpTable::readData()
{
    QFETCH(QString, group);
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, values);
    QFETCH(QString, defaultText);

    CorvaneTest::LogCapture log;
    LookUpTable table(m_levels, group);
    table.readData();
    QCOMPARE(table.displayValues(), texts);
    QCOMPARE(table.values(), values);
    QCOMPARE(table.defaultValue(), defaultText);

    // Reading again replaces the lists rather than adding to them.
    table.readData();
    QCOMPARE(table.displayValues(), texts);
    QCOMPARE(table.values(), values);
    // Covers both reads, so a damaged entry or an absent group must not be logged as an error
    // either time.
    QCOMPARE(log.count(Logger::Error), 0);
}

void tst_LookUpTable::readData_missingFile_logsAndEmptiesTable()
{
    CorvaneTest::ProgramFolder folder;
    // Works on a copy, as the file is deleted below and the shared data must stay for the other
    // tests.
    const QString fileName = folder.addFile(m_levels, QStringLiteral("levels.ini"));
    QVERIFY(!fileName.isEmpty());
    LookUpTable table(fileName, QStringLiteral("Levels"));
    table.readData();
    // The table has to be filled first; otherwise the empty lists below would not show that a
    // failed read clears old entries.
    QCOMPARE(table.displayValues().size(), 3);

    QVERIFY(QFile::remove(fileName));
    // Capturing starts after the good read, so the single error counted belongs to the read
    // without a file.
    CorvaneTest::LogCapture log;
    table.readData();
    QVERIFY(table.displayValues().isEmpty());
    QVERIFY(table.values().isEmpty());
    QCOMPARE(table.displayValueIndex(0.0), -1);
    QCOMPARE(log.count(Logger::Error), 1);
    QCOMPARE(log.messages(Logger::Error).first(), QStringLiteral("\"%1\" does not exist. ").arg(fileName));
}

namespace {

// Builds the lines for keys first up to but not including end. The text is the index in decimal
// and the code is its low byte in hexadecimal: 10 gives "10=10, a", 255 gives "255=255, ff", and
// 256 starts again at 0.
QByteArray entries(int first, int end)
{
    QByteArray text;
    for (int i = first; i < end; ++i)
        text += QByteArray::number(i) + "=" + QByteArray::number(i) + ", " + QByteArray::number(i % 256, 16) + "\n";
    return text;
}

} // namespace

// A damaged count neither hangs the load nor fills memory: only the entries the group holds
// are read, and no more than a code byte can tell apart.
void tst_LookUpTable::readData_damagedCount_readsOnlyHeldEntries_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QStringList>("firstTexts");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("warned");

    // Three entries are held against a count of two thousand million, so loading stops after key 2
    // and a warning tells of the mismatch.
    QTest::newRow("huge count") << "count=2000000000\n" + entries(0, 3) << QStringList{"0", "1", "2"} << 3
                                << true;
    // A count below zero counts as none: the entries present are ignored, without a warning.
    QTest::newRow("negative count") << "count=-5\n" + entries(0, 3) << QStringList() << 0 << false;
    // A missing key below the last one still takes its place.
    QTest::newRow("hole below last entry") << QByteArray("count=2000000000\n0=a, 01\n2=c, 03\n")
                                           << QStringList{"a", "", "c"} << 3 << true;
    // Here the count matches the 300 entries held, but the table is cut to MaxEntries and warns
    // about it. The next case, with 256 entries, loads whole and silently, which fixes the limit
    // from both sides.
    QTest::newRow("more entries than codes") << "count=300\n" + entries(0, 300) << QStringList{"0", "1"}
                                             << LookUpTable::MaxEntries << true;
    QTest::newRow("all codes") << "count=256\n" + entries(0, 256) << QStringList{"0", "1"}
                               << LookUpTable::MaxEntries << false;
}

void tst_LookUpTable::readData_damagedCount_readsOnlyHeldEntries()
{
    QFETCH(QByteArray, group);
    QFETCH(QStringList, firstTexts);
    QFETCH(int, size);
    QFETCH(bool, warned);

    CorvaneTest::ProgramFolder folder;
    const QString fileName = folder.writeFile(QStringLiteral("levels.ini"), "[Damaged]\n" + group);
    CorvaneTest::LogCapture log;
    LookUpTable table(fileName, QStringLiteral("Damaged"));
    table.readData();
    QCOMPARE(table.displayValues().size(), size);
    QCOMPARE(table.values().size(), size);
    // Only the leading texts are compared, which spares the large cases a full list; the sizes
    // checked above cover the rest.
    QCOMPARE(table.displayValues().mid(0, firstTexts.size()), firstTexts);
    QCOMPARE(log.count(Logger::Warning) > 0, warned);
}

void tst_LookUpTable::displayValueIndex_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("index");

    QTest::newRow("falling exact") << "Falling" << -3.0 << 1;
    QTest::newRow("falling nearer upper") << "Falling" << -4.0 << 1;
    // -4.5 is 1.5 away from both -3 and -6, and the tie goes to the lower index, 1. The rising
    // table follows the same rule at 2.5.
    QTest::newRow("falling tie takes earlier") << "Falling" << -4.5 << 1;
    QTest::newRow("falling nearer lower") << "Falling" << -5.0 << 2;
    QTest::newRow("falling last exact") << "Falling" << -9.0 << 3;
    QTest::newRow("falling beyond last") << "Falling" << -20.0 << 3;
    // Signs are ignored in the comparison: 4.0 finds -3 at index 1, just as -4.0 does.
    QTest::newRow("falling by magnitude") << "Falling" << 4.0 << 1;
    QTest::newRow("rising nearer lower") << "Rising" << 1.4 << 1;
    QTest::newRow("rising tie takes earlier") << "Rising" << 2.5 << 2;
    QTest::newRow("rising nearer upper") << "Rising" << 2.6 << 3;
    QTest::newRow("rising beyond last") << "Rising" << 7.0 << 3;
    // Values before the first entry are held at index 0, as values beyond the last are held at the
    // last index.
    QTest::newRow("below first entry") << "FromFive" << 2.0 << 0;
    QTest::newRow("zero below first entry") << "FromFive" << 0.0 << 0;
    QTest::newRow("word counts as zero") << "Words" << 0.0 << 0;
    QTest::newRow("after a word") << "Words" << -2.0 << 2;
    // A text such as "-6 dB" counts as zero here, so -6.0 lies beyond the whole table and gets its
    // last index, 2, without matching the text.
    QTest::newRow("texts with units all zero") << "Levels" << -6.0 << 2;
    // With no entries there is no nearest one, and -1 says so; callers must check before indexing.
    QTest::newRow("empty table") << "Absent" << 0.0 << -1;
}

void tst_LookUpTable::displayValueIndex()
{
    QFETCH(QString, group);
    QFETCH(double, value);
    QFETCH(int, index);

    LookUpTable table(m_levels, group);
    table.readData();
    QCOMPARE(table.displayValueIndex(value), index);
}

void tst_LookUpTable::holdsEntry_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("text");
    // The table's own text of the entry; null when the text is no entry.
    QTest::addColumn<QString>("entry");

    QTest::newRow("entry") << "Falling" << "-3" << "-3";
    QTest::newRow("entry written another way") << "Falling" << "-3.00" << "-3";
    // -.3e1 is -0.3 times 10, so it equals -3. Numbers are compared by value, and the entry's own
    // spelling is what the table hands back.
    QTest::newRow("entry without its leading zero") << "Falling" << "-.3e1" << "-3";
    QTest::newRow("between entries") << "Falling" << "-4.5" << QString();
    QTest::newRow("near an entry") << "Falling" << "-3.001" << QString();
    QTest::newRow("past the last") << "Falling" << "-12" << QString();
    QTest::newRow("nan") << "Falling" << "nan" << QString();
    QTest::newRow("empty text") << "Falling" << "" << QString();
    // A text with a unit matches only as a whole; the bare number "-3" in the next case does not
    // find "-3 dB".
    QTest::newRow("text with unit") << "Levels" << "-3 dB" << "-3 dB";
    QTest::newRow("number of a text with unit") << "Levels" << "-3" << QString();
    QTest::newRow("word") << "Words" << "Off" << "Off";
    // A word counts as no number here, where the nearest entry takes it as 0.
    QTest::newRow("zero among words") << "Codes" << "0" << QString();
    QTest::newRow("empty table") << "Absent" << "0" << QString();
}

// A value is one of the table's entries, never one between them, and is kept as the entry's
// own text.
void tst_LookUpTable::holdsEntry()
{
    QFETCH(QString, group);
    QFETCH(QString, text);
    QFETCH(QString, entry);

    LookUpTable table(m_levels, group);
    table.readData();
    QCOMPARE(table.holdsEntry(text), !entry.isNull());
    const int index = table.entryIndex(text);
    // Both functions have to agree: an index of 0 or more exactly when the text is an entry.
    QCOMPARE(index >= 0, !entry.isNull());
    if (index >= 0)
        QCOMPARE(table.displayValues().at(index), entry);
}

void tst_LookUpTable::assign_copiesEntriesOnly()
{
    LookUpTable source(m_levels, QStringLiteral("Levels"));
    source.readData();
    // Source and target get different row lists, so a row list carried over by the assignment
    // would show: 9 must stay, and 4 and 5 must not arrive.
    source.rows() << 4 << 5;

    LookUpTable target(QStringLiteral("other.ini"), QStringLiteral("Other"));
    target.rows() << 9;
    // The target takes over texts, codes and default but keeps its own file, group and rows. Its
    // file is never read here, so the name needs no real file behind it.
    target = source;

    QCOMPARE(target.displayValues(), source.displayValues());
    QCOMPARE(target.values(), source.values());
    QCOMPARE(target.defaultValue(), QStringLiteral("-3 dB"));
    QCOMPARE(target.fileName(), QStringLiteral("other.ini"));
    QCOMPARE(target.groupName(), QStringLiteral("Other"));
    QCOMPARE(target.rows(), QList<int>{9});
}

CORVANE_TEST_MAIN(tst_LookUpTable)
#include "tst_lookuptable.moc"
