/*
 * Moves the VA38-002 model to its second-revision addresses: _changedAddress answers first with
 * its second column, and a null answer passes the row to Va38044Modelv2's static, which also does
 * the reading of the model data.
 */
#include "va38002modelv2.h"

#include "va38044modelv2.h"

Va38002Modelv2::Va38002Modelv2(QObject *parent)
    : Va38002Model(parent)
{
    setObjectName(QStringLiteral("Va38002Modelv2"));
}

QString Va38002Modelv2::memoryDotAddress(const int &row) const
{
    return _memoryDotAddress(this, row);
}

int Va38002Modelv2::modelVersion() const
{
    return 2;
}

void Va38002Modelv2::readModelData(const bool &initial)
{
    _readModelData(this, initial);
}

QString Va38002Modelv2::_memoryDotAddress(const Va38001Model *model, const int &row)
{
    const QString changed = _changedAddress(row, true);
    return changed.isNull() ? Va38044Modelv2::_memoryDotAddress(model, row) : changed;
}

void Va38002Modelv2::_readModelData(Va38001Model *model, const bool &initial)
{
    Va38044Modelv2::_readModelData(model, initial);
}
