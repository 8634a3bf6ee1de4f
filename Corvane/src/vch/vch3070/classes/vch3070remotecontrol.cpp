/*
 * Carries rows 38 to 45 between the model and the device values, which are keyed by code. A row
 * may own several codes: writing fills them all, reading takes the first.
 */
#include "vch3070remotecontrol.h"

#include "vch3070model.h"

#include <QList>

namespace {

// The codes of each knob row from 38 on; the first one is the one read back.
const QList<QList<int>> Vch3070RcKnobCodes = {{18}, {19}, {20}, {21}, {22}, {23}, {24, 25}, {26, 27, 28}};

const QList<int> &vch3070RcCodes(const int &row)
{
    // Row 38 gives index 0 and row 45 index 7; callers pass knob rows only.
    return Vch3070RcKnobCodes.at(row - Vch3070Model::FirstRxVolumeRow);
}

} // namespace

void Vch3070RemoteControl::getModelData()
{
    Vch3001RemoteControl::getModelData();
    for (int row = Vch3070Model::FirstRxVolumeRow; row <= Vch3070Model::LastRxVolumeRow; ++row) {
        const QVariant value = rowData(row);
        for (const int code : vch3070RcCodes(row))
            deviceValues.insert(code, value);
    }
}

void Vch3070RemoteControl::setModelData()
{
    Vch3001RemoteControl::setModelData();
    for (int row = Vch3070Model::FirstRxVolumeRow; row <= Vch3070Model::LastRxVolumeRow; ++row)
        setRow(row, deviceValue(vch3070RcCodes(row).constFirst()) & 0xFF);
}

void Vch3070RemoteControl::updateRowInDevice(const int &row)
{
    if (!Vch3070Model::isRxVolumeRow(row)) {
        Vch3001RemoteControl::updateRowInDevice(row);
        return;
    }
    // Loaded before the updates, which name a code but carry no value. Row 44 then sends codes 24
    // and 25.
    loadModelData();
    for (const int code : vch3070RcCodes(row))
        updateDeviceValue(Values(code));
}
