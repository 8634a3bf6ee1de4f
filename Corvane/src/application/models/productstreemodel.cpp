/*
 * Keeps the products tree at three levels, categories, products and sections, and creates the
 * product objects on demand. setupModelData builds the first two levels within one reset;
 * product() makes an object at its first request, and createProduct then adds the section rows
 * under its product row. The class id ties these together: it is the key of m_products and the
 * item id of both product and section rows. A change of connection arrives by the product's
 * signal, is stored on the product row and read from there for its sections.
 */
#include "productstreemodel.h"

#include "ctreeitem.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "logger.h"
#include "sectionpanel.h"

#include <QColor>
#include <QFont>
#include <QIcon>

namespace {

// On the 0 to 99 weight scale of Qt 5, where QFont::Bold is 75.
constexpr int BoldWeight = 75;
constexpr qreal CategoryFontScale = 1.35;

// Indexed by the ProductTypes value, so the texts must stand in the order of the enumerators; a
// new category needs its text at the matching position.
const char *const categoryTexts[] = {
    "Alert Generators",         "Audio Controllers",        "Audio Summing Amplifiers",
    "Dual Audio Controllers",   "Intercom Accessories",     "Remote Audio Controllers",
    "Universal Radio Adapters", "Wireless Intercoms",
};

} // namespace

ProductsTreeModel::ProductsTreeModel(QObject *parent)
    : TreeModel(parent)
{
    // The order of these titles is the column order; the value lists in setupModelData,
    // appendProductRow and createProduct follow it position by position.
    m_rootItem = new CTreeItem({QStringLiteral("Products"), QStringLiteral("Description"),
                                QStringLiteral("Row Type"), QStringLiteral("Connected"),
                                QStringLiteral("Product Name"), QStringLiteral("objName"),
                                QStringLiteral("IconName"), QStringLiteral("ItemId")});
}

ProductsTreeModel::~ProductsTreeModel()
{
    // QMap iterates in ascending class id.
    for (CvnProduct *product : qAsConst(m_products))
        CvnProduct::destroyProduct(product);
    m_products.clear();
}

QStringList ProductsTreeModel::productTypeNames()
{
    QStringList names;
    for (const char *text : categoryTexts)
        names << QString::fromLatin1(text);
    return names;
}

QString ProductsTreeModel::productTypeName(const ProductTypes &type)
{
    if (type < AlertGenerators || type > WirelessIntercoms)
        return QStringLiteral("Unkown");
    return QString::fromLatin1(categoryTexts[type]);
}

void ProductsTreeModel::setupModelData(CTreeItem *)
{
    // One reset covers categories and products, so views reload once. The categories go in first
    // because appendProductRow searches for them and falls back to the root item.
    beginResetModel();
    for (int type = AlertGenerators; type <= WirelessIntercoms; ++type) {
        auto *item = new CTreeItem({productTypeName(ProductTypes(type)), QString(), int(CategoryRow), false,
                                    QString(), QString(), QIcon(), type, 0},
                                   m_rootItem);
        m_rootItem->insertChild(type, item);
    }
    registerProducts();
    endResetModel();
}

// Announces no insertion to the views, so it has to run within a reset such as the one in
// setupModelData.
void ProductsTreeModel::appendProductRow(const QString &modelCode, const QString &description,
                                         const ProductTypes &type, const int &hardwareVersion,
                                         const QString &className, const int &classId)
{
    LOG_TRACE() << qPrintable(QStringLiteral("%1 registered class:%2 classId:%3.").arg(modelCode, className).arg(classId));
    const QModelIndex category = categoryIndex(type);
    CTreeItem *parent = category.isValid() ? getItem(category) : m_rootItem;
    parent->appendChild(new CTreeItem({modelCode, description, int(ProductRow), false, modelCode, className,
                                       QIcon(), classId, hardwareVersion},
                                      parent));
}

QVariant ProductsTreeModel::value(const QModelIndex &index, const int &column, const int &role) const
{
    return data(index.sibling(index.row(), column), role);
}

QVariant ProductsTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return TreeModel::data(index, role);
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == ProductsColumn) {
            // The default role of value() must not be DisplayRole, or this call would come back
            // here without end.
            QString text = value(index, ProductsColumn).toString();
            const QString description = value(index, DescriptionColumn, Qt::DisplayRole).toString();
            if (!description.isEmpty())
                text += QStringLiteral(" (") + description + QLatin1Char(')');
            // A version 1 product "VA13-001" reads "VA13-001 (Intercom Bus Selector)[1]"; a
            // category, with no description, shows its bare name.
            if (rowType(index) == ProductRow)
                text += QLatin1Char('[') + QString::number(value(index, HardwareVersionColumn).toInt()) + QLatin1Char(']');
            return text;
        }
        if (column == ConnectedColumn)
            return value(index, ConnectedColumn).toBool();
        return TreeModel::data(index, role);
    case Qt::DecorationRole:
        if (column == ProductsColumn)
            return value(index, IconNameColumn, Qt::DisplayRole);
        return QVariant();
    case Qt::EditRole:
        // A section row carries its product's class id as item id, which leads to the product row;
        // the flag stored when the section was created is passed over.
        if (column == ConnectedColumn && rowType(index) == SectionRow) {
            // A section shows its product's flag, which is kept on the product row only.
            const QModelIndex productRow = productIndex(itemId(index));
            return productRow.isValid() && value(productRow, ConnectedColumn).toBool();
        }
        return TreeModel::data(index, role);
    case Qt::ToolTipRole:
        return value(index, ProductsColumn, Qt::DisplayRole);
    case Qt::FontRole: {
        QFont font;
        if (rowType(index) == CategoryRow) {
            font.setWeight(BoldWeight);
            font.setPointSizeF(font.pointSizeF() * CategoryFontScale);
        } else if (value(index, ConnectedColumn).toBool()) {
            font.setWeight(BoldWeight);
        }
        return font;
    }
    case Qt::BackgroundRole:
        if (value(index, ConnectedColumn).toBool())
            return QColor(QStringLiteral("beige"));
        return QVariant();
    default:
        return TreeModel::data(index, role);
    }
}

