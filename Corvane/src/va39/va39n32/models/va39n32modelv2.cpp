/*
 * Model of the second board revision: placeOf supplies the addresses of the rows this product
 * moves or drops, and the VA39-002's second revision supplies the remaining addresses and does the
 * reading.
 */
#include "va39n32modelv2.h"

#include "va39002modelv2.h"

Va39N32Modelv2::Va39N32Modelv2(QObject *parent)
    : Va39N32Model(parent)
{
    setObjectName(QStringLiteral("Va39N32Modelv2"));
}

QString Va39N32Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va39N32Modelv2::modelVersion() const
{
    return 2;
}

void Va39N32Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va39N32Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    // A dropped row gives an empty but non-null place, so it stops here.
    if (const char *place = placeOf(row, 2))
        return QString::fromLatin1(place);
    return Va39002Modelv2::_memoryDotAddress(model, row);
}

void Va39N32Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    Va39002Modelv2::_readModelData(model, initial);
}
