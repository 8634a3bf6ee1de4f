#include "cvnmemorymapmodel.h"

#include "cvnmodel.h"
#include "fieldtypes.h"

namespace {

int editInt(const QModelIndex &cell, int column)
{
    return cell.sibling(cell.row(), column).data(Qt::EditRole).toInt();
}

} // namespace

CvnMemoryMapModel::CvnMemoryMapModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

bool CvnMemoryMapModel::sortEnabled() const
{
    return m_sortEnabled;
}

void CvnMemoryMapModel::setSortEnabled(bool enabled)
{
    m_sortEnabled = enabled;
    sort(enabled ? int(CvnModel::MemoryFieldColumn) : -1, Qt::AscendingOrder);
    invalidateFilter();
}

bool CvnMemoryMapModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_sortEnabled)
        return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    const QModelIndex field = sourceModel()->index(sourceRow, CvnModel::MemoryFieldColumn, sourceParent);
    return !field.data(Qt::EditRole).toString().isEmpty();
}

bool CvnMemoryMapModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!m_sortEnabled)
        return QSortFilterProxyModel::lessThan(left, right);

    const int leftBus = editInt(left, CvnModel::BusNumberColumn);
    const int rightBus = editInt(right, CvnModel::BusNumberColumn);
    if (leftBus != rightBus)
        return leftBus < rightBus;
    const int leftDevice = editInt(left, CvnModel::BusAddressColumn);
    const int rightDevice = editInt(right, CvnModel::BusAddressColumn);
    if (leftDevice != rightDevice)
        return leftDevice < rightDevice;
    const int leftType = editInt(left, CvnModel::FieldTypeColumn);
    const int rightType = editInt(right, CvnModel::FieldTypeColumn);
    if (leftType == rightType)
        return editInt(left, CvnModel::MemoryAddressColumn) < editInt(right, CvnModel::MemoryAddressColumn);
    // On one device the levels, pins and ports come before the EEPROM fields; fields of two
    // such other types count as equal.
    return rightType == Corvane::FieldEeprom;
}
