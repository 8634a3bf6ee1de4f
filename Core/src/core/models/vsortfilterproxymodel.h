#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QSortFilterProxyModel>
#endif

#include <memory>

// Flat proxy between a table model and a table view: a search text (a case-insensitive regular
// expression) over chosen columns, per-column fixed-string filters, natural-order sorting, an
// optional "Not Assigned" first row for pickers, and an optional selection role for one column.
class VACORE_EXPORT VSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum FilterModes { orFilterMode = 0, andFilterMode = 1 };
    Q_ENUM(FilterModes)

    explicit VSortFilterProxyModel(QObject *parent = nullptr);
    ~VSortFilterProxyModel() override;

    bool notAssignedRowEnabled() const;
    void setNotAssignedRowEnabled(bool enabled);
    QString notAssignedText() const;
    void setNotAssignedText(const QString &text);
    bool useSelectionRole() const;
    void setUseSelectionRole(bool use);
    int selectionRoleColumn() const;
    void setSelectionRoleColumn(int column);
    FilterModes filterMode() const;
    void setFilterMode(FilterModes mode);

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

    // Filters again at once.
    void setSearchString(const QString &text, bool exclude = false);
    QString searchString() const;

    // Fixed-string filters wait for the caller's invalidateFilter().
    void addFilterKeyColumn(int column);
    void addFilterFixedString(int column, const QString &text);
    // Filters again. With the "Not Assigned" row the views are told of a layout change:
    // Qt's row notices would count the rows without the extra one.
    void invalidateFilter();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

    // First row whose cell in the column holds exactly the value at the role.
    virtual QModelIndex matchValue(const QVariant &value, int column, int role = Qt::DisplayRole) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
