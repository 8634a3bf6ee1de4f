#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#include <QString>
#endif

// One button legend: the four characters stored in the product and the text the user sees.
class CVNCORE_EXPORT LegendsConvert : public QObject
{
    Q_OBJECT

public:
    explicit LegendsConvert(QObject *parent = nullptr);
    LegendsConvert(const QString &embeddedLegend, const QString &convertedLegend,
                   QObject *parent = nullptr);

    QString embeddedLegend;
    QString convertedLegend;
};
