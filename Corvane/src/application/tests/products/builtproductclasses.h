#pragma once

// The classes of the catalogue that configure a product (every class but the stand-ins), each
// once, in catalogue order: what a test over every built product runs through, so that a new
// plug-in is covered without a line of its own. A class the factory does not know is kept, so
// that the test creating it fails.

#include "productcatalogue.h"
#include "standinproduct.h"
#include "vclassfactory.h"

#ifndef Q_MOC_RUN
#include <QMetaType>
#include <QStringList>
#endif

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

} // namespace CorvaneTest
