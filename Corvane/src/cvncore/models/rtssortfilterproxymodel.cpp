/*
 * Decides which radios a view lists and in what order, reading ids and types from the source table
 * instead of the displayed column. The type filter runs per source row, and the comparison puts
 * ids below 10 ahead of the rest before it looks at the sort column.
 */
#include "rtssortfilterproxymodel.h"

#include "rtstablemodel.h"

namespace {

constexpr int FirstBaseRadioId = 10;

} // namespace

RtsSortFilterProxyModel::RtsSortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_filter(Rt::RtTypes(DefaultTypesFilter))
{
}

Rt::RtTypes RtsSortFilterProxyModel::rtTypesFilter() const
{
    return m_filter;
}

void RtsSortFilterProxyModel::setRtTypesFilter(const Rt::RtTypes &filter)
{
    m_filter = filter;
    // Without this the view would keep the rows accepted under the previous filter.
    invalidateFilter();
}

// The type numbers are tested bitwise: a PA (3) shares its bits with transceivers and
// receivers, so the PA radios show up in both of their lists.
bool RtsSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const int filter = int(m_filter);
    if (filter == DefaultTypesFilter)
        return true;
    const auto *table = qobject_cast<const RtsTableModel *>(sourceModel());
    if (!table)
        return true;
    const QModelIndex source = table->index(sourceRow, Rt::TypeField, sourceParent);
    // Id 0 passes every filter, so a selector can still offer that entry whatever types it shows.
    if (table->rtId(source) == 0)
        return true;
    const int type = table->rtType(source);
    if ((filter & Rt::Receiver) && (type == Rt::Receiver || table->includeInRxList(source)))
        return true;
    return (filter & type) != 0;
}

bool RtsSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *model = left.model();
    const int leftId = model->index(left.row(), Rt::IdField).data(Qt::EditRole).toInt();
    const int rightId = model->index(right.row(), Rt::IdField).data(Qt::EditRole).toInt();

    // The default entries stay on top, in id order, whichever way the view sorts.
    if (leftId < FirstBaseRadioId || rightId < FirstBaseRadioId) {
        // For a descending sort Qt swaps the arguments, so true here means that right is placed
        // first. Ids 250 and 3 give true, which puts 3 on top; in ascending order 3 against 250
        // gives true below, with the same outcome.
        if (sortOrder() == Qt::DescendingOrder)
            return rightId < FirstBaseRadioId && leftId > rightId;
        return rightId >= FirstBaseRadioId || leftId < rightId;
    }

    if (sortColumn() != Rt::ManufacturerField)
        return QSortFilterProxyModel::lessThan(left, right);

    const QString leftName = left.data(Qt::DisplayRole).toString();
    const QString rightName = right.data(Qt::DisplayRole).toString();
    if (leftName < rightName)
        return true;
    if (rightName < leftName)
        return false;
    // Equal manufacturers are ordered by model, so the radios of one maker form a sorted group.
    const QString leftModel = model->index(left.row(), Rt::ModelField).data(Qt::DisplayRole).toString();
    const QString rightModel = model->index(right.row(), Rt::ModelField).data(Qt::DisplayRole).toString();
    return leftModel < rightModel;
}
