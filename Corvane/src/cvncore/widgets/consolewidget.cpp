/*
 * Runs a command line inside a text edit, where the last line holds the prompt and the text being
 * typed. Return passes the typed text to onEnter(), which stores it in the history, sets m_busy
 * and emits command(); result() prints the answer with a fresh prompt and clears m_busy. The
 * history is two stacks: Up moves lines from the back stack to the forward stack, Down moves them
 * back, and both redraw the line through showHistoryLine().
 */
#include "consolewidget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedPointer>
#include <QTextBlock>
#include <QTextCursor>

namespace {

const char *const DefaultPrompt = "> ";
const QChar LineFeed = QLatin1Char('\n');

} // namespace

ConsoleWidget::ConsoleWidget(QWidget *parent)
    : QTextEdit(parent), m_prompt(QString::fromLatin1(DefaultPrompt))
{
    setLineWrapMode(QTextEdit::NoWrap);
    insertPlainText(m_prompt);
}

void ConsoleWidget::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    // Redraws the current line with the new prompt, which also drops what was typed there.
    clearLine();
}

QString ConsoleWidget::prompt() const
{
    return m_prompt;
}

void ConsoleWidget::clearLine()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.insertText(m_prompt);
    setTextCursor(cursor);
}

QString ConsoleWidget::getCommand() const
{
    // Cuts by the length of m_prompt and does not compare the text, so the line must start with
    // the current prompt. With "> " the line "> help" gives "help".
    return textCursor().block().text().mid(m_prompt.length());
}

void ConsoleWidget::moveToEndOfLine()
{
    moveCursor(QTextCursor::EndOfBlock);
}

int ConsoleWidget::getIndex(const QTextCursor &cursor) const
{
    return cursor.position() - cursor.block().position();
}

void ConsoleWidget::result(const QString &result)
{
    insertPlainText(result + LineFeed + m_prompt);
    ensureCursorVisible();
    // Unlocks the keys that onEnter() locked.
    m_busy = false;
}

// Prints a line without a prompt and leaves m_busy alone, so it suits output that comes before
// result() ends the command.
void ConsoleWidget::append(const QString &text)
{
    insertPlainText(text + LineFeed);
    ensureCursorVisible();
}

void ConsoleWidget::copyAll()
{
    selectAll();
    copy();
    moveCursor(QTextCursor::End);
}

void ConsoleWidget::mousePressEvent(QMouseEvent *)
{
}

void ConsoleWidget::mouseReleaseEvent(QMouseEvent *)
{
}

void ConsoleWidget::mouseDoubleClickEvent(QMouseEvent *)
{
}

void ConsoleWidget::mouseMoveEvent(QMouseEvent *)
{
}

void ConsoleWidget::keyPressEvent(QKeyEvent *event)
{
    // While a command runs every key press is dropped, history keys included.
    if (m_busy)
        return;

    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        // The prompt can be neither erased nor entered.
        if (getIndex(textCursor()) > m_prompt.length())
            QTextEdit::keyPressEvent(event);
        break;
    case Qt::Key_Return:
        onEnter();
        break;
    case Qt::Key_Home:
        if (control) {
            moveCursor(QTextCursor::Start);
        } else {
            QTextCursor cursor = textCursor();
            cursor.movePosition(QTextCursor::StartOfBlock);
            // Plain Home stops right after the prompt, so typing goes on in the command part of
            // the line.
            cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, m_prompt.length());
            setTextCursor(cursor);
        }
        break;
    case Qt::Key_End:
        if (control)
            moveCursor(QTextCursor::End);
        else
            QTextEdit::keyPressEvent(event);
        break;
    case Qt::Key_Up:
        historyUp();
        break;
    case Qt::Key_Down:
        historyDown();
        break;
    default:
        QTextEdit::keyPressEvent(event);
        break;
    }
}

void ConsoleWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QScopedPointer<QMenu> menu(new QMenu(this));
    menu->addAction(tr("Copy All"), this, &ConsoleWidget::copyAll);
    menu->addSeparator();
    menu->addAction(tr("Clear"), this, &QTextEdit::clear);
    menu->exec(event->globalPos());
}

void ConsoleWidget::onEnter()
{
    const QString line = getCommand();
    if (!line.isEmpty()) {
        // A recalled older command must not end up below the newer ones.
        while (!m_forwardHistory.isEmpty())
            m_backHistory.push(m_forwardHistory.pop());
        m_backHistory.push(line);
    }
    // The cursor may stand inside the command; a line feed inserted there would split it.
    moveToEndOfLine();
    if (!line.isEmpty()) {
        // The lock is set before the signal: a directly connected slot may call result() at once,
        // and setting the lock afterwards would leave the keys locked for good.
        m_busy = true;
        setFocus();
        insertPlainText(QString(LineFeed));
        emit command(line);
    } else {
        insertPlainText(LineFeed + m_prompt);
        ensureCursorVisible();
    }
}

void ConsoleWidget::historyUp()
{
    if (!m_backHistory.isEmpty()) {
        // The recalled line waits on the forward stack. With a and b entered, the first Up shows b
        // and the second shows a, leaving the back stack empty and a on top of b in the forward
        // stack.
        const QString line = m_backHistory.pop();
        m_forwardHistory.push(line);
        showHistoryLine(line);
    }
    m_lastMoveWasUp = true;
}

void ConsoleWidget::historyDown()
{
    // Below the newest command there is only an empty line with the prompt.
    if (m_forwardHistory.isEmpty()) {
        clearLine();
        return;
    }
    if (m_lastMoveWasUp) {
        // The forward top is the line already shown by the last Up.
        m_backHistory.push(m_forwardHistory.pop());
        m_lastMoveWasUp = false;
        if (m_forwardHistory.isEmpty()) {
            clearLine();
            return;
        }
    }
    // Going on from that example, Down has put a back, takes b from here and shows it; another
    // Down finds the stack empty and clears the line.
    const QString line = m_forwardHistory.pop();
    m_backHistory.push(line);
    showHistoryLine(line);
}

void ConsoleWidget::showHistoryLine(const QString &line)
{
    clearLine();
    insertPlainText(line);
}
