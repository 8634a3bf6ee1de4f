/*
 * Filters and sorts a tree so that search hits stay reachable: a source row is shown when it, or a
 * row anywhere below it, passes the test. setSearchString() stores text and flag, filters again
 * and asks for a repaint; Qt then calls filterAcceptsRow(), which reads that state and walks down
 * the source. The other setters only store their value. Filtering and sorting read the source
 * directly, so the selection role shows in data() and matchValue() alone.
 */
#include "vsortfiltertreeproxymodel.h"

#include "vproxysupport_p.h"

// One text serves all columns, and searchColumns is read during each row test, so a change of
// columns counts from the next filtering on.
struct VSortFilterTreeProxyModel::Private
{
    int selectionRoleColumn = 1;
    bool useSelectionRole = false;
    bool exclude = false;
    QList<int> searchColumns;
    QString searchText;
    QList<int> sortColumns;
    VProxySupport::PatternMatcher matcher;
};

VSortFilterTreeProxyModel::VSortFilterTreeProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , d(new Private)
{
    setDynamicSortFilter(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // Rows are accepted for their descendants' sake; this makes Qt look at the parents again
    // when a descendant changes, even under a parent that is hidden right now.
    setRecursiveFilteringEnabled(true);
}

VSortFilterTreeProxyModel::~VSortFilterTreeProxyModel() = default;

bool VSortFilterTreeProxyModel::useSelectionRole() const { return d->useSelectionRole; }
void VSortFilterTreeProxyModel::setUseSelectionRole(bool use) { d->useSelectionRole = use; }
int VSortFilterTreeProxyModel::selectionRoleColumn() const { return d->selectionRoleColumn; }
void VSortFilterTreeProxyModel::setSelectionRoleColumn(int column) { d->selectionRoleColumn = column; }

QList<int> VSortFilterTreeProxyModel::searchColumns() const { return d->searchColumns; }
void VSortFilterTreeProxyModel::setSearchColumns(const QList<int> &columns) { d->searchColumns = columns; }
void VSortFilterTreeProxyModel::addSearchColumn(int column) { d->searchColumns.append(column); }
void VSortFilterTreeProxyModel::addSearchColumns(const QList<int> &columns) { d->searchColumns.append(columns); }
void VSortFilterTreeProxyModel::clearSearchColumns() { d->searchColumns.clear(); }

QList<int> VSortFilterTreeProxyModel::sortColumns() const { return d->sortColumns; }
void VSortFilterTreeProxyModel::setSortColumns(const QList<int> &columns) { d->sortColumns = columns; }
void VSortFilterTreeProxyModel::addSortColumn(int column) { d->sortColumns.append(column); }
void VSortFilterTreeProxyModel::addSortColumns(const QList<int> &columns) { d->sortColumns.append(columns); }
void VSortFilterTreeProxyModel::clearSortColumns() { d->sortColumns.clear(); }

void VSortFilterTreeProxyModel::setSearchString(const QString &text, bool exclude)
{
    // Filtering walks whole subtrees, so an unchanged search is not run again.
    if (text == d->searchText && exclude == d->exclude)
        return;
    d->searchText = text;
    d->exclude = exclude;
    // Both fields must be set by now, because filterAcceptsRow() reads them while this call runs.
    invalidateFilter();
    // Matches are highlighted by the views' delegates: every cell may need painting again.
    VProxySupport::announceAllChanged(this);
}

QString VSortFilterTreeProxyModel::searchString() const
{
    return d->searchText;
}

QVariant VSortFilterTreeProxyModel::data(const QModelIndex &index, int role) const
{
    return QSortFilterProxyModel::data(
        index, VProxySupport::sourceRole(index, role, d->useSelectionRole, d->selectionRoleColumn));
}

QModelIndex VSortFilterTreeProxyModel::matchValue(const QVariant &value, int column, int role) const
{
    // The recursive flag takes the search below the top level, but it runs on the proxy, so rows
    // hidden by the filter are not found.
    return VProxySupport::firstMatch(this, value, column, role, Qt::MatchExactly | Qt::MatchRecursive);
}

bool VSortFilterTreeProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (d->searchText.isEmpty())
        return true;
    const QAbstractItemModel *source = sourceModel();
    const QModelIndex row = source ? source->index(sourceRow, 0, sourceParent) : QModelIndex();
    if (!row.isValid())
        return true;

    // A row on the path to an accepted descendant stays, so the descendant can be reached.
    const int children = source->rowCount(row);
    for (int child = 0; child < children; ++child) {
        // The flag applies at every depth: when excluding, a parent that itself contains the text
        // still stays if some child does not.
        if (filterAcceptsRow(child, row))
            return true;
    }

    // The source's column count: asking this proxy's own would build the mapping that is
    // being filtered right now.
    const int columns = source->columnCount();
    for (int column = 0; column < columns; ++column) {
        if (!d->searchColumns.isEmpty() && !d->searchColumns.contains(column))
            continue;
        const QModelIndex cell = source->index(sourceRow, column, sourceParent);
        // One hit decides the row. For the cells "oak" and "elm", the text "elm" is found in the
        // second: the row is accepted, or refused when excluding.
        if (d->matcher.contains(d->searchText, VProxySupport::displayText(cell)))
            return !d->exclude;
    }
    // No searched column matched, so a plain search hides the row and an excluding one keeps it.
    return d->exclude;
}

bool VSortFilterTreeProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The indexes are the source's, so the sort columns count source columns.
    return VProxySupport::naturalLessThan(left, right, d->sortColumns);
}
