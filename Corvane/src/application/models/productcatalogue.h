#pragma once

#include "productstreemodel.h"

#ifndef Q_MOC_RUN
#include <QVector>
#endif

// One entry of the product catalogue: what the products tree registers for one product class.
struct ProductCatalogueEntry
{
    const char *className;
    const char *modelCode;
    const char *description;
    ProductsTreeModel::ProductTypes type;
    int hardwareVersion;
    // Registers the class through ProductsTreeModel::registerProduct and returns its class id.
    int (*registerWith)(ProductsTreeModel *model, const ProductCatalogueEntry &entry);
};

namespace ProductCatalogue {

// The 106 entries, in catalogue order.
const QVector<ProductCatalogueEntry> &entries();
// The entry of a class name; null when the catalogue has none.
const ProductCatalogueEntry *entry(const QString &className);

} // namespace ProductCatalogue
