#pragma once

// A model test's view of a row: its first column edited, shown and enabled as a view sees it.
// A test class takes these by deriving from ModelCells beside QObject and naming its model.

#ifndef Q_MOC_RUN
#include <QAbstractItemModel>
#include <QString>
#include <QVariant>
#endif

namespace CorvaneTest {

class ModelCells
{
protected:
    virtual ~ModelCells() = default;
    virtual QAbstractItemModel *cellModel() const = 0;

    void setRow(int row, const QVariant &value) const
    {
        cellModel()->setData(cellModel()->index(row, 0), value, Qt::EditRole);
    }
    QString shown(int row) const
    {
        return cellModel()->data(cellModel()->index(row, 0), Qt::DisplayRole).toString();
    }
    QVariant edited(int row) const { return cellModel()->data(cellModel()->index(row, 0), Qt::EditRole); }
    bool enabled(int row) const
    {
        return cellModel()->flags(cellModel()->index(row, 0)).testFlag(Qt::ItemIsEnabled);
    }
};

} // namespace CorvaneTest
