#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QSortFilterProxyModel>
#endif

// Hides every left-hand record whose key already stands in the key column of the right-hand model.
class VAWIDGETS_EXPORT LhsProxyModel : public QSortFilterProxyModel
{
public:
    explicit LhsProxyModel(QObject *parent = nullptr);

    void setRhsModel(QAbstractItemModel *rhsModel, int lhsKeyColumn, int rhsKeyColumn);
    QAbstractItemModel *rhsModel() const { return m_rhsModel; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QAbstractItemModel *m_rhsModel = nullptr;
    int m_lhsKeyColumn = 0;
    int m_rhsKeyColumn = 0;
};
