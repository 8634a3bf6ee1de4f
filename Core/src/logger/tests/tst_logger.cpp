/*
 * Tests the logger through its macros and appenders with Qt Test, which runs each private slot and
 * feeds those with a matching _data slot one row at a time. StringAppender collects formatted text
 * in memory, LogCapture gathers records, and the file appenders write into temporary folders.
 * cuteLogger is shared by the tests, so an appender on the stack has to be removed before its test
 * returns; a check that fails returns from the function at once.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "logger.h"
#include "loggerfileappender.h"
#include "loggerrollingfileappender.h"
#include "testmain.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#endif

namespace {

// Keeps each delivered record as one string in lines, so a test can count or compare what reached
// it. It takes no lock of its own, so it suits records logged from a single thread.
class StringAppender : public LoggerAbstractStringAppender
{
public:
    QStringList lines;

protected:
    void append(const QDateTime &t, Logger::LogLevel level, const char *file, int line,
                const char *function, const QString &category, const QString &message) override
    {
        lines << formattedString(t, level, file, line, function, category, message);
    }
};

} // namespace

class tst_Logger : public QObject
{
    Q_OBJECT

private slots:
    void streamItems_areBlankSeparatedAndQuoted();
    void printfForm();
    void format_data();
    void format();
    void functionName_data();
    void functionName();
    void detailsLevel_filtersRecords_data();
    void detailsLevel_filtersRecords();
    void untakenRecords_areNotEvaluated_data();
    void untakenRecords_areNotEvaluated();
    void removeAppender_stopsDelivery();
    void qtMessages_reachAppenders();
    void levelNames();
    void fileAppender_appendsLines();
    void rollingAppender_rollsOverOnNewDay();
    void worker_threads_logSafely();
};

void tst_Logger::streamItems_areBlankSeparatedAndQuoted()
{
    CorvaneTest::LogCapture log;
    LOG_DEBUG() << "Sent:" << QStringLiteral("53A0") << 3;
    QCOMPARE(log.records().size(), 1);
    const CorvaneTest::LogRecord r = log.records().first();
    QCOMPARE(r.level, Logger::Debug);
    // Each streamed item is followed by a blank, which leaves one at the end; a QString is put in
    // quotes while a char literal is not.
    QCOMPARE(r.message, QStringLiteral("Sent: \"53A0\" 3 "));
    QVERIFY(r.file.endsWith(QStringLiteral("tst_logger.cpp")));
    QVERIFY(r.function.contains(QStringLiteral("streamItems_areBlankSeparatedAndQuoted")));
    QVERIFY(r.line > 0);
}

void tst_Logger::printfForm()
{
    CorvaneTest::LogCapture log;
    LOG_WARNING("value %d of %s", 4, "five");
    // The printf form adds no blank and no quotes, unlike the stream form, so the text is compared
    // whole.
    QCOMPARE(log.messages(Logger::Warning), QStringList{QStringLiteral("value 4 of five")});
}

void tst_Logger::format_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");
    const QString detailed = QStringLiteral("%{Type:-5} %{time}{HH:mm:ss.zzz}  %{file}:%{line} <%{function}> %{message}\n");
    QTest::newRow("detailed debug") << detailed << int(Logger::Debug)
                                    << "Debug 13:45:07.089  cvncom.cpp:42 <CvnCom::write> hello\n";
    // Info is padded to five characters and followed by the format's own blank, hence two blanks;
    // the seven letters of Warning are not cut to the width.
    QTest::newRow("detailed info pads") << detailed << int(Logger::Info)
                                        << "Info  13:45:07.089  cvncom.cpp:42 <CvnCom::write> hello\n";
    QTest::newRow("detailed warning no cut") << detailed << int(Logger::Warning)
                                             << "Warning 13:45:07.089  cvncom.cpp:42 <CvnCom::write> hello\n";
    QTest::newRow("short on-screen") << QStringLiteral("%{Type:-5} %{time}{yyyy-MM-dd HH:mm:ss.zzz} %{message}")
                                     << int(Logger::Error) << "Error 2026-01-02 13:45:07.089 hello";
    // A positive width aligns right: Trace has five letters, so a width of 6 puts one blank before
    // it.
    QTest::newRow("case forms") << QStringLiteral("%{type}|%{TYPE}|%{category}|%{Type:6}|")
                                << int(Logger::Trace) << "trace|TRACE|link| Trace|";
    QTest::newRow("full path") << QStringLiteral("%{File}") << int(Logger::Info) << "/src/cvncom/cvncom.cpp";
    QTest::newRow("unknown kept") << QStringLiteral("%{nope} %{message}") << int(Logger::Info) << "%{nope} hello";
    QTest::newRow("default time format") << QStringLiteral("%{time}") << int(Logger::Info) << "13:45:07.089";
}

void tst_Logger::format()
{
    QFETCH(QString, format);
    QFETCH(int, level);
    QFETCH(QString, expected);
    StringAppender a;
    a.setFormat(format);
    const QDateTime t(QDate(2026, 1, 2), QTime(13, 45, 7, 89));
    QCOMPARE(a.formattedString(t, Logger::LogLevel(level), "/src/cvncom/cvncom.cpp", 42,
                               "bool CvnCom::write(const QByteArray&)", QStringLiteral("link"),
                               QStringLiteral("hello")),
             expected);
}

// The expected name drops return type, arguments and trailing const but keeps the class. In
// operator()(int) the first pair of parentheses belongs to the name, and the clang form of an
// anonymous namespace has a parenthesis before the name, so cutting at the first one would fail.
void tst_Logger::functionName_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("expected");
    QTest::newRow("method") << "void Foo::bar(int)" << "Foo::bar";
    QTest::newRow("pointer return") << "QWidget* Foo::make(QWidget*)" << "Foo::make";
    QTest::newRow("constructor") << "Foo::Foo(QObject*)" << "Foo::Foo";
    QTest::newRow("template return") << "QList<int> Foo::list() const" << "Foo::list";
    QTest::newRow("call operator") << "void Foo::operator()(int)" << "Foo::operator()";
    QTest::newRow("plain") << "main" << "main";
    // Functions local to a source file, as clang and GCC name them.
    QTest::newRow("anonymous namespace") << "CvnProduct *(anonymous namespace)::clientProduct(Application *, const QString &)"
                                         << "clientProduct";
    QTest::newRow("anonymous namespace, GCC") << "CvnProduct* {anonymous}::clientProduct(Application*, const QString&)"
                                              << "clientProduct";
    QTest::newRow("anonymous namespace nested") << "void A::(anonymous namespace)::f()" << "A::f";
}

void tst_Logger::functionName()
{
    QFETCH(QString, function);
    QFETCH(QString, expected);
    // The temporary Latin-1 array lives until the end of the whole call, so the pointer stays
    // valid.
    QCOMPARE(LoggerAbstractStringAppender::stripFunctionName(function.toLatin1().constData()), expected);
}

// Five records are logged, one a level from Trace to Error: a level of Info lets three through,
// Error one. Fatal is left out because it ends the process.
void tst_Logger::detailsLevel_filtersRecords_data()
{
    QTest::addColumn<int>("detailsLevel");
    QTest::addColumn<int>("expected");
    QTest::newRow("trace gets all") << int(Logger::Trace) << 5;
    QTest::newRow("info") << int(Logger::Info) << 3;
    QTest::newRow("error") << int(Logger::Error) << 1;
}

void tst_Logger::detailsLevel_filtersRecords()
{
    QFETCH(int, detailsLevel);
    QFETCH(int, expected);
    StringAppender a;
    a.setDetailsLevel(Logger::LogLevel(detailsLevel));
    a.setFormat(QStringLiteral("%{message}"));
    cuteLogger->registerAppender(&a);
    LOG_TRACE() << "t";
    LOG_DEBUG() << "d";
    LOG_INFO() << "i";
    LOG_WARNING() << "w";
    LOG_ERROR() << "e";
    // Removed before the comparison, which returns early on failure and would leave the logger
    // with a pointer to a dead local.
    cuteLogger->removeAppender(&a);
    QCOMPARE(a.lines.size(), expected);
}

// Covers the rule that a record's arguments are evaluated only if some appender, general or for a
// category, would take its level. Fatal counts as taken even with no appender.
void tst_Logger::untakenRecords_areNotEvaluated_data()
{
    QTest::addColumn<int>("appenderLevel"); // -1: none
    QTest::addColumn<int>("categoryLevel"); // an appender of a category; -1: none
    QTest::addColumn<int>("recordLevel");
    QTest::addColumn<bool>("taken");

    QTest::newRow("no appender") << -1 << -1 << int(Logger::Error) << false;
    QTest::newRow("no appender, fatal") << -1 << -1 << int(Logger::Fatal) << true;
    QTest::newRow("below the appender") << int(Logger::Debug) << -1 << int(Logger::Trace) << false;
    QTest::newRow("at the appender") << int(Logger::Debug) << -1 << int(Logger::Debug) << true;
    QTest::newRow("above the appender") << int(Logger::Info) << -1 << int(Logger::Warning) << true;
    QTest::newRow("trace appender") << int(Logger::Trace) << -1 << int(Logger::Trace) << true;
    QTest::newRow("category appender takes it") << -1 << int(Logger::Trace) << int(Logger::Trace) << true;
    QTest::newRow("below the category appender") << -1 << int(Logger::Info) << int(Logger::Debug) << false;
    QTest::newRow("either appender") << int(Logger::Error) << int(Logger::Debug) << int(Logger::Info) << true;
}

void tst_Logger::untakenRecords_areNotEvaluated()
{
    QFETCH(int, appenderLevel);
    QFETCH(int, categoryLevel);
    QFETCH(int, recordLevel);
    QFETCH(bool, taken);
    StringAppender general;
    StringAppender category;
    general.setFormat(QStringLiteral("%{message}"));
    if (appenderLevel >= 0) {
        general.setDetailsLevel(Logger::LogLevel(appenderLevel));
        cuteLogger->registerAppender(&general);
    }
    if (categoryLevel >= 0) {
        category.setDetailsLevel(Logger::LogLevel(categoryLevel));
        cuteLogger->registerCategoryAppender(QStringLiteral("link"), &category);
    }
    // Declared after the two appenders, so it runs before they are destroyed, also when a check
    // returns early. It removes both whether or not they were registered.
    const auto unregister = qScopeGuard([&] {
        cuteLogger->removeAppender(&general);
        cuteLogger->removeAppender(&category);
    });

    QCOMPARE(cuteLogger->takes(Logger::LogLevel(recordLevel)), taken);
    if (recordLevel == Logger::Fatal)
        return; // a fatal record ends the process
    int evaluated = 0;
    // Counts its own calls: evaluated stays 0 if the macro skips its arguments.
    const auto item = [&evaluated] { return ++evaluated; };
    switch (recordLevel) {
    case Logger::Trace: LOG_TRACE() << item(); break;
    case Logger::Debug: LOG_DEBUG() << item(); break;
    case Logger::Info: LOG_INFO() << item(); break;
    case Logger::Warning: LOG_WARNING("%d", item()); break;
    default: LOG_ERROR() << item(); break;
    }
    QCOMPARE(evaluated, taken ? 1 : 0);
    // The general appender gets a line only when it is registered and the record is at or above
    // its level. In the row "either appender" (Error, Debug, Info) the item is evaluated once for
    // the category appender, and general stays empty.
    QCOMPARE(general.lines.size(), taken && appenderLevel >= 0 && recordLevel >= appenderLevel ? 1 : 0);
}

void tst_Logger::removeAppender_stopsDelivery()
{
    StringAppender a;
    cuteLogger->registerAppender(&a);
    cuteLogger->registerAppender(&a); // registering twice must not double the records
    LOG_INFO() << "one";
    cuteLogger->removeAppender(&a);
    LOG_INFO() << "two";
    QCOMPARE(a.lines.size(), 1);
    QVERIFY(!cuteLogger->appenders().contains(&a));
}

void tst_Logger::qtMessages_reachAppenders()
{
    CorvaneTest::LogCapture log;
    const QtMessageHandler previous = Logger::installQtMessageHandler();
    qDebug() << "plain" << QStringLiteral("qt");
    qWarning("warned %d", 2);
    qCritical() << "critical";
    // Restored before the checks, since a failing one would return with the handler still
    // installed.
    qInstallMessageHandler(previous);

    QVERIFY(log.contains(Logger::Debug, QStringLiteral("plain \"qt\"")));
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("warned 2")));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("critical")));
}

void tst_Logger::levelNames()
{
    QCOMPARE(Logger::levelToString(Logger::Trace), QStringLiteral("Trace"));
    QCOMPARE(Logger::levelToString(Logger::Fatal), QStringLiteral("Fatal"));
    QCOMPARE(Logger::levelFromString(QStringLiteral("warning")), Logger::Warning);
    // An unknown name falls back to Debug and reports no failure.
    QCOMPARE(Logger::levelFromString(QStringLiteral("bogus")), Logger::Debug);
}

void tst_Logger::fileAppender_appendsLines()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("corvane.log"));
    {
        // The inner scope destroys the appender, and so closes the file, before it is read back.
        LoggerFileAppender file(name);
        file.setDetailsLevel(Logger::Trace);
        file.setFormat(QStringLiteral("%{Type:-5} %{message}\n"));
        cuteLogger->registerAppender(&file);
        LOG_TRACE() << "first";
        LOG_ERROR() << "second";
        cuteLogger->removeAppender(&file);
    }
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The blank before each newline is the one the stream form leaves after its last item.
    QCOMPARE(f.readAll(), QByteArray("Trace first \nError second \n"));
}

void tst_Logger::rollingAppender_rollsOverOnNewDay()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("roll.log"));
    LoggerRollingFileAppender roll(name);
    roll.setDatePattern(LoggerRollingFileAppender::DailyRollover);
    roll.setLogFilesLimit(1);
    roll.setFormat(QStringLiteral("%{message}\n"));
    // write() is called on the appender itself, so the test chooses the time stamps. Day 1 only
    // sets the period; day 2 renames the file to roll.log.2026-01-01; day 3 renames it to
    // roll.log.2026-01-02 and, with a limit of 1, removes the older one.
    roll.write(QDateTime(QDate(2026, 1, 1), QTime(10, 0)), Logger::Info, "f", 1, "fn", QString(), "day1");
    roll.write(QDateTime(QDate(2026, 1, 2), QTime(10, 0)), Logger::Info, "f", 1, "fn", QString(), "day2");
    roll.write(QDateTime(QDate(2026, 1, 3), QTime(10, 0)), Logger::Info, "f", 1, "fn", QString(), "day3");

    // Readable while roll still has it open, because each record is flushed.
    QFile current(name);
    QVERIFY(current.open(QIODevice::ReadOnly));
    QCOMPARE(current.readAll(), QByteArray("day3\n"));
    const QStringList rolled = QDir(dir.path()).entryList({"roll.log.*"}, QDir::Files);
    QCOMPARE(rolled, QStringList{QStringLiteral("roll.log.2026-01-02")});
}

void tst_Logger::worker_threads_logSafely()
{
    CorvaneTest::LogCapture log;
    QList<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        // Four threads log 200 records each at the same time, so a lost record shows as a count
        // below 800.
        threads << QThread::create([] {
            for (int i = 0; i < 200; ++i)
                LOG_DEBUG() << "worker" << i;
        });
        threads.last()->start();
    }
    for (QThread *t : threads) {
        // A QThread must have finished before it is deleted.
        QVERIFY(t->wait(10000));
        delete t;
    }
    QCOMPARE(log.count(Logger::Debug, QStringLiteral("worker")), 800);
}

CORVANE_TEST_MAIN(tst_Logger)
#include "tst_logger.moc"
