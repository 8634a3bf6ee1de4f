#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#endif

// Tells a view that the mouse has entered one of its headers, so it can drop its cell cursor.
class VAWIDGETS_EXPORT VTableItemViewEventForwarder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void entered();
};
