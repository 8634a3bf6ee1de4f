#include "vloggerwidget.h"

#include "logger.h"
#include "logwidgetappender.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const int toolBarHeight = 20;
const int fontPointSize = 8;
const int layoutMarginLogger = 2;

} // namespace

VLoggerWidget::VLoggerWidget(QWidget *parent, bool ownAppender)
    : QWidget(parent),
      m_toolBar(new QToolBar(this)),
      m_levelComboBox(new QComboBox(this)),
      m_textEdit(new QTextEdit(this))
{
    setObjectName(QStringLiteral("LoggerWidget"));

    if (ownAppender) {
        m_appender = new LogWidgetAppender(this);
        m_appender->setDetailsLevel(Logger::Trace);
        cuteLogger->registerAppender(m_appender);
        connect(m_appender, &LogWidgetAppender::logMessage, this, &VLoggerWidget::loggerFunction);
    }

    QFont font(QStringLiteral("Monospace"), fontPointSize);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    m_textEdit->setFont(font);

    // The item's position is the log level it stands for.
    m_levelComboBox->addItems({tr("Trace"), tr("Debug"), tr("Info"), tr("Warning")});

    m_toolBar->setMaximumHeight(toolBarHeight);
    // The bar is low: without the style's frame and item margins the chooser keeps the whole
    // height, where some styles would squeeze it until its text is cut off.
    m_toolBar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 2px; }"));
    m_levelComboBoxAction = m_toolBar->addWidget(m_levelComboBox);
    m_toolBar->addAction(QIcon(QStringLiteral(":/images/clear")), tr("Clear"), m_textEdit,
                         &QTextEdit::clear);
    m_toolBar->addAction(QIcon(QStringLiteral(":/images/copyclipboard")), tr("Copy to Clipboard"),
                         this, &VLoggerWidget::copyAllToClipBoard);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(layoutMarginLogger, layoutMarginLogger, layoutMarginLogger, layoutMarginLogger);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_textEdit);
}

VLoggerWidget::~VLoggerWidget()
{
    // The logger may still be calling from another thread: unregister before the appender
    // goes with the children.
    if (m_appender)
        cuteLogger->removeAppender(m_appender);
}

int VLoggerWidget::loggerLevel() const
{
    return m_levelComboBox->currentIndex();
}

void VLoggerWidget::setLoggerLevel(int level)
{
    m_levelComboBox->setCurrentIndex(level);
}

void VLoggerWidget::showLogLevelComboBox(bool show)
{
    m_levelComboBoxAction->setVisible(show);
}

void VLoggerWidget::loggerFunction(const QString &text, int level)
{
    if (m_levelComboBox->currentIndex() <= level)
        m_textEdit->append(text);
}

void VLoggerWidget::copyAllToClipBoard()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_textEdit->toPlainText());
}
