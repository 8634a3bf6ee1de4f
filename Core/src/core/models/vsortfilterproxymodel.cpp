/*
 * Filters, sorts and looks up the rows of a flat source model, and can put one made-up row above
 * them. The settings live in the private struct; the plain setters only store a value, while
 * setSearchString() also filters again. Qt asks filterAcceptsRow() about each source row, and that
 * runs runPhase() over the fixed strings and then over the search strings. With the extra row on,
 * proxy row n stands for filtered row n - 1, and index(), rowCount(), data() and both mapping
 * methods must agree on that shift.
 */
#include "vsortfilterproxymodel.h"

#include "logger.h"
#include "vproxysupport_p.h"

#include <QFont>
#include <QMap>

namespace {

const char kNotAssigned[] = "Not Assigned";
// What the "Not Assigned" row holds as its value (column 0 and the edit role).
const int kNotAssignedValue = 0;

} // namespace

// The settings and compiled patterns of one proxy. Both text maps are keyed by source column, and
// a QMap is walked in ascending key order, which gives runPhase() its column order.
struct VSortFilterProxyModel::Private
{
    int selectionRoleColumn = 1;
    bool notAssignedRowEnabled = false;
    bool useSelectionRole = false;
    bool exclude = false;
    QString notAssignedText = QLatin1String(kNotAssigned);
    FilterModes filterMode = orFilterMode;
    // A column is registered here with an empty text, which filters nothing until a real one is
    // set.
    QMap<int, QString> fixedStringFilters;
    // Filled by setSearchString() from the search columns of that moment; a later change to
    // searchColumns does not reach it.
    QMap<int, QString> searchStrings;
    QList<int> searchColumns;
    QList<int> sortColumns;
    VProxySupport::PatternMatcher matcher;

    // Rows of this proxy above the rows that show source rows.
    int rowOffset() const { return notAssignedRowEnabled ? 1 : 0; }

    // One phase of the row test over the column texts, in column order. Or mode accepts at the
    // first match, and mode rejects at the first miss, exclude rejects at the first match.
    // A cell that does not exist ends the whole test with the result reached (aborted).
    bool runPhase(const QAbstractItemModel *source, const QMap<int, QString> &texts, bool excludeMatches,
                  int sourceRow, const QModelIndex &sourceParent, bool *aborted) const
    {
        const bool andMode = filterMode == andFilterMode;
        // Stays true when every text is empty, so a phase with nothing to look for accepts the
        // row.
        bool result = true;
        for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
            const QModelIndex cell = source->index(sourceRow, it.key(), sourceParent);
            if (!cell.isValid()) {
                LOG_ERROR() << sourceRow;
                *aborted = true;
                return result;
            }
            // An empty pattern would match any text, and in or mode that would accept every row.
            if (it.value().isEmpty())
                continue;
            // This is the answer if no cell from here on decides: false in or mode (no hit yet),
            // true in and mode (no miss yet) and true when excluding (no forbidden hit yet).
            result = excludeMatches || andMode;
            const bool found = matcher.contains(it.value(), VProxySupport::displayText(cell));
            if (excludeMatches) {
                if (found)
                    return false;
            } else if (andMode != found) {
                // Reached by a hit in or mode (true) or a miss in and mode (false). With the text
                // "b" for two columns holding "abc" and "xyz", or mode returns true at the first
                // cell, while and mode goes on and returns false at the second.
                return found;
            }
        }
        return result;
    }
};

