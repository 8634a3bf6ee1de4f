/*
 * Keeps a tree's header layout in VSettings and offers a context menu that expands or collapses
 * the whole tree. Saving and restoring build their key through settingsKey(), so a layout is found
 * again only under the name, or object name, it was saved with.
 */
#include "treeview.h"

#include "vsettings.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>

namespace {

const char *const viewsKeyPrefix = "views/";

} // namespace

TreeView::TreeView(QWidget *parent)
    : QTreeView(parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TreeView::contextMenu);
}

void TreeView::saveState(const QString &name)
{
    VSettings settings;
    settings.setValue(settingsKey(name), header()->saveState());
}

void TreeView::restoreState(const QString &name)
{
    VSettings settings;
    // Without a stored value the byte array is empty; the header then rejects it and keeps its
    // current layout.
    header()->restoreState(settings.value(settingsKey(name)).toByteArray());
}

void TreeView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeView::drawRow(painter, option, index);
}

void TreeView::contextMenu(const QPoint &pos)
{
    Q_UNUSED(pos)
    QMenu menu(this);
    menu.addAction(tr("Expand All"), this, &QTreeView::expandAll);
    menu.addAction(tr("Collapse All"), this, &QTreeView::collapseAll);
    menu.exec(QCursor::pos());
}

QString TreeView::settingsKey(const QString &name) const
{
    // For a view with the object name "mainTree", an empty name gives "views/mainTree".
    return QLatin1String(viewsKeyPrefix) + (name.isEmpty() ? objectName() : name);
}
