/*
 * Adapts the frame to the kind of tree view it is given, deciding by casts in each method. Views
 * of other kinds still get the base behaviour. The status line has two sources: the count text,
 * which is saved on each update, and the hovered link, which is appended to it for a while.
 */
#include "vtreeviewwidget.h"

#include "vcrudtoolbar.h"
#include "vhtmltreeview.h"
#include "vtreeview.h"

#include <QLabel>

VTreeViewWidget::VTreeViewWidget(const QString &name, QWidget *parent)
    : VAbstractViewWidget(NoHighlightDelegate, name, parent)
{
    toolBar()->setOptionsTreeViewEdit(false, false);
}

void VTreeViewWidget::setView(QAbstractItemView *view)
{
    VAbstractViewWidget::setView(view);
    // The two casts are independent, so a view gets the connections of each kind it matches, and a
    // plain QTreeView gets neither set.
    if (auto *html = qobject_cast<VHtmlTreeView *>(view)) {
        connect(html, &VHtmlTreeView::linkHovered, this, &VTreeViewWidget::onLinkHovered);
        connect(html, &VHtmlTreeView::linkUnhovered, this, &VTreeViewWidget::onLinkUnhovered);
    }
    if (auto *tree = qobject_cast<VTreeView *>(view)) {
        tree->setToolBar(toolBar());
        connect(tree, &VTreeView::linkClicked, this, &VTreeViewWidget::_linkClicked);
        connect(toolBar(), &VCrudToolBar::expandAllTriggered, tree, &QTreeView::expandAll);
        connect(toolBar(), &VCrudToolBar::collapseAllTriggered, tree, &QTreeView::collapseAll);
    }
}

void VTreeViewWidget::setCurrentIndex(const QModelIndex &index)
{
    VAbstractViewWidget::setCurrentIndex(index);
    auto *tree = qobject_cast<QTreeView *>(view());
    if (!index.isValid() || !tree)
        return;
    // The parent is opened first so that the item shows, then the item itself so that its children
    // show.
    if (index.parent().isValid())
        tree->expand(index.parent());
    tree->expand(index);
}

void VTreeViewWidget::readSettings()
{
    if (auto *tree = qobject_cast<VTreeView *>(view()))
        tree->restoreState();
    VAbstractViewWidget::readSettings();
}

void VTreeViewWidget::saveSettings()
{
    if (auto *tree = qobject_cast<VTreeView *>(view()))
        tree->saveState();
    VAbstractViewWidget::saveSettings();
}

void VTreeViewWidget::selectColumns()
{
    // The column chooser needs a VTreeView; a plain tree view offers none.
    if (auto *tree = qobject_cast<VTreeView *>(view()))
        tree->selectVisibleColumns();
}

void VTreeViewWidget::updateStatusLabel()
{
    VAbstractViewWidget::updateStatusLabel();
    // Hovering and unhovering rebuild the label from this copy, so it has to follow each change of
    // the count text.
    m_savedStatus = countLabel()->text();
}

void VTreeViewWidget::onLinkHovered(const QString &link)
{
    // Starts from the saved text and not from the label, so links don't pile up: "12 rows" becomes
    // "12 rows a.html", then "12 rows b.html".
    countLabel()->setText(m_savedStatus + QLatin1Char(' ') + link);
}

void VTreeViewWidget::onLinkUnhovered()
{
    countLabel()->setText(m_savedStatus);
}
