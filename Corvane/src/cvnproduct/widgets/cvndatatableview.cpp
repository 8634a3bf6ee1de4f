#include "cvndatatableview.h"

#include "cvndatatableviewdelegate.h"
#include "cvnmemorymapmodel.h"

#include <QHeaderView>

namespace {

constexpr int FontPoints = 10;
constexpr int RowHeight = 20;

} // namespace

CvnDataTableView::CvnDataTableView(const QString &name, QWidget *parent)
    : VTableView(parent),
      m_proxy(new CvnMemoryMapModel(this))
{
    setObjectName(name);
    setCornerButtonEnabled(false);
    QFont monospace(QStringLiteral("Monospace"), FontPoints);
    monospace.setStyleHint(QFont::TypeWriter);
    setFont(monospace);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    verticalHeader()->setVisible(true);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    setItemDelegate(new CvnDataTableViewDelegate(this));
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void CvnDataTableView::setModel(QAbstractItemModel *model)
{
    m_proxy->setSourceModel(model);
    VTableView::setModel(m_proxy);
}
