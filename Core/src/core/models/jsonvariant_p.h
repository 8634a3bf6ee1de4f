#pragma once

#ifndef Q_MOC_RUN
#include <QJsonValue>
#include <QVariant>
#endif

// JSON value to QVariant as the models store it: every number as a double (Qt 5.15 would
// give integers as qlonglong) and JSON null as a null QVariant, like a cell never set.
inline QVariant jsonValueToVariant(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QVariant();
    case QJsonValue::Double:
        return value.toDouble();
    default:
        return value.toVariant();
    }
}
