/*
 * Sends the address and level-table overrides to static helpers that take the model as an
 * argument, with this product's rows asked before the VA39-001's.
 */
#include "va39002modelv2.h"

#include "va39001modelv2.h"

Va39002Modelv2::Va39002Modelv2(QObject *parent)
    : Va39002Model(parent)
{
    setObjectName(QStringLiteral("Va39002Modelv2"));
}

QString Va39002Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va39002Modelv2::modelVersion() const
{
    return 2;
}

void Va39002Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va39002Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    // Asked first: the VA39-001 chain answers unmoved rows with its first-revision places.
    if (const char *address = secondRevisionAddress(row))
        return QString::fromLatin1(address);
    // Reached on a null pointer alone: an empty text is not null, so a dropped row ends above with
    // an empty address.
    return Va39001Modelv2::_memoryDotAddress(model, row);
}

void Va39002Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    Va39001Modelv2::_readModelData(model, initial);
}
