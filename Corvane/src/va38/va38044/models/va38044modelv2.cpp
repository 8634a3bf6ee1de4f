/*
 * Gives six level rows of the second board revision their own potentiometer addresses and takes
 * the other addresses and the reading from the VA38-001's second-revision model. The virtual
 * methods pass this to the statics. The address static looks in the table here first, then chains
 * to Va38001Modelv2.
 */
#include "va38044modelv2.h"

#include "va38001modelv2.h"

namespace {

struct Va38044MovedLevel
{
    int row;
    const char *address;
};

// The rotated COM3 to COM5 levels on the second revision's potentiometers.
const Va38044MovedLevel va38044AddressesV2[] = {
    {41, "D:0.52.00"}, {42, "D:0.54.01"}, {43, "D:0.52.01"},
    {60, "D:1.52.02"}, {61, "D:1.54.01"}, {62, "D:1.52.01"},
};

} // namespace

Va38044Modelv2::Va38044Modelv2(QObject *parent)
    : Va38044Model(parent)
{
    setObjectName(QStringLiteral("Va38044Modelv2"));
}

QString Va38044Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va38044Modelv2::modelVersion() const
{
    return 2;
}

void Va38044Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va38044Modelv2::_memoryDotAddress(const Va38001Model *model, const int &row)
{
    // Row 41 ends here with D:0.52.00; row 44 is not in the table and falls through to the chained
    // call.
    for (const Va38044MovedLevel &moved : va38044AddressesV2) {
        if (moved.row == row)
            return QString::fromLatin1(moved.address);
    }
    return Va38001Modelv2::_memoryDotAddress(model, row);
}

void Va38044Modelv2::_readModelData(Va38001Model *model, const bool &initial)
{
    Va38001Modelv2::_readModelData(model, initial);
}
