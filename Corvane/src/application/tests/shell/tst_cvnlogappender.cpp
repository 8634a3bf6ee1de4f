/*
 * Checks how log records reach the user through the log appender: the text of a line, the level
 * filter with and without "-rd", and the copying of link traffic to the console. Tests that need
 * the program start a ShellRun and push records through the global logger. They then read the
 * result from the appender's logMessage signal or from the text of the log and console widgets.
 * Classifying a function signature as sent, received or neither is tested directly, without a
 * running program.
 */
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "consolewidget.h"
#include "cvnlogappender.h"
#include "logger.h"
#include "mainwindow.h"
#include "vloggerwidget.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#endif

using ShellTest::ShellRun;

namespace {

// Full signatures, as the logger receives them: the appender tells traffic by the function a
// record comes from, not by its message.
const char *const SentBy = "void CvnCom::writeBuffer(const QByteArray&, const bool&)";
const char *const ReceivedBy = "void CvnCom::dataReceived(const QVariantList&)";
const char *const OtherFunction = "void CvnCom::timeout()";

void write(Logger::LogLevel level, const char *function, const QString &message)
{
    // The file name and line number are fixed because the detailed format prints them;
    // superUser_detailedLinesAndEveryLevel expects "cvncom.cpp:42".
    Logger::globalInstance()->write(level, "cvncom.cpp", 42, function, nullptr, message);
}

QString consoleText(MainWindow *window)
{
    return window->consoleWidget->toPlainText();
}

QString logText(MainWindow *window)
{
    return window->logWidget->findChild<QTextEdit *>()->toPlainText();
}

} // namespace

// Qt Test calls a slot ending in _data first, then runs its namesake once per row.
class tst_CvnLogAppender : public QObject
{
    Q_OBJECT

private slots:
    void shortFormat_showsFromTimeOfDay();
    void superUser_detailedLinesAndEveryLevel();
    void traffic_copiedToVisibleConsole_data();
    void traffic_copiedToVisibleConsole();
    void traffic_notCopiedWhileConsoleHidden();
    void trafficOf_recognisesTheLinkFunctions_data();
    void trafficOf_recognisesTheLinkFunctions();
};

