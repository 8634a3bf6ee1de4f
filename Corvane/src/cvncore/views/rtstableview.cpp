/*
 * Shows radios through a proxy installed once by the constructor; setModel changes the proxy's
 * source and then hides two columns.
 */
#include "rtstableview.h"

#include "rt.h"
#include "rtssortfilterproxymodel.h"
#include "rtstablemodel.h"

#include <QHeaderView>

RtsTableView::RtsTableView(QWidget *parent)
    : VTableView(parent)
    , m_proxy(new RtsSortFilterProxyModel(this))
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSortIndicatorShown(true);
    VTableView::setModel(m_proxy);
}

void RtsTableView::setModel(QAbstractItemModel *model)
{
    m_proxy->setSourceModel(model);
    // The proxy has no columns until it has a source, so hiding must follow.
    hideColumn(Rt::IdField);
    hideColumn(RtsTableModel::SelectStringColumn);
}
