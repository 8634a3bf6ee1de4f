#pragma once

#include "cvnwidget.h"

#ifndef Q_MOC_RUN
#include <QString>
#include <QTextStream>
#endif

// What a control writes into a printed report.
inline QString reportText(const CvnWidget &control)
{
    QString text;
    QTextStream stream(&text);
    control.output(stream);
    stream.flush();
    return text;
}
