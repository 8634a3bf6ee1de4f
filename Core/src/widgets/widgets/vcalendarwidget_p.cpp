#include "vcalendarwidget_p.h"

#include <QSignalBlocker>

VCalendarWidget_p::VCalendarWidget_p(QWidget *parent) : QCalendarWidget(parent) {}

void VCalendarWidget_p::showEvent(QShowEvent *event)
{
    const QDate selected = selectedDate();
    if (!selected.isValid() || selected <= minimumDate()) {
        // Only the popup's selection moves; the field stays empty until a date is picked.
        const QSignalBlocker blocker(this);
        setSelectedDate(QDate::currentDate());
    }
    QCalendarWidget::showEvent(event);
}
