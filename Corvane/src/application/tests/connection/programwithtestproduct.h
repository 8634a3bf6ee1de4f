#pragma once

#include "application.h"
#include "productstreeproxymodel.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#endif

namespace ConnectionTest {

// The program runs in its program folder, where it finds the products list of the build.
inline bool prepareProgramFolder()
{
    const QString list = VCore::programPath(QStringLiteral("corvanedat/products.dat"));
    QDir().mkpath(QFileInfo(list).absolutePath());
    const QString staged =
        QDir(qEnvironmentVariable("CORVANE_STAGE_DIR")).filePath(QStringLiteral("corvanedat/products.dat"));
    if (!QFile::exists(list) && !QFile::copy(staged, list))
        return false;
    return QDir::setCurrent(VCore::programFolder());
}

// Adds the test product (model code TEST-001, hardware version 1) to the program's products tree
// under Audio Controllers, as the catalogue would list a product of its own.
inline void addTestProduct(Application *app)
{
    app->productsModel->treeModel()->registerProduct<TestProduct>(QString::fromLatin1(TestModel::ProductModel),
                                                                  QStringLiteral("Test Product"),
                                                                  ProductsTreeModel::AudioControllers, 1);
    // The row went in behind the tree's back: the proxy and the view take the tree anew.
    app->productsModel->invalidate();
}

inline QString testModelCode()
{
    return QString::fromLatin1(TestModel::ProductModel);
}

} // namespace ConnectionTest
