#pragma once

// What the tests of a product against its simulated unit share: the product the catalogue
// makes for a header, and the factory's default configuration written into an erased unit.
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "productcatalogue.h"
#include "productinterface.h"
#include "productsmodel.h"
#include "productstreemodel.h"

#include <QSignalSpy>
#include <QString>

#include <memory>

namespace CorvaneTest {

struct ProductDestroyer
{
    void operator()(CvnProduct *product) const { CvnProduct::destroyProduct(product); }
};
using SimulatedProduct = std::unique_ptr<CvnProduct, ProductDestroyer>;

// The catalogue entry of a header's model code and of the hardware configuration its build
// configuration stands for, as the program looks it up; null when there is none.
inline const ProductCatalogueEntry *catalogueEntryFor(const QString &model, const QString &build)
{
    const int version = ProductsModel::instance()->hardwareConfiguration(model, build);
    ProductsTreeModel tree;
    tree.refresh();
    const ProductCatalogueEntry *found = nullptr;
    for (const ProductCatalogueEntry &entry : ProductCatalogue::entries()) {
        if (QString::fromUtf8(entry.modelCode) == model && entry.hardwareVersion == version)
            found = &entry;
    }
    return found;
}

// An erased unit leaves the factory with the default configuration: the bus master set up,
// then the program's defaults written. False when the set-up got no answer in time.
inline bool programFactoryDefaults(CvnCom *com, CvnProduct *product, int waitMs)
{
    const DeviceCommandList setup = product->productInterface->initializeMasterBusController();
    QSignalSpy finished(com, &CvnCom::commandsFinished);
    com->executeDeviceCommands(setup, false);
    const bool answered = finished.wait(waitMs);
    qDeleteAll(setup);
    if (!answered)
        return false;
    product->model->newFile();
    product->writeProduct();
    return true;
}

} // namespace CorvaneTest
