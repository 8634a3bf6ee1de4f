#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>
#endif

// A record: a fixed number of named fields, each holding a QVariant. A subclass decides the
// fields by appending one default value per field in initData(), called from its constructor.
class VACORE_EXPORT VAbstractDataObject : public QObject
{
    Q_OBJECT

public:
    explicit VAbstractDataObject(QObject *parent = nullptr);
    // The record has no fields yet while this runs, so nothing is taken over; subclasses
    // fill their fields and then assign with operator=.
    explicit VAbstractDataObject(const VAbstractDataObject *other, QObject *parent = nullptr);

    virtual QVariant data(int i) const;
    virtual QString fieldName(int i) const;
    virtual QStringList fieldNames() const;
    virtual int fieldCount() const;
    virtual void setData(int i, const QVariant &value);
    virtual void fromJsonObject(const QJsonObject &object);
    virtual QJsonObject toJsonObject();
    virtual void fromFieldsMap(const QMap<QString, QVariant> &map);
    virtual QMap<QString, QVariant> toFieldsMap() const;
    virtual void fromStringList(const QStringList &strings);
    virtual QStringList toStringList() const;
    virtual bool compare(const VAbstractDataObject &other) const;
    virtual void copy(const VAbstractDataObject &other);
    virtual void initData() = 0;

    bool operator==(const VAbstractDataObject &other) const;
    bool operator!=(const VAbstractDataObject &other) const;
    void operator=(const VAbstractDataObject &other);

protected:
    // One value per field, in field order.
    QList<QVariant> m_values;

private:
    void setValue(int i, const QVariant &value);
};
