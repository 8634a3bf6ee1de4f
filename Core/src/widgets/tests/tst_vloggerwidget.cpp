/*
 * Checks a log pane: which lines it lets through, how they are formatted, and its chooser, tool
 * bar and clipboard copy. Most tests build the pane with false as second argument, which leaves it
 * without an appender, and feed it lines by hand. The others log through the global cuteLogger, so
 * a record passes from the logger to the pane's own appender and then into the text. That logger
 * is shared by all the tests, so whatever a test registers there has to be gone when it ends.
 */
#ifndef Q_MOC_RUN
#include "logger.h"
#include "logwidgetappender.h"
#include "testmain.h"
#include "vloggerwidget.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextEdit>
#include <QThread>
#include <QToolBar>
#endif

namespace {

QString shownText(VLoggerWidget &widget)
{
    return widget.findChild<QTextEdit *>()->toPlainText();
}

// Matches the visible action text exactly, so a changed label makes this return null.
QAction *toolBarAction(VLoggerWidget &widget, const QString &text)
{
    // The const local copy keeps the list alive during the loop and stops range-for from detaching
    // it.
    const auto actions = widget.findChild<QToolBar *>()->actions();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Compares the pointer value only and never dereferences it, so it may be asked about an appender
// that is already destroyed.
bool registered(LoggerAbstractAppender *appender)
{
    return cuteLogger->appenders().contains(appender);
}

// Exposes the protected slot the tool bar triggers.
class CopyableLoggerWidget : public VLoggerWidget
{
public:
    using VLoggerWidget::VLoggerWidget;
    using VLoggerWidget::copyAllToClipBoard;
};

} // namespace

class tst_VLoggerWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction_chooserToolBarAndFont();
    void levelFilter_data();
    void levelFilter();
    void ownAppender_formatsAndRegisters();
    void ownAppender_linesFromOtherThreadsArrive();
    void withoutAppender_showsOnlyFedLines();
    void clearAndCopy();
    void copyOfEmptyPane_leavesClipboardEmpty();
    void levelChooser_canBeHidden();
};

void tst_VLoggerWidget::construction_chooserToolBarAndFont()
{
    VLoggerWidget widget(nullptr, false);
    QCOMPARE(widget.objectName(), QStringLiteral("LoggerWidget"));
    auto *chooser = widget.findChild<QComboBox *>();
    // Checked before the four itemText() calls, which give empty strings for indexes that do not
    // exist.
    QCOMPARE(chooser->count(), 4);
    const QStringList items{chooser->itemText(0), chooser->itemText(1), chooser->itemText(2),
                            chooser->itemText(3)};
    QCOMPARE(items, (QStringList{QStringLiteral("Trace"), QStringLiteral("Debug"),
                                 QStringLiteral("Info"), QStringLiteral("Warning")}));
    QCOMPARE(widget.loggerLevel(), 0);
    QCOMPARE(widget.findChild<QToolBar *>()->maximumHeight(), 20);
    QVERIFY(toolBarAction(widget, QStringLiteral("Clear")));
    QVERIFY(!toolBarAction(widget, QStringLiteral("Clear"))->icon().isNull());
    QVERIFY(toolBarAction(widget, QStringLiteral("Copy to Clipboard")));
    QVERIFY(!toolBarAction(widget, QStringLiteral("Copy to Clipboard"))->icon().isNull());

    const QFont font = widget.findChild<QTextEdit *>()->font();
    // QFont::family() gives the requested name, not the resolved one, so this holds where no such
    // font is installed.
    QCOMPARE(font.family(), QStringLiteral("Monospace"));
    QCOMPARE(font.pointSize(), 8);
    QCOMPARE(font.styleHint(), QFont::TypeWriter);
}

void tst_VLoggerWidget::levelFilter_data()
{
    QTest::addColumn<int>("chooser");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("shown");
    // A line is shown when its level is at least the chooser index: 2 against 1 is dropped, 2
    // against 2 is shown.
    QTest::newRow("trace shows trace") << 0 << 0 << true;
    QTest::newRow("info drops debug") << 2 << 1 << false;
    QTest::newRow("info shows info") << 2 << 2 << true;
    QTest::newRow("info shows warning") << 2 << 3 << true;
    // Levels 4 and 5 lie above the last chooser entry, 3, so even the strictest choice lets them
    // through.
    QTest::newRow("warning shows error") << 3 << 4 << true;
    QTest::newRow("warning shows fatal") << 3 << 5 << true;
    QTest::newRow("warning drops info") << 3 << 2 << false;
}

void tst_VLoggerWidget::levelFilter()
{
    QFETCH(int, chooser);
    QFETCH(int, level);
    QFETCH(bool, shown);
    VLoggerWidget widget(nullptr, false);
    widget.setLoggerLevel(chooser);
    QCOMPARE(widget.loggerLevel(), chooser);
    widget.loggerFunction(QStringLiteral("the line"), level);
    // A single shown line carries no trailing newline, and a dropped one leaves the pane empty.
    QCOMPARE(shownText(widget), shown ? QStringLiteral("the line") : QString());
}

