/*
 * Filters the source down to the first row for each text, using a map from text to source rows
 * that is built ahead of the filtering. Source changes lead to buildMap(), which rereads the whole
 * column inside a model reset and then invalidates the filter. The base class then calls
 * filterAcceptsRow(), and isDuplicate() looks the row's text up in the map. Building and lookup
 * both read modelColumn with filterRole(), since otherwise their keys would not match. Only
 * top-level source rows are mapped.
 */
#include "vuniquevaluesproxymodel.h"

#include <QMap>
#include <QPointer>

namespace {

const int kComplete = 100;

} // namespace

struct VUniqueValuesProxyModel::Private
{
    bool emptyItemsAllowed = true;
    int modelColumn = 0;
    // Text -> the source rows holding it, ascending.
    QMap<QString, QList<int>> valueMap;
    // Becomes null by itself when the source is destroyed, so setSourceModel() does not disconnect
    // from a dead object.
    QPointer<QAbstractItemModel> connectedSource;
};

VUniqueValuesProxyModel::VUniqueValuesProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , d(new Private)
{
}

VUniqueValuesProxyModel::~VUniqueValuesProxyModel() = default;

bool VUniqueValuesProxyModel::emptyItemsAllowed() const
{
    return d->emptyItemsAllowed;
}

void VUniqueValuesProxyModel::setEmptyItemsAllowed(bool allowed)
{
    if (allowed == d->emptyItemsAllowed)
        return;
    d->emptyItemsAllowed = allowed;
    // The map does not depend on this setting; the call is needed for the invalidate() at its end,
    // which filters the rows again.
    buildMap();
}

int VUniqueValuesProxyModel::modelColumn() const
{
    return d->modelColumn;
}

void VUniqueValuesProxyModel::setModelColumn(int column)
{
    d->modelColumn = column;
    buildMap();
}

QVariant VUniqueValuesProxyModel::data(const QModelIndex &index, int role) const
{
    return QSortFilterProxyModel::data(index, role);
}

bool VUniqueValuesProxyModel::insertRows(int row, int count, const QModelIndex &parent)
{
    return QSortFilterProxyModel::insertRows(row, count, parent);
}

void VUniqueValuesProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Changes of an earlier source no longer concern this proxy.
    if (d->connectedSource)
        disconnect(d->connectedSource, nullptr, this, nullptr);

    QSortFilterProxyModel::setSourceModel(model);

    // Connected after Qt's own handlers, so that the proxy's mapping is up to date before the
    // map is rebuilt. Inserted, removed and moved rows shift the stored row numbers too.
    d->connectedSource = model;
    if (model) {
        connect(model, &QAbstractItemModel::layoutChanged, this, &VUniqueValuesProxyModel::buildMap);
        connect(model, &QAbstractItemModel::modelReset, this, &VUniqueValuesProxyModel::buildMap);
        connect(model, &QAbstractItemModel::dataChanged, this, &VUniqueValuesProxyModel::sourceModelDataChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this, &VUniqueValuesProxyModel::buildMap);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &VUniqueValuesProxyModel::buildMap);
        connect(model, &QAbstractItemModel::rowsMoved, this, &VUniqueValuesProxyModel::buildMap);
    }
    buildMap();
    invalidate();
}

bool VUniqueValuesProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return !isDuplicate(sourceRow);
}

bool VUniqueValuesProxyModel::isDuplicate(int row) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QString text = source->index(row, d->modelColumn).data(filterRole()).toString();
    if (!d->emptyItemsAllowed && text.isEmpty())
        return true;
    // For the texts a, b, a the map holds a: 0, 2 and b: 1. Rows 0 and 1 are shown, and row 2 is a
    // duplicate because the list for a starts with 0.
    const auto it = d->valueMap.constFind(text);
    // A text missing from the map is one the map has not seen yet: show it.
    return it != d->valueMap.constEnd() && it->first() != row;
}

void VUniqueValuesProxyModel::buildMap()
{
    beginResetModel();
    d->valueMap.clear();
    const QAbstractItemModel *source = sourceModel();
    if (!source) {
        endResetModel();
        return;
    }
    const int rows = source->rowCount();
    // Going upwards keeps each list ascending, which is why isDuplicate() may take its first entry
    // as the row to show.
    for (int row = 0; row < rows; ++row) {
        const QString text = source->index(row, d->modelColumn).data(filterRole()).toString();
        d->valueMap[text].append(row);
        // 4 rows report 0, 25, 50 and 75, and the call after the loop adds the final 100. An empty
        // source skips the loop, so there is no division by zero.
        emit progressChanged(row * kComplete / rows);
    }
    emit progressChanged(kComplete);
    endResetModel();
    invalidate();
}

void VUniqueValuesProxyModel::sourceModelDataChanged(const QModelIndex &, const QModelIndex &)
{
    // The changed range is not used: one edited cell can alter which row comes first for both its
    // old and its new text, so the whole map is rebuilt.
    buildMap();
}
