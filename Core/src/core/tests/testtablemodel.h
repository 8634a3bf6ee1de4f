#pragma once

#include "vmodelroles.h"
#include "vabstracttablemodel.h"

#ifndef Q_MOC_RUN
#include <QVariantList>
#endif

// A table model the way the reference tables use it: headers set in the constructor, and
// overrides of the per-cell hooks that the tests switch on.
class TestTableModel : public VAbstractTableModel
{
public:
    explicit TestTableModel(const QStringList &headers,
                            VCore::ModelOptions options = VCore::ModelNoOption)
        : VAbstractTableModel(options)
    {
        setObjectName(QStringLiteral("TestTableModel"));
        for (int i = 0; i < headers.size(); ++i)
            setHeaderData(i, Qt::Horizontal, headers.at(i));
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (index.isValid() && index.column() == linkColumn && role == VModelRoles::LinkRole)
            return VAbstractTableModel::data(index, Qt::EditRole).toString();
        if (role == VModelRoles::LinkFlagsRole && index.isValid())
            return VAbstractTableModel::data(index, role).toInt() | extraLinkFlags;
        return VAbstractTableModel::data(index, role);
    }

    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        return !refuseInsert && VAbstractTableModel::insertRows(row, count, parent);
    }

    bool itemIsEditable(const QModelIndex &index) const override
    {
        return index.column() != readOnlyColumn;
    }

    // A cell holding "bad" is not acceptable.
    bool itemIsValid(const QModelIndex &index) const override
    {
        return data(index, Qt::EditRole).toString() != QLatin1String("bad");
    }

    // An index the model itself would not hand out (rows or columns beyond the table).
    QModelIndex rawIndex(int row, int column) const { return createIndex(row, column); }

    // Appends a row through the editing interface (not yet submitted) and returns it.
    int appendRow(const QVariantList &values)
    {
        const int row = rowCount();
        insertRows(row, 1);
        for (int c = 0; c < values.size(); ++c)
            setData(index(row, c), values.at(c));
        return row;
    }

    QVariantList rowValues(int row) const
    {
        QVariantList values;
        for (int c = 0; c < columnCount(); ++c)
            values << data(index(row, c), Qt::EditRole);
        return values;
    }

    int linkColumn = -1;
    int readOnlyColumn = -1;
    int extraLinkFlags = 0;
    bool refuseInsert = false;
};