void tst_VLoggerWidget::ownAppender_formatsAndRegisters()
{
    // Declared outside the block so that its address can still be looked up in the logger after
    // the pane is destroyed.
    LoggerAbstractAppender *appender = nullptr;
    {
        VLoggerWidget widget;
        appender = widget.findChild<LogWidgetAppender *>();
        QVERIFY(appender);
        QVERIFY(registered(appender));
        // The appender has to accept the lowest level, or the trace record below would not reach
        // the pane.
        QCOMPARE(appender->detailsLevel(), Logger::Trace);

        LOG_TRACE() << "first";
        LOG_WARNING() << "second" << 2;
        // Logged on the GUI thread: appended at once, one paragraph per record.
        const QStringList lines = shownText(widget).split(QLatin1Char('\n'));
        QCOMPARE(lines.count(), 2);
        QVERIFY2(QRegularExpression(QStringLiteral("^Trace \\d\\d:\\d\\d:\\d\\d\\.\\d{3} first"))
                     .match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
        // The streamed items are separated by a space, so "second" and 2 arrive as "second 2".
        QVERIFY2(QRegularExpression(QStringLiteral("^Warning \\d\\d:\\d\\d:\\d\\d\\.\\d{3} second 2"))
                     .match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));

        widget.setLoggerLevel(Logger::Info);
        LOG_DEBUG() << "hidden";
        LOG_INFO() << "shown";
        QVERIFY(!shownText(widget).contains(QLatin1String("hidden")));
        // Two spaces follow because the level name is padded to five characters before the
        // separator: "Info" gets one more than "Trace".
        QVERIFY(shownText(widget).contains(QLatin1String("Info  ")));
    }
    QVERIFY(!registered(appender));
    // Would reach a destroyed appender if the pane had left it registered.
    LOG_INFO() << "after the pane is gone";
}

void tst_VLoggerWidget::ownAppender_linesFromOtherThreadsArrive()
{
    VLoggerWidget widget;
    QThread *worker = QThread::create([] { LOG_INFO() << "from a worker"; });
    worker->start();
    // Waiting blocks the GUI thread without running its event loop, and the thread must have
    // finished before it is deleted.
    QVERIFY(worker->wait(5000));
    delete worker;
    // Queued to the GUI thread: not there before the event loop runs.
    QVERIFY(!shownText(widget).contains(QLatin1String("from a worker")));
    QTRY_VERIFY(shownText(widget).contains(QLatin1String("from a worker")));
}

void tst_VLoggerWidget::withoutAppender_showsOnlyFedLines()
{
    // Compared as a difference, so appenders registered elsewhere do not disturb the test.
    const int before = cuteLogger->appenders().count();
    {
        VLoggerWidget widget(nullptr, false);
        QVERIFY(!widget.findChild<LogWidgetAppender *>());
        QCOMPARE(cuteLogger->appenders().count(), before);
        LOG_WARNING() << "not for this pane";
        QCOMPARE(shownText(widget), QString());

        LogWidgetAppender outside;
        // The pane can be fed by an appender it does not own; connecting logMessage to
        // loggerFunction is all it takes.
        connect(&outside, &LogWidgetAppender::logMessage, &widget, &VLoggerWidget::loggerFunction);
        cuteLogger->registerAppender(&outside);
        LOG_WARNING() << "through the application's appender";
        // The appender lives on the stack, so the logger must let go of it before the block ends.
        cuteLogger->removeAppender(&outside);
        QVERIFY(shownText(widget).startsWith(QLatin1String("Warning ")));
        // The trailing space comes from the log stream, which adds one after each item.
        QVERIFY(shownText(widget).endsWith(QLatin1String("through the application's appender ")));
    }
    QCOMPARE(cuteLogger->appenders().count(), before);
}

void tst_VLoggerWidget::clearAndCopy()
{
    CopyableLoggerWidget widget(nullptr, false);
    widget.loggerFunction(QStringLiteral("one"), Logger::Info);
    widget.loggerFunction(QStringLiteral("two"), Logger::Error);
    toolBarAction(widget, QStringLiteral("Copy to Clipboard"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one\ntwo"));

    toolBarAction(widget, QStringLiteral("Clear"))->trigger();
    QCOMPARE(shownText(widget), QString());
}

void tst_VLoggerWidget::copyOfEmptyPane_leavesClipboardEmpty()
{
    CopyableLoggerWidget widget(nullptr, false);
    // Old text makes a copy that does nothing distinguishable from one that empties the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("stale"));
    widget.copyAllToClipBoard();
    QCOMPARE(QApplication::clipboard()->text(), QString());
}

void tst_VLoggerWidget::levelChooser_canBeHidden()
{
    VLoggerWidget widget(nullptr, false);
    // isVisible() is true only when the parents are shown too, so the pane must be shown before
    // the chooser is checked.
    widget.show();
    auto *chooser = widget.findChild<QComboBox *>();
    QVERIFY(chooser->isVisible());
    widget.showLogLevelComboBox(false);
    QTRY_VERIFY(!chooser->isVisible());
    widget.showLogLevelComboBox(true);
    QTRY_VERIFY(chooser->isVisible());
}

CORVANE_TEST_MAIN(tst_VLoggerWidget)
#include "tst_vloggerwidget.moc"
