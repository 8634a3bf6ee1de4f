/*
 * Reports revision 2 and passes address lookup and model data loading to static helpers of
 * Va39001Modelv2. They take this object as an argument because the class derives from Va39N01Model
 * instead.
 */
#include "va39n01modelv2.h"

#include "va39001modelv2.h"

namespace {

const int Va39N01SecondRevision = 2;

} // namespace

Va39N01Modelv2::Va39N01Modelv2(QObject *parent)
    : Va39N01Model(parent)
{
    setObjectName(QStringLiteral("Va39N01Modelv2"));
}

QString Va39N01Modelv2::memoryDotAddress(const int &row) const
{
    return Va39001Modelv2::_memoryDotAddress(this, row);
}

int Va39N01Modelv2::modelVersion() const
{
    return Va39N01SecondRevision;
}

void Va39N01Modelv2::readModelData(const bool &initial)
{
    Va39001Modelv2::_readModelData(this, initial);
}
