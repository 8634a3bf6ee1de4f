#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QDateEdit>
#endif

// The date field inside VDateEdit: a calendar-popup date edit that reports enabled changes.
class VAWIDGETS_EXPORT CDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CDateEdit(QWidget *parent = nullptr);

signals:
    void enabledChanged(bool enabled);

protected:
    void changeEvent(QEvent *event) override;
};
