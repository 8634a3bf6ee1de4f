#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QSortFilterProxyModel>
#endif

#include <memory>

// Tree counterpart of VSortFilterProxyModel: a search text that keeps every row on the path to
// a match visible, natural-order sorting among siblings, the selection role and a value
// lookup over the whole tree.
class VACORE_EXPORT VSortFilterTreeProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VSortFilterTreeProxyModel(QObject *parent = nullptr);
    ~VSortFilterTreeProxyModel() override;

    bool useSelectionRole() const;
    void setUseSelectionRole(bool use);
    int selectionRoleColumn() const;
    void setSelectionRoleColumn(int column);

    // Empty: every column is searched.
    QList<int> searchColumns() const;
    void setSearchColumns(const QList<int> &columns);
    void addSearchColumn(int column);
    void addSearchColumns(const QList<int> &columns);
    void clearSearchColumns();

    QList<int> sortColumns() const;
    void setSortColumns(const QList<int> &columns);
    void addSortColumn(int column);
    void addSortColumns(const QList<int> &columns);
    void clearSortColumns();

    // Filters again at once when the text or the flag changes.
    void setSearchString(const QString &text, bool exclude = false);
    QString searchString() const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // First cell of the column, anywhere in the tree (depth first), holding exactly the value.
    virtual QModelIndex matchValue(const QVariant &value, int column, int role = Qt::DisplayRole) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
