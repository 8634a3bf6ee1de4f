#include "va39043modelv2.h"

#include "va39001modelv2.h"

namespace {

// The VA39-001 second revision exchanges the wipers of these two receive levels; the VA39-043
// keeps them where its first revision has them.
const struct
{
    int row;
    const char *address;
} Va39043SecondRevisionRows[] = {
    {40, "D:0.56.03"},
    {43, "D:0.56.02"},
};

} // namespace

Va39043Modelv2::Va39043Modelv2(QObject *parent)
    : Va39043Model(parent)
{
    setObjectName(QStringLiteral("Va39043Modelv2"));
}

QString Va39043Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va39043Modelv2::modelVersion() const
{
    return 2;
}

void Va39043Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va39043Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    for (const auto &moved : Va39043SecondRevisionRows) {
        if (moved.row == row)
            return QString::fromLatin1(moved.address);
    }
    return Va39001Modelv2::_memoryDotAddress(model, row);
}

void Va39043Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    Va39001Modelv2::_readModelData(model, initial);
}
