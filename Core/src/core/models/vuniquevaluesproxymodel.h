#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QSortFilterProxyModel>
#endif

#include <memory>

// Shows each distinct text of one source column once: of the source rows holding the same text
// only the first is accepted. Rows with an empty text can be hidden.
class VACORE_EXPORT VUniqueValuesProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool emptyItemsAllowed READ emptyItemsAllowed WRITE setEmptyItemsAllowed)
    Q_PROPERTY(int modelColumn READ modelColumn WRITE setModelColumn)

public:
    explicit VUniqueValuesProxyModel(QObject *parent = nullptr);
    ~VUniqueValuesProxyModel() override;

    bool emptyItemsAllowed() const;
    void setEmptyItemsAllowed(bool allowed);
    int modelColumn() const;
    void setModelColumn(int column);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    void setSourceModel(QAbstractItemModel *model) override;

signals:
    // Rebuilding the value map, in percent.
    void progressChanged(int progress);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private slots:
    bool isDuplicate(int row) const;
    void buildMap();
    void sourceModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
