#pragma once

// What the QtTest classes over every built product class share: their data rows and the program
// they run in.

#include "builtproductclasses.h"
#include "cvnoptions.h"
#include "productstreemodel.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testparts.h"

#ifndef Q_MOC_RUN
#include <QtTest>
#endif

namespace CorvaneTest {

// A data row for each built product class, under the column "className": those of this run's
// part where the test runs in parts (testparts.h).
inline void addBuiltProductClassRows()
{
    QTest::addColumn<QString>("className");
    for (const QString &className : testPartOf(builtProductClasses()))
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
