#pragma once

#include "cvnwidget.h"

#include <QString>
#include <QTextStream>

// What a control writes into a printed report.
inline QString reportText(const CvnWidget &control)
{
    QString text;
    QTextStream stream(&text);
    control.output(stream);
    stream.flush();
    return text;
}
