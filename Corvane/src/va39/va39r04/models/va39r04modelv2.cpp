/*
 * Answers addresses and loads level tables for the second revision. Each override passes this to a
 * static, which takes any VA39-001 model. Rows from 98 up get their address here, or an empty one
 * if none is listed; lower rows go to Va39001Modelv2.
 */
#include "va39r04modelv2.h"

#include "va39001modelv2.h"

Va39R04Modelv2::Va39R04Modelv2(QObject *parent)
    : Va39R04Model(parent)
{
    setObjectName(QStringLiteral("Va39r04Modelv2"));
}

QString Va39R04Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va39R04Modelv2::modelVersion() const
{
    return 2;
}

void Va39R04Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va39R04Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    // The VA39-001 answer for a row past its table would be the first revision's.
    if (row >= ModeOfOperationRow) {
        const char *address = secondRevisionAddress(row);
        return address ? QString::fromLatin1(address) : QString();
    }
    return Va39001Modelv2::_memoryDotAddress(model, row);
}

void Va39R04Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    // Runs first because readIcsLevels binds its headset views to these tables.
    Va39001Modelv2::_readModelData(model, initial);
    readIcsLevels(model, LevelTableFileV2, initial);
}
