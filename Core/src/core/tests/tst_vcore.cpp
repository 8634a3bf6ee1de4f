/*
 * Checks the static helpers of VCore by comparing their results with literal expected values. Date
 * tests cover two text forms, a display form such as "Mar 05, 2024" and an ISO-like MySQL form,
 * and what null or unparsable input turns into. The data-driven tests pair a _data() method, which
 * fills a table, with a method of the same name that QtTest runs once for each row. The other
 * tests cover weekday numbering, number lists, JSON objects, model lookup and the program folder.
 * No state is kept in the class, so the tests do not depend on their order.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "testmain.h"
#include "vcore.h"

#include <QJsonArray>
#include <QStandardItemModel>
#endif

class tst_VCore : public QObject
{
    Q_OBJECT

private slots:
    void dateFormats_useDisplayFormats();
    void nullDatesBecomeNow();
    void dateParsing();
    void isoDateHelpers();
    void dayOfWeek_data();
    void dayOfWeek();
    void mySqlDayNames();
    void escapeAndChars();
    void md5_data();
    void md5();
    void numberLists();
    void json_data();
    void json();
    void jsonFailuresAreLogged();
    void matchValue();
    void programFolder_pointsIntoTestFolder();
};

void tst_VCore::dateFormats_useDisplayFormats()
{
    QCOMPARE(VCore::dateToString(QDate(2024, 3, 5)), QStringLiteral("Mar 05, 2024"));
    QCOMPARE(VCore::dateTimeToString(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
             QStringLiteral("Mar 05, 2024 14:07:09"));
    // The MySQL form puts year, month and day first to last with zero padding, so its text sorts
    // in date order.
    QCOMPARE(VCore::dateToMySqlString(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    QCOMPARE(VCore::dateTimeToMySqlString(QDateTime(QDate(2024, 3, 5), QTime(4, 7, 9))),
             QStringLiteral("2024-03-05 04:07:09"));
}

void tst_VCore::nullDatesBecomeNow()
{
    const QString today = VCore::dateToString(QDate::currentDate());
    QCOMPARE(VCore::dateToString(QDate()), today);
    // February 2024 has 29 days, so this QDate is invalid and must be treated like the null date
    // above.
    QCOMPARE(VCore::dateToString(QDate(2024, 2, 30)), today);
    // The trip through text drops the milliseconds and takes some time, which is why the check
    // below allows a few seconds instead of asking for equality.
    const QDateTime now = VCore::dateTimeFromString(VCore::dateTimeToString(VCore::nullDateTime()));
    QVERIFY(now.isValid());
    QVERIFY(qAbs(now.secsTo(QDateTime::currentDateTime())) < 5);
}

void tst_VCore::dateParsing()
{
    QCOMPARE(VCore::dateFromString(QStringLiteral("Mar 05, 2024")), QDate(2024, 3, 5));
    // Only the display form is accepted here; ISO text gives the null date. fromDateString() is
    // the counterpart that reads ISO text.
    QVERIFY(VCore::isNullDate(VCore::dateFromString(QStringLiteral("2024-03-05"))));
    QCOMPARE(VCore::dateTimeFromString(QStringLiteral("Mar 05, 2024 14:07:09")),
             QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    QVERIFY(VCore::isNullDateTime(VCore::dateTimeFromString(QStringLiteral("nonsense"))));
    QVERIFY(VCore::isNullDate(VCore::nullDate()));
    QVERIFY(!VCore::isNullDate(QDate(2000, 1, 1)));
}

void tst_VCore::isoDateHelpers()
{
    QCOMPARE(VCore::toDateString(QVariant(QDate(2024, 3, 5)), QStringLiteral("x")), QStringLiteral("2024-03-05"));
    QCOMPARE(VCore::toDateString(QVariant(), QStringLiteral("none")), QStringLiteral("none"));
    // A variant that holds a value which is no date is handled like an empty one: the fallback
    // text comes back.
    QCOMPARE(VCore::toDateString(QVariant(QStringLiteral("abc")), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(VCore::toDateTimeString(QVariant(QDateTime(QDate(2024, 3, 5), QTime(23, 1, 2))), QString()),
             QStringLiteral("2024-03-05 23:01:02"));
    QCOMPARE(VCore::toDateTimeString(QVariant(), QStringLiteral("n/a")), QStringLiteral("n/a"));
    QVERIFY(VCore::isNullDate(VCore::fromDateString(QString())));
    QCOMPARE(VCore::fromDateString(QStringLiteral("2024-03-05")), QDate(2024, 3, 5));
    QVERIFY(VCore::isNullDateTime(VCore::fromDateTimeString(QString())));
    QCOMPARE(VCore::fromDateTimeString(QStringLiteral("2024-03-05 23:01:02")),
             QDateTime(QDate(2024, 3, 5), QTime(23, 1, 2)));
}

void tst_VCore::dayOfWeek_data()
{
    QTest::addColumn<int>("qt");
    QTest::addColumn<int>("mysql");
    // Qt counts Monday as 1 to Sunday as 7, MySQL Sunday as 1 to Saturday as 7. The mapping is
    // therefore qt % 7 + 1: Monday 1 gives 2, Saturday 6 gives 7, and Sunday 7 wraps to 1.
    QTest::newRow("monday") << 1 << 2;
    QTest::newRow("saturday") << 6 << 7;
    QTest::newRow("sunday") << 7 << 1;
}

void tst_VCore::dayOfWeek()
{
    QFETCH(int, qt);
    QFETCH(int, mysql);
    QCOMPARE(VCore::dayOfWeekQtToMySql(qt), mysql);
    QCOMPARE(VCore::dayOfWeekMySqlToQt(mysql), qt);
    // Zero is no day in either numbering, so it serves as the answer for input outside 1 to 7.
    QCOMPARE(VCore::dayOfWeekQtToMySql(0), 0);
    QCOMPARE(VCore::dayOfWeekQtToMySql(8), 0);
    QCOMPARE(VCore::dayOfWeekMySqlToQt(0), 0);
    QCOMPARE(VCore::dayOfWeekMySqlToQt(8), 0);
}

void tst_VCore::mySqlDayNames()
{
    QCOMPARE(VCore::mySqlDaysOfWeek(),
             QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    // Day numbers start at 1 while the list starts at 0, so day 1 is the first entry and day 7 the
    // last. The neighbours 0 and 8 must give the text for an unknown day, not read past the list.
    QCOMPARE(VCore::mySqlDayOfWeek(1), QStringLiteral("Sun"));
    QCOMPARE(VCore::mySqlDayOfWeek(7), QStringLiteral("Sat"));
    QCOMPARE(VCore::mySqlDayOfWeek(0), QStringLiteral("Unknown Day"));
    QCOMPARE(VCore::mySqlDayOfWeek(8), QStringLiteral("Unknown Day"));
}

void tst_VCore::escapeAndChars()
{
    // A single quote is doubled, the way SQL string literals write it; text without quotes stays
    // as it is.
    QCOMPARE(VCore::escapeField(QStringLiteral("O'Hare")), QStringLiteral("O''Hare"));
    QCOMPARE(VCore::escapeField(QStringLiteral("plain")), QStringLiteral("plain"));
    QCOMPARE(VCore::checkChar(), QChar(0x2713));
    QCOMPARE(VCore::crossChar(), QChar(0x2613));
}

void tst_VCore::md5_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QString() << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("abc") << "abc" << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("case differs") << "ABC" << "902fbdd2b1df0c4f70b4a5d23525e932";
    // The explicit length 3 keeps the NUL and the "b" after it. Without it the text would end at
    // "a" and the row would not show that the whole string is hashed.
    QTest::newRow("embedded nul") << QString::fromLatin1("a\0b", 3) << "70350f6027bce3713f6b76473084309b";
}

void tst_VCore::md5()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    QCOMPARE(VCore::md5(text), digest);
}

void tst_VCore::numberLists()
{
    // The result is sorted as text, not by number: "10" comes before "2" because '1' is less than
    // '2'.
    QCOMPARE(VCore::intsToStrings({9, 10, 2}), QStringList({"10", "2", "9"}));
    // The way back keeps the input order, and text that is no number becomes 0 instead of being
    // dropped, so the lists stay equally long.
    QCOMPARE(VCore::stringsToInts({"3", "x", "-4"}), QList<int>({3, 0, -4}));
    // Values above the int range are written as negative numbers: 0x80000000 becomes -2147483648
    // and 0xFFFFFFFF becomes -1. The text order then puts "-1" before "-2147483648", and both
    // before "5".
    const QList<uint> big{0x80000000u, 5u, 0xFFFFFFFFu};
    const QStringList texts = VCore::uintsToStrings(big);
    QCOMPARE(texts, QStringList({"-1", "-2147483648", "5"}));
    QList<uint> back = VCore::stringsToUints(texts);
    // The text sort has lost the original order, so both lists are sorted before they are
    // compared.
    std::sort(back.begin(), back.end());
    QList<uint> sorted = big;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(back, sorted);
    // The unsigned spelling is beyond the int range and reads as 0; only the signed spelling "-1"
    // leads back to 0xFFFFFFFF.
    QCOMPARE(VCore::stringsToUints({"4294967295"}), QList<uint>({0u}));
}

void tst_VCore::json_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isEmpty");
    // The keys are in alphabetical order and there are no spaces, because QJsonObject sorts its
    // keys and json() compares the written text character by character.
    QTest::newRow("object") << R"({"a":1,"b":"x"})" << false;
    // Valid JSON, but not an object, so the result is an empty object just as for broken text.
    QTest::newRow("array") << "[1,2]" << true;
    QTest::newRow("empty text") << "" << true;
    QTest::newRow("not json") << "hello" << true;
}

void tst_VCore::json()
{
    QFETCH(QString, text);
    QFETCH(bool, isEmpty);
    const QJsonObject obj = VCore::jsonObjFromString(text);
    QCOMPARE(obj.isEmpty(), isEmpty);
    if (!isEmpty)
        QCOMPARE(VCore::stringFromJsonObj(obj), text);
}

void tst_VCore::jsonFailuresAreLogged()
{
    CorvaneTest::LogCapture log;
    VCore::jsonObjFromString(QStringLiteral("[1]"));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("Document is not an object")));
    VCore::jsonObjFromString(QStringLiteral("{bad"));
    const QStringList errors = log.messages(Logger::Error);
    // Two failing calls, two errors: the first has a message for JSON of the wrong kind, the
    // second one for text that does not parse, with the quoted input included.
    QCOMPARE(errors.size(), 2);
    QVERIFY(errors.at(1).startsWith(QStringLiteral("Invalid JSON...\n")));
    QVERIFY(errors.at(1).contains(QStringLiteral("\"{bad\"")));
}

void tst_VCore::matchValue()
{
    QStandardItemModel empty;
    QVERIFY(!VCore::matchValue(&empty, 1, 0, Qt::DisplayRole).isValid());
    QVERIFY(!VCore::matchValue(nullptr, 1, 0, Qt::DisplayRole).isValid());

    QStandardItemModel model(3, 2);
    model.setData(model.index(0, 1), QStringLiteral("a"));
    model.setData(model.index(1, 1), QStringLiteral("b"));
    model.setData(model.index(2, 1), QStringLiteral("b"));
    // The 7 is stored under the user role only, so the lookup must honour the role as well as the
    // column.
    model.setData(model.index(2, 0), 7, Qt::UserRole);
    // Rows 1 and 2 both hold "b"; the first one from the top is expected.
    QCOMPARE(VCore::matchValue(&model, QStringLiteral("b"), 1, Qt::DisplayRole), model.index(1, 1));
    QCOMPARE(VCore::matchValue(&model, 7, 0, Qt::UserRole), model.index(2, 0));
    QVERIFY(!VCore::matchValue(&model, QStringLiteral("c"), 1, Qt::DisplayRole).isValid());
}

void tst_VCore::programFolder_pointsIntoTestFolder()
{
    QVERIFY(VCore::programFolder() != QCoreApplication::applicationDirPath());
    QVERIFY(VCore::settingsIniFileName().startsWith(VCore::programFolder()));
    // A relative path is joined to the program folder with a single slash.
    QCOMPARE(VCore::programPath(QStringLiteral("data/x.csv")), VCore::programFolder() + "/data/x.csv");
}

CORVANE_TEST_MAIN(tst_VCore)
#include "tst_vcore.moc"
