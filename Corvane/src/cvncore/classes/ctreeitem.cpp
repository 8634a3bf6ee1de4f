#include "ctreeitem.h"

#include <QtAlgorithms>

#include <algorithm>

namespace {

const int indentPerLevel = 2;

} // namespace

CTreeItem::CTreeItem(const QList<QVariant> &data, CTreeItem *parent)
    : m_itemData(data)
    , m_parentItem(parent)
{
}

CTreeItem::~CTreeItem()
{
    qDeleteAll(m_childItems);
}

CTreeItem *CTreeItem::child(int row)
{
    if (row < 0 || row >= m_childItems.size())
        return nullptr;
    return m_childItems.at(row);
}

int CTreeItem::childCount() const
{
    return m_childItems.size();
}

int CTreeItem::columnCount() const
{
    return m_itemData.size();
}

CTreeItem *CTreeItem::parent()
{
    return m_parentItem;
}

int CTreeItem::row() const
{
    if (!m_parentItem)
        return 0;
    return m_parentItem->m_childItems.indexOf(const_cast<CTreeItem *>(this));
}

QVariant CTreeItem::data(int column) const
{
    return m_itemData.value(column);
}

void CTreeItem::setData(int column, const QVariant &value)
{
    if (column < 0 || column >= m_itemData.size())
        return;
    m_itemData[column] = value;
}

void CTreeItem::appendChild(CTreeItem *child)
{
    m_childItems.append(child);
}

void CTreeItem::insertChild(int row, CTreeItem *child)
{
    // Clamped rather than refused: the item is handed over either way and must not be lost.
    m_childItems.insert(std::clamp(row, 0, m_childItems.size()), child);
}

void CTreeItem::remove(int row)
{
    if (row < 0 || row >= m_childItems.size())
        return;
    delete m_childItems.takeAt(row);
}

void CTreeItem::deleteChildren()
{
    qDeleteAll(m_childItems);
    m_childItems.clear();
}

void CTreeItem::deleteChildren(const int &first, const int &count)
{
    const qint64 begin = std::max(first, 0);
    const qint64 end = std::min<qint64>(qint64(first) + std::max(count, 0), m_childItems.size());
    for (qint64 row = end - 1; row >= begin; --row)
        delete m_childItems.takeAt(int(row));
}

QString CTreeItem::toString(int depth) const
{
    QString text(indentPerLevel * depth, QLatin1Char(' '));
    for (const QVariant &value : m_itemData)
        text += value.toString() + QLatin1Char(' ');
    text += QLatin1Char('\n');
    for (const CTreeItem *child : m_childItems)
        text += QLatin1String("--") + child->toString(depth + 1);
    return text;
}
