/*
 * Drives a shown ConsoleWidget with simulated keys, mouse events and its context menu, and
 * compares the plain text, the current line and the emitted commands with exact strings. Each test
 * gets a fresh widget from init(), which cleanup() deletes. A command sent with Return leaves the
 * widget busy until result() is called, so a test that types on after a command has to answer it
 * first. enterCommands() does so for the tests that need earlier lines or a history.
 */
#ifndef Q_MOC_RUN
#include "consolewidget.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#endif

namespace {

// Enters each command and answers it, as the console window's owner does.
void enterCommands(ConsoleWidget &console, const QStringList &commands)
{
    // result() must follow each Return, or the keys of the next command would be dropped. An empty
    // result still writes a line: entering "a" leaves "> a\n\n> ".
    for (const QString &command : commands) {
        QTest::keyClicks(&console, command);
        QTest::keyClick(&console, Qt::Key_Return);
        console.result(QString());
    }
}

QString currentLine(const ConsoleWidget &console)
{
    return console.textCursor().block().text();
}

// Opens the context menu and hands it to the handler while it is open.
void runContextMenu(ConsoleWidget &console, const std::function<void(QMenu *)> &handler)
{
    // sendEvent() is expected not to return while the menu is open, so the handler is reached from
    // a timer, started beforehand, that fires inside the menu's own event loop.
    bool handled = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before the handler runs, so that events processed inside it cannot call it a
        // second time.
        poll.stop();
        handled = true;
        handler(menu);
        // Neither reading the entries nor QAction::trigger() closes the menu, and sendEvent()
        // would go on waiting for it.
        if (menu->isVisible())
            menu->close();
    });
    poll.start();
    const QPoint local(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, console.mapToGlobal(local));
    QApplication::sendEvent(console.viewport(), &event);
    QVERIFY(handled);
}

} // namespace

class tst_ConsoleWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constructed_showsPromptWithoutWrapping();
    void returnWithCommand_emitsAndLocksKeysUntilResult();
    void returnOnEmptyLine_writesPromptOnly();
    void returnInsideLine_sendsWholeLine();
    void keypadEnter_breaksLineWithoutCommand();
    void append_writesLineWithoutPromptOrUnlocking();
    void promptCannotBeErasedOrEntered();
    void homeAndEnd_moveWithinLineOrDocument();
    void history_data();
    void history();
    void commandAfterRecall_goesAfterAllEarlierCommands();
    void setPrompt_replacesCurrentLine();
    void copyAll_copiesEverythingAndLeavesNoSelection();
    void contextMenu_offersCopyAllAndClear();
    void mouse_neitherMovesCursorNorSelects();

private:
    ConsoleWidget *m_console = nullptr;
};

void tst_ConsoleWidget::init()
{
    m_console = new ConsoleWidget;
    m_console->resize(400, 200);
    m_console->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_console));
}

void tst_ConsoleWidget::cleanup()
{
    delete m_console;
    m_console = nullptr;
}

void tst_ConsoleWidget::constructed_showsPromptWithoutWrapping()
{
    QCOMPARE(m_console->prompt(), QStringLiteral("> "));
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> "));
    QCOMPARE(m_console->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(m_console->getCommand(), QString());
}

void tst_ConsoleWidget::returnWithCommand_emitsAndLocksKeysUntilResult()
{
    QSignalSpy commands(m_console, &ConsoleWidget::command);
    QTest::keyClicks(m_console, QStringLiteral("S A0 01"));
    QCOMPARE(m_console->getCommand(), QStringLiteral("S A0 01"));
    QTest::keyClick(m_console, Qt::Key_Return);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("S A0 01"));
    // The line end is written at once; the next prompt has to wait for result().
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> S A0 01\n"));

    // Busy: typing, Return and history keys are dropped.
    QTest::keyClicks(m_console, QStringLiteral("xyz"));
    QTest::keyClick(m_console, Qt::Key_Return);
    QTest::keyClick(m_console, Qt::Key_Up);
    QTest::keyClick(m_console, Qt::Key_Backspace);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> S A0 01\n"));

    // The result takes a line of its own and a prompt follows. Only now do keys get through again,
    // as the second command shows.
    m_console->result(QStringLiteral("Rx: 4F 4B"));
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> S A0 01\nRx: 4F 4B\n> "));
    QTest::keyClicks(m_console, QStringLiteral("P"));
    QTest::keyClick(m_console, Qt::Key_Return);
    QCOMPARE(commands.count(), 2);
    QCOMPARE(commands.at(1).at(0).toString(), QStringLiteral("P"));
}

