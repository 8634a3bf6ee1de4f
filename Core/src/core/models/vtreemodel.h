#pragma once

#include "vacore_export.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QAbstractItemModel>
#endif

class VTreeItem;

// Editable tree of VTreeItem nodes with buffered editing: edits change the current values,
// submitting copies them to the previous values, reverting brings the previous values back and
// drops rows that were never submitted. Subclasses build the tree in setupModelData(), called by
// refresh(); the root item's values are the header texts.
class VACORE_EXPORT VTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit VTreeModel(VCore::ModelOptions options = VCore::ModelNoOption, QObject *parent = nullptr);
    ~VTreeModel() override;

    bool readOnly() const;
    void setReadOnly(bool readOnly);

    VTreeItem *getItem(const QModelIndex &index) const;
    bool isDirty() const;
    bool isDirty(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                  const QModelIndex &destinationParent, int destinationChild) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    virtual void refresh();
    virtual bool itemIsEditable(const QModelIndex &index) const;
    virtual bool itemIsValid(const QModelIndex &index) const;
    virtual QString itemInvalidReason(const QModelIndex &index) const;
    virtual bool copy(const QModelIndex &source, const QModelIndex &target);
    virtual void revertRows(const QModelIndex &index);
    virtual void revertRow(int row, const QModelIndex &parent);
    virtual void submitRow(int row, const QModelIndex &parent);
    virtual void submitRows(const QModelIndex &index);
    virtual void clear();

public slots:
    void revert() override;
    bool submit() override;

signals:
    void dataSubmitted(bool wasDirty);

protected:
    // Builds the root item (its values are the header texts) and the rows below it.
    virtual void setupModelData();

    VTreeItem *rootItem() const;
    // Takes ownership; deletes the earlier tree.
    void setRootItem(VTreeItem *root);
    void setDirty(bool dirty);

private:
    VTreeItem *m_rootItem = nullptr;
    bool m_dirty = false;
    VCore::ModelOptions m_options;
};
