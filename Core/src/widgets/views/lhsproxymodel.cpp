#include "lhsproxymodel.h"

LhsProxyModel::LhsProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void LhsProxyModel::setRhsModel(QAbstractItemModel *rhsModel, int lhsKeyColumn, int rhsKeyColumn)
{
    m_rhsModel = rhsModel;
    m_lhsKeyColumn = lhsKeyColumn;
    m_rhsKeyColumn = rhsKeyColumn;
}

bool LhsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_rhsModel || m_rhsModel->rowCount() == 0)
        return true;
    const int key = sourceModel()->index(sourceRow, m_lhsKeyColumn, sourceParent).data(Qt::EditRole).toInt();
    const QModelIndexList hits = m_rhsModel->match(m_rhsModel->index(0, m_rhsKeyColumn), Qt::EditRole,
                                                   QVariant(uint(key)), 1, Qt::MatchExactly);
    return hits.isEmpty();
}
