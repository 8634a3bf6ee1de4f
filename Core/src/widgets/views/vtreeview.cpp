/*
 * Implements a tree view with grid lines, a context menu for opening and closing branches, and a
 * cursor that depends on the hovered cell. Header layout, links in cells and toolbar entries go
 * through ViewHelpers. The hovered index is shared by mouseMoveEvent(), which updates it, and
 * resetCursor(), which clears it when the pointer enters the header.
 */
#include "vtreeview.h"

#include "vcrudtoolbar.h"
#include "viewhelpers_p.h"
#include "vselectviewcolumnsdialog.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

const char GridColour[] = "#D3D3D3";

} // namespace

VTreeView::VTreeView(QWidget *parent) : QTreeView(parent)
{
    header()->installEventFilter(&m_eventForwarder);
    connect(&m_eventForwarder, &VTableItemViewEventForwarder::entered, this, &VTreeView::resetCursor);
    setAttribute(Qt::WA_MouseTracking);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { onDoubleClicked(index); });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) { contextMenu(pos); });
}

VTreeView::~VTreeView() = default;

void VTreeView::setModel(QAbstractItemModel *model)
{
    // The base call comes first, as it creates the selection model that belongs to the new model.
    QTreeView::setModel(model);
    ViewHelpers::keepEditsOnRowChange(this);
}

QList<int> VTreeView::visibleColumns() const
{
    return ViewHelpers::visibleColumns(model(), [this](int column) { return isColumnHidden(column); });
}

void VTreeView::selectVisibleColumns()
{
    VSelectViewColumnsDialog dialog(this);
    dialog.exec();
}

// Opens or closes a node with everything below it, by recursion. A closing node is shut before its
// descendants and an opening one after them, so the view need not show each step in between. An
// invalid index has no model and is ignored.
void VTreeView::expandNode(const QModelIndex &index, bool expanded)
{
    const QAbstractItemModel *m = index.model();
    if (!m)
        return;
    // Expansion and child rows belong to column 0, whichever cell of the row was passed in.
    const QModelIndex node = m->index(index.row(), 0, m->parent(index));
    if (!expanded)
        setExpanded(node, false);
    const int children = m->rowCount(node);
    for (int row = 0; row < children; ++row)
        expandNode(m->index(row, 0, node), expanded);
    if (expanded)
        setExpanded(node, true);
}

void VTreeView::saveState()
{
    ViewHelpers::saveHeaderState(this, header());
}

void VTreeView::restoreState()
{
    ViewHelpers::restoreHeaderState(this, header());
}

QMenu *VTreeView::createContextMenu()
{
    auto *menu = new QMenu(this);
    QList<QAction *> ownEntries;
    if (m_toolBar)
        ownEntries = {m_toolBar->expandAllAction(), m_toolBar->collapseAllAction()};
    ViewHelpers::addToolBarActions(menu, m_toolBar, ownEntries);
    return menu;
}

void VTreeView::contextMenu(const QPoint &pos)
{
    QMenu *menu = createContextMenu();
    const QModelIndex index = indexAt(pos);
    if (index.isValid()) {
        // An override of createContextMenu() may return null.
        if (!menu)
            menu = new QMenu(this);
        // A persistent index follows its row if the model changes while the menu is open; a plain
        // one could go stale.
        const QPersistentModelIndex node(index);
        menu->addSeparator();
        menu->addAction(QIcon(QStringLiteral(":images/add")), tr("Expand All."), this, &QTreeView::expandAll);
        menu->addAction(QIcon(QStringLiteral(":images/add")), tr("Expand All from here."), this,
                        [this, node] { expandNode(node, true); });
        menu->addAction(QIcon(QStringLiteral(":images/remove")), tr("Collapse All."), this, &QTreeView::collapseAll);
        menu->addAction(QIcon(QStringLiteral(":images/remove")), tr("Collapse All from here."), this,
                        [this, node] { expandNode(node, false); });
    }
    ViewHelpers::execContextMenu(menu, viewport()->mapToGlobal(pos));
}

void VTreeView::onDoubleClicked(const QModelIndex &index)
{
    const QUrl url = ViewHelpers::cellLink(index, false);
    if (url.isValid())
        emit linkClicked(url);
}

void VTreeView::mouseMoveEvent(QMouseEvent *event)
{
    if (model()) {
        const QModelIndex index = indexAt(event->pos());
        // Two invalid indexes compare equal, so moving about in empty space sets the cursor only
        // once.
        if (index != m_hoverIndex) {
            ViewHelpers::showCellCursor(this, index);
            m_hoverIndex = index;
        }
    }
    QTreeView::mouseMoveEvent(event);
}

void VTreeView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base class paints first, so that the cell outlines lie on top of the row's content.
    QTreeView::drawRow(painter, option, index);
    if (!model())
        return;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QColor(QLatin1String(GridColour)));
    const int columns = model()->columnCount();
    for (int column = 0; column < columns; ++column) {
        const QModelIndex cell = index.sibling(index.row(), column);
        // The column count is that of the top level, so a deeper row may lack some of these cells.
        if (cell.isValid())
            painter->drawRect(visualRect(cell));
    }
    // The same painter goes on to the next row, which must not inherit the pen and brush set here.
    painter->restore();
}

void VTreeView::resetCursor()
{
    m_hoverIndex = QModelIndex();
    setCursor(Qt::ArrowCursor);
}
