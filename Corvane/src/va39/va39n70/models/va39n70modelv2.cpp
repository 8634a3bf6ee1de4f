/*
 * Applies the second board revision to the VA39-N70 model by handing addresses and table reads to
 * static functions, which build on those of Va39N11Modelv2.
 */
#include "va39n70modelv2.h"

#include "va39n11modelv2.h"

namespace {

const int Va39N70SecondRevision = 2;

} // namespace

Va39N70Modelv2::Va39N70Modelv2(QObject *parent)
    : Va39N70Model(parent)
{
    setObjectName(QStringLiteral("Va39N70Modelv2"));
}

QString Va39N70Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va39N70Modelv2::modelVersion() const
{
    return Va39N70SecondRevision;
}

void Va39N70Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va39N70Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    return Va39N11Modelv2::_memoryDotAddress(model, row);
}

void Va39N70Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    // The variant's file is read last so that its groups win. Va39N70Model::readModelData is
    // bypassed, so the first revision's file is not read here.
    Va39N11Modelv2::_readModelData(model, initial);
    _readVariantLevelTables(model, QString::fromLatin1(VariantLevelTableFileV2), initial);
}
