#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QString>
#include <QVariant>
#endif

// A node of a tree model: one value per column, the children it owns and its parent. The
// constructor records the parent; the caller appends the item to the parent's children.
class CVNCORE_EXPORT CTreeItem
{
public:
    explicit CTreeItem(const QList<QVariant> &data, CTreeItem *parent = nullptr);
    ~CTreeItem();

    CTreeItem(const CTreeItem &) = delete;
    CTreeItem &operator=(const CTreeItem &) = delete;

    CTreeItem *child(int row);
    int childCount() const;
    int columnCount() const;
    CTreeItem *parent();
    // Position in the parent's children; 0 without a parent, -1 when the parent does not hold it.
    int row() const;

    QVariant data(int column) const;
    void setData(int column, const QVariant &value);

    // Both take ownership of the child.
    void appendChild(CTreeItem *child);
    // A row beyond the children appends, a negative one inserts first.
    void insertChild(int row, CTreeItem *child);

    void remove(int row);
    void deleteChildren();
    // Rows outside the children are ignored.
    void deleteChildren(const int &first, const int &count);

    // The subtree as indented text, one item per line.
    QString toString(int depth) const;

private:
    QList<QVariant> m_itemData;
    QList<CTreeItem *> m_childItems;
    CTreeItem *m_parentItem;
};
