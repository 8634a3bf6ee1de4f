#include "cvnmemorymaptreeview.h"

#include <QCursor>
#include <QMenu>

CvnMemoryMapTreeView::CvnMemoryMapTreeView(const QString &name, QWidget *parent)
    : TreeView(parent)
{
    setObjectName(name);
}

void CvnMemoryMapTreeView::contextMenu(const QPoint &)
{
    QMenu menu(this);
    menu.addAction(tr("Expand All"), this, &QTreeView::expandAll);
    menu.addAction(tr("Collapse All"), this, &QTreeView::collapseAll);
    menu.addSeparator();
    menu.addAction(tr("Save Data..."), this, &CvnMemoryMapTreeView::saveData);
    menu.exec(QCursor::pos());
}