void tst_ConsoleWidget::returnOnEmptyLine_writesPromptOnly()
{
    QSignalSpy commands(m_console, &ConsoleWidget::command);
    // An empty line gets its new prompt straight away, without a call to result().
    QTest::keyClick(m_console, Qt::Key_Return);
    QCOMPARE(commands.count(), 0);
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> \n> "));

    // Not busy, and nothing went into the history.
    QTest::keyClick(m_console, Qt::Key_Up);
    QCOMPARE(currentLine(*m_console), QStringLiteral("> "));
    QTest::keyClicks(m_console, QStringLiteral("ok"));
    QCOMPARE(m_console->getCommand(), QStringLiteral("ok"));
}

void tst_ConsoleWidget::returnInsideLine_sendsWholeLine()
{
    QSignalSpy commands(m_console, &ConsoleWidget::command);
    QTest::keyClicks(m_console, QStringLiteral("S A0"));
    // Puts the cursor in front of the S, where a plain line break would split the text; the
    // command must still be whole and the break come after it.
    QTest::keyClick(m_console, Qt::Key_Home);
    QTest::keyClick(m_console, Qt::Key_Return);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("S A0"));
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> S A0\n"));
}

void tst_ConsoleWidget::keypadEnter_breaksLineWithoutCommand()
{
    QSignalSpy commands(m_console, &ConsoleWidget::command);
    QTest::keyClicks(m_console, QStringLiteral("ab"));
    // Qt::Key_Enter is the keypad key, distinct from Qt::Key_Return. It only breaks the line, and
    // the new line gets no prompt.
    QTest::keyClick(m_console, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(commands.count(), 0);
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> ab\n"));
    // Not busy: typing goes on.
    QTest::keyClicks(m_console, QStringLiteral("c"));
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> ab\nc"));
}

void tst_ConsoleWidget::append_writesLineWithoutPromptOrUnlocking()
{
    QSignalSpy commands(m_console, &ConsoleWidget::command);
    QTest::keyClicks(m_console, QStringLiteral("I"));
    QTest::keyClick(m_console, Qt::Key_Return);
    // append() may write while a command is pending but does not answer it, so the x and the
    // Return below change nothing.
    m_console->append(QStringLiteral("waiting"));
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> I\nwaiting\n"));
    QTest::keyClicks(m_console, QStringLiteral("x"));
    QTest::keyClick(m_console, Qt::Key_Return);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> I\nwaiting\n"));
}

void tst_ConsoleWidget::promptCannotBeErasedOrEntered()
{
    QTest::keyClick(m_console, Qt::Key_Backspace);
    QTest::keyClick(m_console, Qt::Key_Left);
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> "));
    // Index 2 is the first place after the "> " prompt, and neither Backspace nor Left may go
    // below it.
    QCOMPARE(m_console->getIndex(m_console->textCursor()), 2);

    QTest::keyClicks(m_console, QStringLiteral("ab"));
    // Three steps for two letters: the third has to stop at the prompt.
    QTest::keyClick(m_console, Qt::Key_Left);
    QTest::keyClick(m_console, Qt::Key_Left);
    QTest::keyClick(m_console, Qt::Key_Left);
    QCOMPARE(m_console->getIndex(m_console->textCursor()), 2);
    QTest::keyClick(m_console, Qt::Key_End);
    // Again one key more than there are letters, so the last one would reach the prompt if it
    // could.
    QTest::keyClick(m_console, Qt::Key_Backspace);
    QTest::keyClick(m_console, Qt::Key_Backspace);
    QTest::keyClick(m_console, Qt::Key_Backspace);
    QCOMPARE(m_console->toPlainText(), QStringLiteral("> "));
}

void tst_ConsoleWidget::homeAndEnd_moveWithinLineOrDocument()
{
    enterCommands(*m_console, {QStringLiteral("first")});
    QTest::keyClicks(m_console, QStringLiteral("abc"));

    // Home stops behind the prompt, so the x typed next becomes the first letter of the command.
    QTest::keyClick(m_console, Qt::Key_Home);
    QCOMPARE(m_console->getIndex(m_console->textCursor()), 2);
    QTest::keyClicks(m_console, QStringLiteral("x"));
    QCOMPARE(m_console->getCommand(), QStringLiteral("xabc"));

    // With Ctrl the keys go to the ends of the whole document, and position 0 lies even before the
    // first prompt.
    QTest::keyClick(m_console, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(m_console->textCursor().position(), 0);
    QTest::keyClick(m_console, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(m_console->textCursor().position(), m_console->toPlainText().length());

    QTest::keyClick(m_console, Qt::Key_Home);
    QTest::keyClick(m_console, Qt::Key_End);
    // 6 is the length of "> xabc", so End stays within the current line.
    QCOMPARE(m_console->getIndex(m_console->textCursor()), 6);
}

// In keys, u stands for Up and d for Down, pressed after a, b and c were entered; line is the
// command shown at the end. Up stays on the oldest entry and Down past the newest gives an empty
// line: "uudd" shows c, b, c and then nothing. An Up that follows a Down onto c shows c once more,
// so "uudu" ends on c and not on b.
void tst_ConsoleWidget::history_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("line");
    QTest::newRow("up") << "u" << "c";
    QTest::newRow("up up") << "uu" << "b";
    QTest::newRow("up up down") << "uud" << "c";
    QTest::newRow("up up down down") << "uudd" << "";
    QTest::newRow("up past oldest") << "uuuu" << "a";
    QTest::newRow("up to oldest and down") << "uuud" << "b";
    QTest::newRow("down alone") << "d" << "";
    QTest::newRow("up after down") << "uudu" << "c";
    QTest::newRow("up down up") << "udu" << "c";
}

void tst_ConsoleWidget::history()
{
    QFETCH(QString, keys);
    QFETCH(QString, line);
    enterCommands(*m_console, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Recall in either direction discards this unsent text: even a single Down, with nothing newer
    // to show, leaves the line empty.
    QTest::keyClicks(m_console, QStringLiteral("typed"));
    for (const QChar key : keys)
        QTest::keyClick(m_console, key == QLatin1Char('u') ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(currentLine(*m_console), QStringLiteral("> ") + line);
    QCOMPARE(m_console->getCommand(), line);
    // Earlier lines stay as they were.
    QVERIFY(m_console->toPlainText().startsWith(QStringLiteral("> a\n\n> b\n\n> c\n\n> ")));
}

void tst_ConsoleWidget::commandAfterRecall_goesAfterAllEarlierCommands()
{
    QSignalSpy commands(m_console, &ConsoleWidget::command);
    enterCommands(*m_console, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Two Ups recall b, and the x makes it bx. Sending that must add a new entry behind c and
    // leave the old b as it was.
    QTest::keyClick(m_console, Qt::Key_Up);
    QTest::keyClick(m_console, Qt::Key_Up);
    QTest::keyClicks(m_console, QStringLiteral("x"));
    QTest::keyClick(m_console, Qt::Key_Return);
    QCOMPARE(commands.last().at(0).toString(), QStringLiteral("bx"));
    m_console->result(QString());

    QStringList recalled;
    // Sending also puts recall back at the newest entry, so the four Ups start at bx.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(m_console, Qt::Key_Up);
        recalled << m_console->getCommand();
    }
    QCOMPARE(recalled, (QStringList{"bx", "c", "b", "a"}));
}

void tst_ConsoleWidget::setPrompt_replacesCurrentLine()
{
    QTest::keyClicks(m_console, QStringLiteral("half"));
    // Changing the prompt drops the half-typed command too, so an empty prompt leaves an empty
    // document.
    m_console->setPrompt(QString());
    QCOMPARE(m_console->prompt(), QString());
    QCOMPARE(m_console->toPlainText(), QString());

    QSignalSpy commands(m_console, &ConsoleWidget::command);
    QTest::keyClicks(m_console, QStringLiteral("AT"));
    QTest::keyClick(m_console, Qt::Key_Return);
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("AT"));
    m_console->result(QStringLiteral("OK"));

    // After "OK" the current line is empty, so the new prompt simply appears there and the lines
    // above stay.
    m_console->setPrompt(QStringLiteral("bt$ "));
    QCOMPARE(m_console->toPlainText(), QStringLiteral("AT\nOK\nbt$ "));
    QTest::keyClicks(m_console, QStringLiteral("AT+NAME"));
    QCOMPARE(m_console->getCommand(), QStringLiteral("AT+NAME"));
    QTest::keyClick(m_console, Qt::Key_Home);
    // 4 is the length of "bt$ ": Home follows the prompt now in force.
    QCOMPARE(m_console->getIndex(m_console->textCursor()), 4);
}

void tst_ConsoleWidget::copyAll_copiesEverythingAndLeavesNoSelection()
{
    enterCommands(*m_console, {QStringLiteral("one")});
    QTest::keyClicks(m_console, QStringLiteral("two"));
    // Moves the cursor away from the end, so that the last check shows copyAll() putting it there.
    QTest::keyClick(m_console, Qt::Key_Home);
    QApplication::clipboard()->clear();

    m_console->copyAll();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("> one\n\n> two"));
    QVERIFY(!m_console->textCursor().hasSelection());
    QCOMPARE(m_console->textCursor().position(), m_console->toPlainText().length());
}

void tst_ConsoleWidget::contextMenu_offersCopyAllAndClear()
{
    enterCommands(*m_console, {QStringLiteral("one")});
    QStringList entries;
    // Turns null when the menu is destroyed, which shows that the menu does not outlive its event.
    QPointer<QMenu> shown;
    runContextMenu(*m_console, [&](QMenu *menu) {
        shown = menu;
        for (QAction *action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    });
    QCOMPARE(entries, (QStringList{"Copy All", "-", "Clear"}));
    QVERIFY(shown.isNull());

    QApplication::clipboard()->clear();
    // Action 0 is Copy All; the separator counts as action 1, which makes Clear action 2.
    runContextMenu(*m_console, [](QMenu *menu) { menu->actions().at(0)->trigger(); });
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("> one\n\n> "));

    runContextMenu(*m_console, [](QMenu *menu) { menu->actions().at(2)->trigger(); });
    QCOMPARE(m_console->toPlainText(), QString());
    // Clear has removed the prompt as well. Return on the bare line writes a line end and then a
    // new prompt.
    QTest::keyClick(m_console, Qt::Key_Return);
    QCOMPARE(m_console->toPlainText(), QStringLiteral("\n> "));
}

void tst_ConsoleWidget::mouse_neitherMovesCursorNorSelects()
{
    enterCommands(*m_console, {QStringLiteral("first")});
    QTest::keyClicks(m_console, QStringLiteral("abc"));
    const int position = m_console->textCursor().position();
    // A cursor made from the document alone stands at position 0, so start lies in the first line,
    // away from the typed command.
    const QPoint start = m_console->cursorRect(QTextCursor(m_console->document())).center();

    QTest::mouseClick(m_console->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseDClick(m_console->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // Press, move and release make a drag of 60 pixels, which would select text in an ordinary
    // text edit.
    QTest::mousePress(m_console->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(m_console->viewport(), start + QPoint(60, 0));
    QTest::mouseRelease(m_console->viewport(), Qt::LeftButton, Qt::NoModifier,
                        start + QPoint(60, 0));

    QCOMPARE(m_console->textCursor().position(), position);
    QVERIFY(!m_console->textCursor().hasSelection());
    QCOMPARE(m_console->getCommand(), QStringLiteral("abc"));
}

CORVANE_TEST_MAIN(tst_ConsoleWidget)
#include "tst_consolewidget.moc"
