#pragma once

#include "vawidgets_export.h"

#include <QDateEdit>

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
