/*
 * Descends from Va39070Model, so the second-revision memory places are borrowed through
 * Va39N11Modelv2's static functions.
 */
#include "va39070modelv2.h"

#include "va39n11modelv2.h"

namespace {

const int Va39070SecondRevision = 2;

} // namespace

Va39070Modelv2::Va39070Modelv2(QObject *parent)
    : Va39070Model(parent)
{
    setObjectName(QStringLiteral("Va39070Modelv2"));
}

QString Va39070Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va39070Modelv2::modelVersion() const
{
    return Va39070SecondRevision;
}

void Va39070Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va39070Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    return Va39N11Modelv2::_memoryDotAddress(model, row);
}

void Va39070Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    // The base tables must be read first: the variant's file is then laid over them, and a group
    // it lacks keeps its base table.
    Va39N11Modelv2::_readModelData(model, initial);
    _readVariantLevelTables(model, QString::fromLatin1(Va39070LevelTableFileV2), initial);
}
