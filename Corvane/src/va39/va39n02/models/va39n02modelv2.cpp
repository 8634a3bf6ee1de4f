/*
 * Reports revision 2 and routes both memory overrides through public statics, which forward to
 * Va39002Modelv2.
 */
#include "va39n02modelv2.h"

#include "va39002modelv2.h"

namespace {

const int Va39N02SecondRevision = 2;

} // namespace

Va39N02Modelv2::Va39N02Modelv2(QObject *parent)
    : Va39N02Model(parent)
{
    setObjectName(QStringLiteral("Va39N02Modelv2"));
}

QString Va39N02Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va39N02Modelv2::modelVersion() const
{
    return Va39N02SecondRevision;
}

void Va39N02Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

// The model is a parameter, so a class that does not derive from this one can pass itself in,
// provided it is a Va39001Model.
QString Va39N02Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    return Va39002Modelv2::_memoryDotAddress(model, row);
}

void Va39N02Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    Va39002Modelv2::_readModelData(model, initial);
}
