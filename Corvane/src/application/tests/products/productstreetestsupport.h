#pragma once

#ifndef Q_MOC_RUN
#include <QAbstractItemModel>
#include <QVariant>
#endif

namespace ProductsTreeTest {

// The value of another column of the same row.
inline QVariant cell(const QAbstractItemModel &model, const QModelIndex &row, int column,
                     int role = Qt::EditRole)
{
    return model.data(row.sibling(row.row(), column), role);
}

} // namespace ProductsTreeTest
