/*
 * Lends the VRX2-004 model the second version's behaviour through Vrx2001Modelv2's static
 * functions, because its base class is the first version's model.
 */
#include "vrx2004modelv2.h"

#include "vrx2001modelv2.h"

Vrx2004Modelv2::Vrx2004Modelv2(QObject *parent)
    : Vrx2004Model(parent)
{
    setObjectName(QStringLiteral("Vrx2004Modelv2"));
}

QString Vrx2004Modelv2::memoryDotAddress(const int &row) const
{
    return Vrx2001Modelv2::_memoryDotAddress(this, row);
}

int Vrx2004Modelv2::modelVersion() const
{
    return 2;
}

void Vrx2004Modelv2::readModelData(const bool &initial)
{
    Vrx2001Modelv2::_readModelData(this, initial);
}

// The model comes in as an argument, so callers outside this class hierarchy can use the same
// addresses.
QString Vrx2004Modelv2::_memoryDotAddress(const Vrx2001Model *model, const int &row)
{
    return Vrx2001Modelv2::_memoryDotAddress(model, row);
}

void Vrx2004Modelv2::_readModelData(Vrx2001Model *model, const bool &initial)
{
    Vrx2001Modelv2::_readModelData(model, initial);
}
