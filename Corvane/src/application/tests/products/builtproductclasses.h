#pragma once

// The classes of the catalogue that configure a product (every class but the stand-ins), each
// once, in catalogue order: what a test over every built product runs through, so that a new
// plug-in is covered without a line of its own. A class the factory does not know is kept, so
// that the test creating it fails.

#include "cvnoptions.h"
#include "productcatalogue.h"
#include "productstreemodel.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "standinproduct.h"
#include "vclassfactory.h"

#include <QMetaType>
#include <QStringList>
#include <QtTest>

namespace CorvaneTest {

inline QStringList builtProductClasses()
{
    QStringList classes;
    for (const ProductCatalogueEntry &entry : ProductCatalogue::entries()) {
        const QString className = QString::fromLatin1(entry.className);
        const QMetaObject *meta = QMetaType::metaObjectForType(VClassFactory::classId(className));
        if (classes.contains(className) || (meta && meta->inherits(&StandInProduct::staticMetaObject)))
            continue;
        classes << className;
    }
    return classes;
}

// A data row for each of them, under the column "className".
inline void addBuiltProductClassRows()
{
    QTest::addColumn<QString>("className");
    for (const QString &className : builtProductClasses())
        QTest::newRow(qPrintable(className)) << className;
}

// The program as a test over every product's data finds it: every product's files installed,
// options that show no boxes, the radios read, the plug-ins loaded through the products tree
// (their classes come with them). False when a file is missing. The options and the tree belong
// to owner; the test clears g_cvnOptions when it ends.
inline bool setUpEveryProductProgram(QObject *owner)
{
    if (!StagedFiles::installEveryProductsData())
        return false;
    auto *options = new CvnOptions(QStringList(), owner);
    options->setShowMessages(false);
    g_cvnOptions = options;
    RtsFile::instance()->openFiles();
    auto *tree = new ProductsTreeModel(owner);
    tree->refresh();
    return true;
}

} // namespace CorvaneTest
