/*
 * Gives the two alert level rows their second-revision places and leaves the rest to the static
 * functions of the VA39-002's second-revision model, which take the model as an argument because
 * this class does not derive from that one.
 */
#include "va39n22modelv2.h"

#include "va39002modelv2.h"

namespace {

const int Va39N22SecondRevision = 2;
const char *const CallAlertLevelAddressv2 = "D:1.56.03";

} // namespace

Va39N22Modelv2::Va39N22Modelv2(QObject *parent)
    : Va39N22Model(parent)
{
    setObjectName(QStringLiteral("Va39N22Modelv2"));
}

QString Va39N22Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va39N22Modelv2::modelVersion() const
{
    return Va39N22SecondRevision;
}

void Va39N22Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va39N22Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    if (row == FirstAlertLevelRow)
        return QString::fromLatin1(CallAlertLevelAddressv2);
    // An empty address means no place in the unit; without this test the row would get the
    // VA39-002's.
    if (row == FirstAlertLevelRow + 1)
        return QString();
    return Va39002Modelv2::_memoryDotAddress(model, row);
}

void Va39N22Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    Va39002Modelv2::_readModelData(model, initial);
}
