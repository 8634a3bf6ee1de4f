/*
 * Declares a QObject whose Q_OBJECT macro gives the library another meta-object.
 */
#pragma once

#include "fixturelater_export.h"
#include "laterclass.h"

#include <QObject>

class FIXTURELATER_EXPORT Later : public QObject
{
    Q_OBJECT
public:
    explicit Later(QObject *parent = nullptr);

signals:
    void happened();
};
