#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#endif

class QWidget;

// Lines up the captions of a page: labels of one object name inside one group box that have a
// width of their own (a column of name, limit or value labels) take one width, the widest
// their texts need, so that no caption is cut and the column stays straight.
class CVNPRODUCT_EXPORT LabelFitter : public QObject
{
    Q_OBJECT

public:
    // Fits the page's labels whenever it is shown; the fitter is a child of the page, one a page.
    static void install(QWidget *page);
    static void fit(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
