#pragma once

// Makes one of the VA39-090 family's products for a row of a test's data table.

#include "va39090.h"

#ifndef Q_MOC_RUN
#include <QMetaType>
#endif

#include <functional>

using IcsProductMaker = std::function<Va39090 *()>;

template <typename Product> IcsProductMaker icsProductMaker()
{
    return [] { return new Product; };
}

Q_DECLARE_METATYPE(IcsProductMaker)
