#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QAbstractItemModel>
#endif

class CTreeItem;

// A read-mostly model over a tree of CTreeItem. A subclass creates the root item in its
// constructor (its values are the horizontal header texts) and builds the items below it in
// setupModelData(). An invalid index, or one without an item, stands for the root.
class CVNCORE_EXPORT TreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TreeModel(QObject *parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    virtual void setupModelData(CTreeItem *parent) = 0;

    CTreeItem *getItem(const QModelIndex &index) const;

public slots:
    // Builds the tree below the root anew.
    void refresh();

protected:
    CTreeItem *m_rootItem = nullptr;
};
