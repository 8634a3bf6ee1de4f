#include "va39r03modelv2.h"

#include "va39001modelv2.h"

Va39R03Modelv2::Va39R03Modelv2(QObject *parent)
    : Va39R03Model(parent)
{
    setObjectName(QStringLiteral("Va39r03Modelv2"));
}

QString Va39R03Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va39R03Modelv2::modelVersion() const
{
    return 2;
}

void Va39R03Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va39R03Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    // The VA39-001 answer for a row it does not move is its first-revision place, also for the
    // rows this model adds: theirs come first.
    if (const char *address = secondRevisionAddress(row))
        return QString::fromLatin1(address);
    return Va39001Modelv2::_memoryDotAddress(model, row);
}

void Va39R03Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    Va39001Modelv2::_readModelData(model, initial);
    readIcsOutToMicLevels(model, LevelTableFileV2, initial);
}
