#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QStack>
#include <QString>
#include <QTextEdit>
#endif

class QTextCursor;

// A terminal-like pane: the user types one command after the prompt, Return emits it and the
// keys stay locked until the owner answers with result(). Up and Down recall earlier commands.
class CVNCORE_EXPORT ConsoleWidget : public QTextEdit
{
    Q_OBJECT

public:
    explicit ConsoleWidget(QWidget *parent = nullptr);

    void setPrompt(const QString &prompt);
    QString prompt() const;

    // Replaces the line under the cursor with the prompt.
    void clearLine();
    // The line under the cursor without the prompt.
    QString getCommand() const;
    void moveToEndOfLine();
    // The cursor's column in its line.
    int getIndex(const QTextCursor &cursor) const;

signals:
    void command(const QString &command);

public slots:
    void result(const QString &result);
    void append(const QString &text);
    void copyAll();

protected:
    // The mouse must not move the cursor away from the command line or select text.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void onEnter();
    void historyUp();
    void historyDown();
    void showHistoryLine(const QString &line);

    QString m_prompt;
    QStack<QString> m_backHistory;
    QStack<QString> m_forwardHistory;
    bool m_busy = false;
    bool m_lastMoveWasUp = false;
};