void tst_CvnLogAppender::shortFormat_showsFromTimeOfDay()
{
    ShellRun run({QStringLiteral("-noconnect")});
    auto *appender = run.app()->findChild<CvnLogAppender *>();
    QVERIFY(appender);
    // Attached after start-up, so the counts below cover only the records written here.
    QSignalSpy shown(appender, &CvnLogAppender::logMessage);
    write(Logger::Info, OtherFunction, QStringLiteral("Hello there"));
    write(Logger::Debug, OtherFunction, QStringLiteral("Too low"));
    // The message has colons and a time of its own, which must survive the shortening of the line.
    write(Logger::Warning, OtherFunction, QStringLiteral("Careful: 12:30 is late"));
    QCOMPARE(shown.count(), 2);
    const QRegularExpression timeThenMessage(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d Hello there$"));
    QVERIFY2(timeThenMessage.match(shown.at(0).at(0).toString()).hasMatch(), qPrintable(shown.at(0).at(0).toString()));
    QCOMPARE(shown.at(0).at(1).toInt(), int(Logger::Info));
    QVERIFY(shown.at(1).at(0).toString().endsWith(QLatin1String(" Careful: 12:30 is late")));
    QVERIFY(logText(run.window()).contains(QLatin1String("Hello there")));
    QVERIFY(!logText(run.window()).contains(QLatin1String("Too low")));
    // Visibility is asked relative to the log widget, so a closed or covered log cannot make this
    // pass by itself.
    QVERIFY(!run.window()->logWidget->findChild<QComboBox *>()->isVisibleTo(run.window()->logWidget));
}

void tst_CvnLogAppender::superUser_detailedLinesAndEveryLevel()
{
    ShellRun run({QStringLiteral("-noconnect"), QStringLiteral("-rd")});
    auto *appender = run.app()->findChild<CvnLogAppender *>();
    QSignalSpy shown(appender, &CvnLogAppender::logMessage);
    write(Logger::Trace, OtherFunction, QStringLiteral("deep detail"));
    QCOMPARE(shown.count(), 1);
    const QString line = shown.at(0).at(0).toString();
    // The signature "void CvnCom::timeout()" is reduced to "CvnCom::timeout", without return type
    // and parameters.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d  cvncom.cpp:42 <CvnCom::timeout> deep detail$"))
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
    QVERIFY(logText(run.window()).contains(QLatin1String("deep detail")));

    // Raising the chooser drops lower records before they are formatted.
    run.window()->logWidget->setLoggerLevel(Logger::Warning);
    write(Logger::Info, OtherFunction, QStringLiteral("not shown"));
    QCOMPARE(shown.count(), 1);
}

void tst_CvnLogAppender::traffic_copiedToVisibleConsole_data()
{
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");
    QTest::newRow("sent") << true << QStringLiteral("\"53A00152\" ( 4 Bytes ).") << QStringLiteral("53A00152");
    QTest::newRow("received") << false << QStringLiteral("\"4F4B\" ( 2  Bytes ). Rx Buffer: \"4F4B\"")
                              << QStringLiteral("Rx: 4F4B");
    // Two different runs show that the first is taken; in the row above both are 4F4B, so either
    // would match.
    QTest::newRow("first run only") << false << QStringLiteral("\"0A\" then \"0B\"") << QStringLiteral("Rx: 0A");
    // An empty run still gives a line, the bare prefix.
    QTest::newRow("empty run") << false << QStringLiteral("\"\" ( 0 Bytes ).") << QStringLiteral("Rx: ");
}

void tst_CvnLogAppender::traffic_copiedToVisibleConsole()
{
    QFETCH(bool, sent);
    QFETCH(QString, message);
    QFETCH(QString, line);
    ShellRun run({QStringLiteral("-noconnect"), QStringLiteral("-rd")});
    MainWindow *w = run.window();
    w->consoleWidget->setVisible(true);
    QVERIFY(w->consoleWidget->isVisible());
    const QString before = consoleText(w);
    write(Logger::Trace, sent ? SentBy : ReceivedBy, message);
    // Only what this record added: the console may already hold text from start-up.
    const QString added = consoleText(w).mid(before.size());
    // The newline proves that nothing follows the run, such as the byte count.
    QVERIFY2(added.contains(line + QLatin1Char('\n')), qPrintable(added));
    // A sent run with a wrong "Rx: " before it would still pass the contains check, so the prefix
    // is counted too.
    QCOMPARE(added.count(QLatin1String("Rx:")), sent ? 0 : 1);
}

void tst_CvnLogAppender::traffic_notCopiedWhileConsoleHidden()
{
    ShellRun run({QStringLiteral("-noconnect"), QStringLiteral("-rd")});
    MainWindow *w = run.window();
    // Even with "-rd" the console starts hidden, so no set-up is needed.
    QVERIFY(!w->consoleWidget->isVisible());
    const QString before = consoleText(w);
    write(Logger::Trace, SentBy, QStringLiteral("\"53A0\" ( 2 Bytes )."));
    write(Logger::Trace, ReceivedBy, QStringLiteral("\"4F4B\" ( 2 Bytes )."));
    QCOMPARE(consoleText(w), before);
}

void tst_CvnLogAppender::trafficOf_recognisesTheLinkFunctions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("traffic");
    QTest::newRow("sent") << QString::fromLatin1(SentBy) << int(CvnLogAppender::Transmitted);
    QTest::newRow("received") << QString::fromLatin1(ReceivedBy) << int(CvnLogAppender::Received);
    // A near miss: same class and a similar name, yet it does not count as traffic.
    QTest::newRow("direct write") << QStringLiteral("int CvnCom::directWriteBuffer(const QByteArray&, const int&)")
                                  << int(CvnLogAppender::NoTraffic);
    QTest::newRow("other") << QString::fromLatin1(OtherFunction) << int(CvnLogAppender::NoTraffic);
}

void tst_CvnLogAppender::trafficOf_recognisesTheLinkFunctions()
{
    QFETCH(QString, function);
    QFETCH(int, traffic);
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid during the call.
    QCOMPARE(int(CvnLogAppender::trafficOf(function.toLatin1().constData())), traffic);
}

SHELL_TEST_MAIN(tst_CvnLogAppender)
#include "tst_cvnlogappender.moc"
