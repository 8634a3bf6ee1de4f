#pragma once

#include "va39001_export.h"

#include <QObject>

class QWidget;

// Keeps the fixed-width labels of a page wide enough for their texts: a caption cut at the
// label's edge is unreadable. Labels of one object name inside one group box keep a common
// width, so their column stays straight.
class VA39001_EXPORT Va39001LabelFitter : public QObject
{
    Q_OBJECT

public:
    // Fits the page's labels whenever it is shown; the fitter is a child of the page.
    static void install(QWidget *page);
    static void fit(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
