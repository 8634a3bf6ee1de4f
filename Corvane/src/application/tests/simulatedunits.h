#pragma once

// What the tests of a product against its simulated unit share: the product the program makes
// for the unit on a port, found as the program finds it (the header the link reads, the products
// list's hardware configuration for its build, the catalogue's class). Header only: the tests
// link the program's classes and the simulator, the test support library does not.

#include "cvncom.h"
#include "cvnproduct.h"
#include "productcatalogue.h"
#include "productdataheader.h"
#include "productsmodel.h"
#include "productstreemodel.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTest>

#include <memory>

namespace SimulatedUnits {

struct ProductDeleter
{
    void operator()(CvnProduct *product) const { CvnProduct::destroyProduct(product); }
};
using ProductPtr = std::unique_ptr<CvnProduct, ProductDeleter>;

// What the header of the unit names: model code, hardware configuration and the catalogue's
// class for them (empty when the catalogue has none, all empty when no header came in time).
struct Identified
{
    QString model;
    int hardware = 0;
    QByteArray className;
};

// Opens the link on port and waits up to waitMs for the unit's header.
inline Identified identify(CvnCom *com, int port, int waitMs)
{
    Identified found;
    QString build;
    // The connection ends with this call: a later header must not reach its locals.
    QObject receiver;
    QObject::connect(com, &CvnCom::connectionOpened, &receiver, [&](const ProductDataHeader &header) {
        found.model = header.model();
        build = header.buildConfiguration();
    });
    com->comOpen(port);
    if (!QTest::qWaitFor([&found] { return !found.model.isEmpty(); }, waitMs))
        return Identified();
    found.hardware = ProductsModel::instance()->hardwareConfiguration(found.model, build);
    // Building the products tree registers the catalogue's classes.
    ProductsTreeModel tree;
    tree.refresh();
    for (const ProductCatalogueEntry &entry : ProductCatalogue::entries()) {
        if (QString::fromUtf8(entry.modelCode) == found.model && entry.hardwareVersion == found.hardware)
            found.className = QByteArray(entry.className);
    }
    return found;
}

} // namespace SimulatedUnits