VSortFilterProxyModel::VSortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , d(new Private)
{
    setDynamicSortFilter(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

VSortFilterProxyModel::~VSortFilterProxyModel() = default;

bool VSortFilterProxyModel::notAssignedRowEnabled() const { return d->notAssignedRowEnabled; }
void VSortFilterProxyModel::setNotAssignedRowEnabled(bool enabled) { d->notAssignedRowEnabled = enabled; }
QString VSortFilterProxyModel::notAssignedText() const { return d->notAssignedText; }
void VSortFilterProxyModel::setNotAssignedText(const QString &text) { d->notAssignedText = text; }
bool VSortFilterProxyModel::useSelectionRole() const { return d->useSelectionRole; }
void VSortFilterProxyModel::setUseSelectionRole(bool use) { d->useSelectionRole = use; }
int VSortFilterProxyModel::selectionRoleColumn() const { return d->selectionRoleColumn; }
void VSortFilterProxyModel::setSelectionRoleColumn(int column) { d->selectionRoleColumn = column; }
VSortFilterProxyModel::FilterModes VSortFilterProxyModel::filterMode() const { return d->filterMode; }
void VSortFilterProxyModel::setFilterMode(FilterModes mode) { d->filterMode = mode; }

QList<int> VSortFilterProxyModel::searchColumns() const { return d->searchColumns; }
void VSortFilterProxyModel::setSearchColumns(const QList<int> &columns) { d->searchColumns = columns; }
void VSortFilterProxyModel::addSearchColumn(int column) { d->searchColumns.append(column); }
void VSortFilterProxyModel::addSearchColumns(const QList<int> &columns) { d->searchColumns.append(columns); }
void VSortFilterProxyModel::clearSearchColumns() { d->searchColumns.clear(); }

QList<int> VSortFilterProxyModel::sortColumns() const { return d->sortColumns; }
void VSortFilterProxyModel::setSortColumns(const QList<int> &columns) { d->sortColumns = columns; }
void VSortFilterProxyModel::addSortColumn(int column) { d->sortColumns.append(column); }
void VSortFilterProxyModel::addSortColumns(const QList<int> &columns) { d->sortColumns.append(columns); }
void VSortFilterProxyModel::clearSortColumns() { d->sortColumns.clear(); }

// Gives each search column the same text, or each column the model has at this moment if none is
// chosen. An empty text leaves the map empty, which filterAcceptsRow() takes as no search at all.
void VSortFilterProxyModel::setSearchString(const QString &text, bool exclude)
{
    d->searchStrings.clear();
    d->exclude = exclude;
    if (!text.isEmpty()) {
        if (d->searchColumns.isEmpty()) {
            for (int column = 0; column < columnCount(); ++column)
                d->searchStrings.insert(column, text);
        } else {
            for (int column : qAsConst(d->searchColumns))
                d->searchStrings.insert(column, text);
        }
    }
    // This class's method, not Qt's of the same name, because it also copes with the extra row.
    VSortFilterProxyModel::invalidateFilter();
    // Matches are highlighted by the views' delegates: every cell may need painting again.
    VProxySupport::announceAllChanged(this);
}

// The searched columns all hold the same text, so the first search column can speak for them.
QString VSortFilterProxyModel::searchString() const
{
    if (d->searchColumns.isEmpty())
        return QString();
    return d->searchStrings.value(d->searchColumns.first());
}

// Registers the column with an empty text. Calling it again for a registered column wipes the text
// set so far.
void VSortFilterProxyModel::addFilterKeyColumn(int column)
{
    d->fixedStringFilters.insert(column, QString());
}

// Changes the text of a registered column only; a column not yet passed to addFilterKeyColumn() is
// ignored.
void VSortFilterProxyModel::addFilterFixedString(int column, const QString &text)
{
    auto it = d->fixedStringFilters.find(column);
    if (it != d->fixedStringFilters.end())
        *it = text;
}

void VSortFilterProxyModel::invalidateFilter()
{
    if (d->notAssignedRowEnabled)
        invalidate();
    else
        QSortFilterProxyModel::invalidateFilter();
}

QModelIndex VSortFilterProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    // Flat: nothing lives below a row.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QModelIndex();
    if (!d->notAssignedRowEnabled)
        return QSortFilterProxyModel::index(row, column);
    // Qt's mapping knows nothing of row 0, so these indexes carry just a row and a column and no
    // internal pointer. mapToSource() finds their source cell by position.
    return createIndex(row, column);
}

// Every row is at the top level. Answering here also keeps Qt's own parent() away from indexes
// that lack its mapping pointer.
QModelIndex VSortFilterProxyModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

// Goes through index(), so the extra row is reachable and a position out of range gives an invalid
// index.
QModelIndex VSortFilterProxyModel::sibling(int row, int column, const QModelIndex &) const
{
    return index(row, column);
}

int VSortFilterProxyModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Two accepted source rows give 3 with the extra row on: row 0 and the two below it.
    return QSortFilterProxyModel::rowCount() + d->rowOffset();
}

QVariant VSortFilterProxyModel::data(const QModelIndex &index, int role) const
{
    // The extra row has no source cell, so it is answered here in full; roles not listed give an
    // invalid value.
    if (d->notAssignedRowEnabled && index.isValid() && index.row() == 0) {
        const bool selectionColumn = index.column() == d->selectionRoleColumn;
        switch (role) {
        case Qt::DisplayRole:
            // Tested before column 0, so when the selection role column is 0 the row shows its
            // text there and not its value.
            if (selectionColumn)
                return d->notAssignedText;
            return index.column() == 0 ? QVariant(kNotAssignedValue) : QVariant();
        case Qt::EditRole:
            return kNotAssignedValue;
        case Qt::FontRole:
            if (selectionColumn) {
                QFont font;
                font.setItalic(true);
                return font;
            }
            return QVariant();
        default:
            return QVariant();
        }
    }

    // Qt's data() calls the virtual mapToSource(), so the override below takes the extra row into
    // account for the rows that follow it.
    return QSortFilterProxyModel::data(
        index, VProxySupport::sourceRole(index, role, d->useSelectionRole, d->selectionRoleColumn));
}

