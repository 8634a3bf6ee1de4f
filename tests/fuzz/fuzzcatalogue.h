#pragma once

#include "builtproductclasses.h"
#include "productstreemodel.h"
#include "vclassfactory.h"

#ifndef Q_MOC_RUN
#include <QList>
#endif

namespace FuzzCatalogue {

// The class ids of every built product class, in catalogue order: the products tree registers
// the catalogue's classes as at the program's start, and stays for the process.
inline QList<int> builtProductClassIds()
{
    static auto *tree = new ProductsTreeModel;
    tree->refresh();
    QList<int> ids;
    for (const QString &className : CorvaneTest::builtProductClasses())
        ids << VClassFactory::classId(className);
    return ids;
}

} // namespace FuzzCatalogue
