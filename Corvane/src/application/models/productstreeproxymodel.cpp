/*
 * Filters the products tree for display and answers lookups in it by category, model code, index
 * or class id. Rows flow from the owned source model through filterAcceptsRow(), which uses the
 * hardware filter, and flags(), which uses the connected product. Lookups that read rows through
 * data() and rowCount() see visible rows only, while those that go straight to the source model
 * also reach filtered ones. Indexes cross between the two models only through mapToSource() and
 * mapFromSource().
 */
#include "productstreeproxymodel.h"

#include "cvnmodel.h"
#include "cvnproduct.h"

ProductsTreeProxyModel::ProductsTreeProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_model(new ProductsTreeModel(this))
{
    setSourceModel(m_model);
    // Signal to signal: a product made by the source model is announced here too, whichever
    // product() overload caused it.
    connect(m_model, &ProductsTreeModel::productCreated, this, &ProductsTreeProxyModel::productCreated);
}

ProductsTreeProxyModel::~ProductsTreeProxyModel() = default;

ProductsTreeModel *ProductsTreeProxyModel::treeModel() const
{
    return m_model;
}

void ProductsTreeProxyModel::refresh()
{
    m_model->refresh();
}

void ProductsTreeProxyModel::setHardwareConfigFilter(const int &version)
{
    if (version == m_hardwareFilter)
        return;
    m_hardwareFilter = version;
    // Has filterAcceptsRow() run again, as its answer for product rows depends on the number just
    // stored.
    invalidateFilter();
}

int ProductsTreeProxyModel::hardwareConfigFilter() const
{
    return m_hardwareFilter;
}

bool ProductsTreeProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    const QModelIndex row = m_model->index(sourceRow, 0, sourceParent);
    // Category and section rows pass whatever the filter is, so a category stays visible even when
    // none of its products do.
    if (m_model->rowType(row) != ProductsTreeModel::ProductRow)
        return true;
    const int version =
        m_model->data(row.sibling(sourceRow, ProductsTreeModel::HardwareVersionColumn), Qt::EditRole).toInt();
    if (m_hardwareFilter != 0)
        return version == m_hardwareFilter;

    // Without a filter a model code shows once, by its highest hardware version.
    const QVariant name = m_model->data(row.sibling(sourceRow, ProductsTreeModel::ProductNameColumn), Qt::EditRole);
    // The search starts at row 0 and takes unlimited hits (-1), but does not descend or leave
    // sourceParent: the same code below another category never hides this row.
    const QModelIndexList sameName =
        m_model->match(m_model->index(0, ProductsTreeModel::ProductNameColumn, sourceParent), Qt::EditRole, name,
                       -1, Qt::MatchExactly);
    for (const QModelIndex &other : sameName) {
        if (other.row() == sourceRow)
            continue;
        // One higher version is enough to hide the row: with versions 1 and 2 of a code, row 1
        // fails on 1 < 2 and row 2 stays. Rows of equal version both stay.
        if (version < m_model->data(other.sibling(other.row(), ProductsTreeModel::HardwareVersionColumn),
                                    Qt::EditRole)
                          .toInt())
            return false;
    }
    return true;
}

Qt::ItemFlags ProductsTreeProxyModel::flags(const QModelIndex &index) const
{
    // The comparison is by model code, not by class id, so each row holding the connected code
    // keeps its normal flags. A connected product without a model compares as an empty code.
    if (const CvnProduct *connected = connectedProduct()) {
        const QString name =
            data(index.sibling(index.row(), ProductsTreeModel::ProductNameColumn), Qt::EditRole).toString();
        const QString connectedName = connected->model ? connected->model->productModel() : QString();
        if (name != connectedName)
            return Qt::NoItemFlags;
    }
    return QSortFilterProxyModel::flags(index);
}

QModelIndex ProductsTreeProxyModel::categoryIndex(const ProductsTreeModel::ProductTypes &type) const
{
    // A row the filter hides has no proxy index, so the result is then invalid.
    return mapFromSource(m_model->categoryIndex(type));
}

QModelIndex ProductsTreeProxyModel::productIndex(const CvnProduct *product) const
{
    return mapFromSource(m_model->productIndex(product));
}

QModelIndex ProductsTreeProxyModel::productIndex(const QString &modelCode) const
{
    QModelIndex found;
    for (int top = 0; top < rowCount(); ++top) {
        const QModelIndex parent = index(top, 0);
        for (int row = 0; row < rowCount(parent); ++row) {
            const QModelIndex name = index(row, ProductsTreeModel::ProductNameColumn, parent);
            if (data(name, Qt::EditRole).toString() == modelCode) {
                found = index(row, 0, parent);
                // Leaves the row loop only; the remaining categories are still searched, and a
                // match in a later one replaces this index.
                break;
            }
        }
    }
    return found;
}

int ProductsTreeProxyModel::rowType(const QModelIndex &index) const
{
    return data(index.sibling(index.row(), ProductsTreeModel::RowTypeColumn), Qt::EditRole).toInt();
}

int ProductsTreeProxyModel::itemId(const QModelIndex &index) const
{
    return data(index.sibling(index.row(), ProductsTreeModel::ItemIdColumn), Qt::EditRole).toInt();
}

QList<CvnProduct *> ProductsTreeProxyModel::products() const
{
    return m_model->products();
}

CvnProduct *ProductsTreeProxyModel::connectedProduct() const
{
    return m_model->connectedProduct();
}

CvnProduct *ProductsTreeProxyModel::product(const int &classId)
{
    return m_model->product(classId);
}

CvnProduct *ProductsTreeProxyModel::product(const QModelIndex &index)
{
    if (!index.isValid())
        return nullptr;
    const int type = rowType(index);
    if (type != ProductsTreeModel::ProductRow && type != ProductsTreeModel::SectionRow)
        return nullptr;
    // itemId() is asked of the source model, so the proxy index must be mapped first. A section
    // row takes the same path as a product row, its item id serving as the class id. The product
    // may be made by this call.
    return m_model->product(m_model->itemId(mapToSource(index)));
}

CvnProduct *ProductsTreeProxyModel::product(const QString &modelCode)
{
    // An unknown or hidden code gives an invalid index, and so null.
    return product(productIndex(modelCode));
}

QMap<QString, QString> ProductsTreeProxyModel::productList(const ProductsTreeModel::ProductTypes &type) const
{
    // Keyed by model code: the list comes out sorted, and a code met twice keeps the description
    // read last.
    QMap<QString, QString> list;
    const auto addChildren = [this, &list](const QModelIndex &parent) {
        for (int row = 0; row < rowCount(parent); ++row) {
            list.insert(data(index(row, ProductsTreeModel::ProductNameColumn, parent), Qt::EditRole).toString(),
                        data(index(row, ProductsTreeModel::DescriptionColumn, parent), Qt::EditRole).toString());
        }
    };
    const QModelIndex category = categoryIndex(type);
    if (category.isValid()) {
        // Children are read through column 0, as in the loop over all categories below.
        addChildren(category.sibling(category.row(), 0));
    } else {
        for (int top = 0; top < rowCount(); ++top)
            addChildren(index(top, 0));
    }
    return list;
}
