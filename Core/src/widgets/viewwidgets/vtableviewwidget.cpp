/*
 * Ties a table view to the frame around it: the view gets the frame's tool bar, and its state is
 * restored and saved along with the frame's settings. setView() must come first, since the other
 * methods use the view without a check.
 */
#include "vtableviewwidget.h"

#include "vcrudtoolbar.h"
#include "vtableview.h"

VTableViewWidget::VTableViewWidget(const QString &name, QWidget *parent)
    : VAbstractViewWidget({}, name, parent)
{
}

VTableView *VTableViewWidget::tableView()
{
    // The cast is unchecked, so setView() must be given a VTableView although its parameter admits
    // other item views.
    return static_cast<VTableView *>(view());
}

void VTableViewWidget::setView(QAbstractItemView *view)
{
    VAbstractViewWidget::setView(view);
    tableView()->setToolBar(toolBar());
}

void VTableViewWidget::readSettings()
{
    tableView()->restoreState();
    VAbstractViewWidget::readSettings();
}

void VTableViewWidget::saveSettings()
{
    tableView()->saveState(QString(), QString());
    VAbstractViewWidget::saveSettings();
}

void VTableViewWidget::selectColumns()
{
    tableView()->selectVisibleColumns();
}

void VTableViewWidget::exportToCsv()
{
    tableView()->writeToCsv(QString(), true, Qt::DisplayRole);
}

VTableViewDockWidget::VTableViewDockWidget(QWidget *parent)
    : QDockWidget(parent)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
}

VTableViewWidget *VTableViewDockWidget::tableViewWidget() const
{
    // Null when the dock is empty or holds another kind of widget.
    return qobject_cast<VTableViewWidget *>(widget());
}
