#include "cdateedit.h"

#include "vcalendarwidget_p.h"

#include <QEvent>

CDateEdit::CDateEdit(QWidget *parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setCalendarWidget(new VCalendarWidget_p(this));
}

void CDateEdit::changeEvent(QEvent *event)
{
    // The base handling repaints the field in its new state and stops a running spin.
    QDateEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        emit enabledChanged(isEnabled());
}
