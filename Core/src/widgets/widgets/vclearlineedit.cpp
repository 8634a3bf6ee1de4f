#include "vclearlineedit.h"

#include <QAction>
#include <QTimer>

VClearLineEdit::VClearLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setClearButtonEnabled(true);
    // Queued: runs after the line edit's own handling of the click.
    const auto actions = findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction *action : actions)
        connect(action, &QAction::triggered, this, &VClearLineEdit::_clear, Qt::QueuedConnection);
}

void VClearLineEdit::_clear()
{
    clear();
    emit clearTriggered();
}

void VClearLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Deferred, so that the selection survives the cursor placement of the focus-in itself.
    if (!isReadOnly() && isEnabled())
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
