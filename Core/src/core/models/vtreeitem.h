#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QPair>
#include <QVariant>
#endif

// One node of a VTreeModel: per column a current and a previous (last submitted) value. The
// item owns its children.
class VACORE_EXPORT VTreeItem
{
public:
    // first: current value, second: previous value
    using ItemData = QList<QPair<QVariant, QVariant>>;

    explicit VTreeItem(const ItemData &data, VTreeItem *parent = nullptr);
    ~VTreeItem();

    VTreeItem(const VTreeItem &) = delete;
    VTreeItem &operator=(const VTreeItem &) = delete;

    VTreeItem *child(int row) const;
    int childCount() const;
    int columnCount() const;
    VTreeItem *parent() const;
    int row() const;
    int childNumber() const;

    QVariant data(int column) const;
    QVariant previousData(int column) const;
    bool setData(int column, const QVariant &value, bool alsoPrevious = false);
    bool setPreviousData(int column, const QVariant &value);

    // New children hold invalid values and count as never submitted.
    bool insertChildren(int position, int count, int columns);
    bool removeChildren(int position, int count);
    void removeChildren();
    bool insertColumns(int position, int columns);
    bool removeColumns(int position, int columns);

    // Moves the item below another parent, at a position among its children.
    bool setParent(VTreeItem *newParent, int position);
    bool movePossible(int, int, int) const;
    void moveChildren(int, int, int);

    // True for a row added by insertChildren and not yet submitted.
    bool isNew() const;
    void setNew(bool isNew);

private:
    ItemData m_itemData;
    QList<VTreeItem *> m_childItems;
    VTreeItem *m_parentItem;
    bool m_new = false;
};