QVariant VSortFilterProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!d->notAssignedRowEnabled)
        return QSortFilterProxyModel::headerData(section, orientation, role);
    if (!sourceModel())
        return QVariant();
    if (orientation == Qt::Horizontal)
        return sourceModel()->headerData(section, orientation, role);
    // The extra row's own header shows the same number as its value cell.
    if (section == 0)
        return role == Qt::DisplayRole ? QVariant(kNotAssignedValue) : QVariant();
    return sourceModel()->headerData(section - 1, orientation, role);
}

Qt::ItemFlags VSortFilterProxyModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The extra row can be picked, but neither edited nor dragged.
    if (d->notAssignedRowEnabled && index.row() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return QSortFilterProxyModel::flags(index);
}

QModelIndex VSortFilterProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid())
        return QModelIndex();
    // Qt's own indexes carry its mapping; those made here (or before the extra row was
    // switched) do not, so they are looked up again by position.
    if (!d->notAssignedRowEnabled && proxyIndex.internalPointer())
        return QSortFilterProxyModel::mapToSource(proxyIndex);
    // Undoes the shift: with the extra row on, proxy row 3 is filtered row 2, while row 0 becomes
    // -1 and has no source.
    const int row = proxyIndex.row() - d->rowOffset();
    if (row < 0)
        return QModelIndex();
    // Must be Qt's index() and not the override, which with the extra row on would return an index
    // without the mapping that Qt's mapToSource() reads.
    const QModelIndex filtered = QSortFilterProxyModel::index(row, proxyIndex.column());
    return filtered.isValid() ? QSortFilterProxyModel::mapToSource(filtered) : QModelIndex();
}

// Applies the shift the other way: filtered row 2 becomes proxy row 3. A filtered-out source row
// is returned invalid as it is, since adding 1 to its row -1 would name the extra row.
QModelIndex VSortFilterProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    const QModelIndex filtered = QSortFilterProxyModel::mapFromSource(sourceIndex);
    if (!d->notAssignedRowEnabled || !filtered.isValid())
        return filtered;
    return createIndex(filtered.row() + 1, filtered.column());
}

// Searches the proxy itself, so filtered-out rows are not found, the extra row is compared first
// when it is on, and the result is a proxy index.
QModelIndex VSortFilterProxyModel::matchValue(const QVariant &value, int column, int role) const
{
    return VProxySupport::firstMatch(this, value, column, role, Qt::MatchExactly);
}

bool VSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (d->fixedStringFilters.isEmpty() && d->searchStrings.isEmpty())
        return true;
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return true;
    if (sourceRow < 0 || sourceRow >= source->rowCount())
        LOG_ERROR() << sourceRow;

    // Registered columns may all hold empty texts; such a row passes without either phase being
    // run.
    bool anyText = false;
    for (int column = 0; column < source->columnCount() && !anyText; ++column)
        anyText = !d->fixedStringFilters.value(column).isEmpty() || !d->searchStrings.value(column).isEmpty();
    if (!anyText)
        return true;

    // The fixed-string filters first (they ignore the exclude flag), then the search text.
    if (!d->fixedStringFilters.isEmpty()) {
        bool aborted = false;
        const bool passed = d->runPhase(source, d->fixedStringFilters, false, sourceRow, sourceParent, &aborted);
        // A missing cell ends the whole test here with the answer reached so far; the search text
        // is then not consulted.
        if (aborted || !passed)
            return passed;
    }
    if (d->searchStrings.isEmpty())
        return true;
    bool aborted = false;
    // A row that passes the fixed string "red" but also contains the excluded search text "car"
    // gets through the first phase and is dropped here.
    return d->runPhase(source, d->searchStrings, d->exclude, sourceRow, sourceParent, &aborted);
}

// Qt hands over source indexes. The sort columns are therefore source columns, the texts are the
// source's own without the selection role, and the extra row takes no part, so it stays on top in
// either sort direction.
bool VSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return VProxySupport::naturalLessThan(left, right, d->sortColumns);
}
