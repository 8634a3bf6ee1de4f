#pragma once

#include "vmodelroles.h"
#include "vtreeitem.h"
#include "vtreemodel.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QStringList>
#endif

// One row of a test tree: its column texts and its children.
struct TestNode
{
    QStringList values;
    QList<TestNode> children;
};

// A tree model the way the product tree uses it: setupModelData builds the root (headers) and
// the loaded rows, whose previous values equal their current ones. Column 1 is a link column
// when linkColumn says so, and role 257 answers "sel:" and the column-0 text.
class TestTreeModel : public VTreeModel
{
public:
    explicit TestTreeModel(const QList<TestNode> &nodes = {},
                           VCore::ModelOptions options = VCore::ModelNoOption)
        : VTreeModel(options)
        , nodes(nodes)
    {
        setObjectName(QStringLiteral("TestTreeModel"));
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (index.isValid() && role == VModelRoles::LinkRole && index.column() == linkColumn)
            return VTreeModel::data(index, Qt::EditRole).toString();
        if (index.isValid() && role == Qt::UserRole + 1)
            return QStringLiteral("sel:") + VTreeModel::data(index.sibling(index.row(), 0)).toString();
        return VTreeModel::data(index, role);
    }

    // A cell holding "bad" is not acceptable.
    bool itemIsValid(const QModelIndex &index) const override
    {
        return data(index, Qt::EditRole).toString() != QLatin1String("bad");
    }

    QList<TestNode> nodes;
    QStringList headers = {QStringLiteral("Name"), QStringLiteral("Value")};
    int linkColumn = -1;

protected:
    void setupModelData() override
    {
        VTreeItem::ItemData headerData;
        for (const QString &header : qAsConst(headers))
            headerData << qMakePair(QVariant(header), QVariant(header));
        auto *root = new VTreeItem(headerData);
        for (const TestNode &node : qAsConst(nodes))
            addNode(root, node);
        setRootItem(root);
    }

private:
    void addNode(VTreeItem *parent, const TestNode &node)
    {
        VTreeItem::ItemData values;
        for (int c = 0; c < headers.size(); ++c) {
            const QVariant value = c < node.values.size() ? QVariant(node.values.at(c)) : QVariant();
            values << qMakePair(value, value);
        }
        // An item joins its parent's children through setParent.
        auto *item = new VTreeItem(values);
        item->setParent(parent, parent->childCount());
        for (const TestNode &child : node.children)
            addNode(item, child);
    }
};
