/*
 * Overrides the places and level tables for the second revision by passing each call to a static
 * that takes any Va39001Model.
 */
#include "va40002modelv2.h"

#include "va39002modelv2.h"

Va40002Modelv2::Va40002Modelv2(QObject *parent) : Va40002Model(parent)
{
    setObjectName(QStringLiteral("Va40002Modelv2"));
}

QString Va40002Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va40002Modelv2::modelVersion() const
{
    return 2;
}

void Va40002Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va40002Modelv2::_memoryDotAddress(const Va39001Model *model, const int &row)
{
    if (const char *pin = emergencyPinAddress(row))
        return QString::fromLatin1(pin);
    return Va39002Modelv2::_memoryDotAddress(model, row);
}

void Va40002Modelv2::_readModelData(Va39001Model *model, const bool &initial)
{
    Va39002Modelv2::_readModelData(model, initial);
    // Comes after the VA39-002 tables are bound, because it takes rows 41 and 43 out of the table
    // they share.
    bindOwnLevelTables(model, QString::fromLatin1(LevelTableFileV2), initial);
}