Qt::ItemFlags ProductsTreeModel::flags(const QModelIndex &index) const
{
    return TreeModel::flags(index);
}

QModelIndex ProductsTreeModel::categoryIndex(const ProductTypes &type) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex candidate = index(row, ItemIdColumn);
        if (data(candidate, Qt::EditRole).toInt() == type)
            return candidate;
    }
    return QModelIndex();
}

int ProductsTreeModel::rowType(const QModelIndex &index) const
{
    return value(index, RowTypeColumn).toInt();
}

int ProductsTreeModel::itemId(const QModelIndex &index) const
{
    return value(index, ItemIdColumn).toInt();
}

// Looks only at the second level, where products hang under categories. Section rows repeat the
// class id one level deeper and are not visited.
QModelIndex ProductsTreeModel::productIndex(const int &classId) const
{
    for (int top = 0; top < rowCount(); ++top) {
        const QModelIndex parent = index(top, 0);
        for (int row = 0; row < rowCount(parent); ++row) {
            const QModelIndex candidate = index(row, 0, parent);
            if (rowType(candidate) == ProductRow && itemId(candidate) == classId)
                return candidate;
        }
    }
    return QModelIndex();
}

QModelIndex ProductsTreeModel::productIndex(const CvnProduct *product) const
{
    if (!product)
        return QModelIndex();
    // The meta object names the actual subclass even through a base pointer, provided that
    // subclass declares Q_OBJECT.
    return productIndex(VClassFactory::classId(QString::fromLatin1(product->metaObject()->className())));
}

CvnProduct *ProductsTreeModel::product(const int &classId)
{
    if (CvnProduct *known = m_products.value(classId, nullptr))
        return known;
    // A failed creation is not remembered, so the next request tries again.
    return createProduct(classId);
}

CvnProduct *ProductsTreeModel::createProduct(const int &classId)
{
    CvnProduct *product = CvnProduct::createProduct(classId);
    if (!product)
        return nullptr;
    // Stored before any signal goes out, so a slot that asks product() for this id gets this
    // object and not a second one.
    m_products.insert(classId, product);

    const QModelIndex productRow = productIndex(classId);
    // A class id without a row still gets its object; only the section rows have nowhere to go.
    if (productRow.isValid()) {
        CTreeItem *item = getItem(productRow);
        const QStringList titles = product->sections();
        if (!titles.isEmpty()) {
            const QString productModel = product->model ? product->model->productModel() : QString();
            const int modelVersion = product->model ? product->model->modelVersion() : 0;
            // The last row is inclusive: three titles announce rows 0 to 2. An empty list would
            // announce 0 to -1, hence the check above.
            beginInsertRows(productRow, 0, titles.size() - 1);
            for (int i = 0; i < titles.size(); ++i) {
                SectionPanel *panel = product->sectionWidget(i);
                item->appendChild(new CTreeItem({titles.at(i), QString(), int(SectionRow), product->connected,
                                                 productModel, panel ? panel->objectName() : QString(),
                                                 product->sectionIcon(i), classId, modelVersion},
                                                item));
            }
            endInsertRows();
        }
    }

    connect(product, &CvnProduct::connectStatusChanged, this, &ProductsTreeModel::onConnectStatusChanged);
    // Comes last, so receivers find the section rows in place.
    emit productCreated(product);
    return product;
}

CvnProduct *ProductsTreeModel::connectedProduct() const
{
    // With several connected products, the one with the lowest class id wins.
    for (CvnProduct *product : m_products) {
        if (product->connected)
            return product;
    }
    return nullptr;
}

QList<CvnProduct *> ProductsTreeModel::products() const
{
    return m_products.values();
}

void ProductsTreeModel::onConnectStatusChanged(const CvnProduct *product)
{
    LOG_DEBUG() << "ProductsTreeModel::onConnectStatusChanged " << product;
    if (!product)
        return;
    const QModelIndex productRow = productIndex(product);
    if (!setData(productRow.sibling(productRow.row(), ConnectedColumn), product->connected, Qt::EditRole))
        return;
    const int lastColumn = ItemIdColumn;
    // The whole row is announced because font and background depend on the flag in every column.
    emit dataChanged(productRow, productRow.sibling(productRow.row(), lastColumn));
    const int sections = rowCount(productRow);
    // Sections take their flag from the product row, so their own rows must be announced too.
    if (sections > 0)
        emit dataChanged(index(0, 0, productRow), index(sections - 1, lastColumn, productRow));
}
