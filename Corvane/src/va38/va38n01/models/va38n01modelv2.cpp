/*
 * Reports version 2 and passes itself to Va38001Modelv2's statics for addresses and loading. Its
 * base is Va38N01Model, so without these overrides it would keep the first revision's behaviour
 * under a second-revision version number.
 */
#include "va38n01modelv2.h"

#include "va38001modelv2.h"

Va38N01Modelv2::Va38N01Modelv2(QObject *parent)
    : Va38N01Model(parent)
{
    setObjectName(QStringLiteral("Va38N01Modelv2"));
}

QString Va38N01Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va38N01Modelv2::modelVersion() const
{
    return 2;
}

void Va38N01Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va38N01Modelv2::_memoryDotAddress(const Va38001Model *model, const int &row)
{
    return Va38001Modelv2::_memoryDotAddress(model, row);
}

void Va38N01Modelv2::_readModelData(Va38001Model *model, const bool &initial)
{
    Va38001Modelv2::_readModelData(model, initial);
}
