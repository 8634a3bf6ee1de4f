#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QWidget>
#endif

class LogWidgetAppender;
class QAction;
class QComboBox;
class QTextEdit;
class QToolBar;

// The on-screen log pane: formatted log lines in a monospace text area, with a level chooser,
// Clear and Copy to Clipboard. It can register an appender of its own with the process logger
// or be fed through loggerFunction().
class VAWIDGETS_EXPORT VLoggerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VLoggerWidget(QWidget *parent = nullptr, bool ownAppender = true);
    ~VLoggerWidget() override;

    int loggerLevel() const;
    void setLoggerLevel(int level);
    void showLogLevelComboBox(bool show);

public slots:
    void loggerFunction(const QString &text, int level);

protected slots:
    void copyAllToClipBoard();

private:
    QToolBar *m_toolBar;
    QComboBox *m_levelComboBox;
    QTextEdit *m_textEdit;
    LogWidgetAppender *m_appender = nullptr;
    QAction *m_levelComboBoxAction = nullptr;
};
