#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QAbstractTableModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>
#endif
#include <functional>

class VAbstractDataObject;

// Table of records, one VAbstractDataObject per row. Each row has a working record, which
// views read and edit, and a saved record taken at the last submit or import (none before).
// Subclasses create the records (as children of the model) and give the columns.
class VACORE_EXPORT OldVAbstractTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit OldVAbstractTableModel(QObject *parent = nullptr);
    ~OldVAbstractTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override = 0;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    virtual bool insertFromJsonObject(const QJsonObject &object);
    virtual bool insertFromJsonArray(const QJsonArray &array);
    virtual bool insertFromFieldsMap(const QMap<QString, QVariant> &map);
    virtual bool insertFromFieldsMapList(const QList<QMap<QString, QVariant>> &maps);
    virtual bool insertFromStringsList(const QList<QStringList> &rows);
    virtual bool insertFromStrings(const QStringList &strings);
    virtual bool itemIsEditable(const QModelIndex &index) const;
    virtual bool itemIsValid(const QModelIndex &index) const;
    virtual QString itemInvalidReason(const QModelIndex &index) const;
    virtual bool copy(const QModelIndex &from, const QModelIndex &to);
    virtual void revertRow(const int &row);
    virtual VAbstractDataObject *newDataObject() = 0;
    virtual VAbstractDataObject *newDataObject(const VAbstractDataObject *other) = 0;
    virtual void setDataObjectValue(VAbstractDataObject *record, const int &column,
                                    const QVariant &value);

    VAbstractDataObject *dataObjectAtRow(const int &row) const;
    VAbstractDataObject *dataObjectAt(const QModelIndex &index) const;

public slots:
    void revert() override;
    bool submit() override;

private:
    struct RowEntry
    {
        VAbstractDataObject *working = nullptr;
        VAbstractDataObject *saved = nullptr; // null until first submitted or imported
    };

    bool appendRecords(int count, const std::function<void(VAbstractDataObject *, int)> &read);
    void saveRow(int row);

    QList<RowEntry> m_rows;
};
