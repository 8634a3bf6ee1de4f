#pragma once

#ifndef Q_MOC_RUN
#include <QCalendarWidget>
#endif

// The calendar of the date editor's popup: an empty date field opens on today.
class VCalendarWidget_p : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit VCalendarWidget_p(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
