/*
 * Makes a label behave like a link: a left press emits clicked() while clicking is enabled, and a
 * context menu offers to copy the text. Both constructors go through init(), which sets the link
 * look and routes context menu requests to contextMenu(), where the menu from createContextMenu()
 * is run and then deleted.
 */
#include "vclickablelabel.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

VClickableLabel::VClickableLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    init();
}

VClickableLabel::VClickableLabel(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
    init();
}

void VClickableLabel::init()
{
    setClickEnabled(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &VClickableLabel::contextMenu);
}

// The look and the flag change together. Either call replaces the label's own style sheet, and
// false leaves it empty.
void VClickableLabel::setClickEnabled(bool enabled)
{
    m_clickEnabled = enabled;
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QFont f = font();
    f.setUnderline(enabled);
    setFont(f);
    setStyleSheet(enabled ? QStringLiteral("QLabel { color: blue; }") : QString());
}

void VClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_clickEnabled && event->button() == Qt::LeftButton) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void VClickableLabel::contextMenu(const QPoint &pos)
{
    QMenu *menu = createContextMenu();
    if (!menu)
        return;
    menu->setToolTipsVisible(true);
    // Blocks until the menu is closed, so a chosen action has run before the menu is deleted.
    menu->exec(QCursor::pos());
    delete menu;
}

QMenu *VClickableLabel::createContextMenu()
{
    auto *menu = new QMenu(this);
    QAction *copy = menu->addAction(QIcon(QStringLiteral(":icons/copy")),
                                    tr("Copy Label to the Clipboard"));
    copy->setShortcut(QKeySequence());
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(text(), QClipboard::Clipboard); });
    return menu;
}
