/*
 * Turns a watched object's enter events into a signal, consuming none.
 */
#include "vtableitemvieweventforwarder.h"

#include <QEvent>

bool VTableItemViewEventForwarder::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() == QEvent::Enter)
        emit entered();
    return false;
}
