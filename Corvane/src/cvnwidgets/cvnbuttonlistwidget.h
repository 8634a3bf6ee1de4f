#pragma once

#include "cvnwidgets_export.h"

#ifndef Q_MOC_RUN
#include <QListWidget>
#endif

// The popup list of a button legend: tells its legend when it loses the keyboard focus.
class CVNWIDGETS_EXPORT CvnButtonListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit CvnButtonListWidget(QWidget *parent = nullptr);

signals:
    void lostfocus();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
