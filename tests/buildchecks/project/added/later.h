#pragma once

#include "fixturelater_export.h"

#include <QObject>
#include <QString>

class FIXTURELATER_EXPORT Later : public QObject
{
    Q_OBJECT
public:
    explicit Later(QObject *parent = nullptr);

signals:
    void happened();
};

// The class name of Later's meta-object.
FIXTURELATER_EXPORT QString laterClass();
