/*
 * Translates between model rows and the engine's value codes. Most rows are shifted by a fixed
 * offset, while the three-position switch takes one row but two codes and is converted separately
 * in each direction. The static functions work on the model and map passed to them, and the
 * overrides apply them to this object's own.
 */
#include "vrx001remotecontrol.h"

#include "cvnmodel.h"
#include "vrx001model.h"

namespace {

// Codes 4 to 15 sit on rows 111 to 122, codes 18 to 28 on rows 124 to 134.
constexpr int Vrx001RcSwitchRowOffset = Vrx001Model::FirstToggleSwitchRow - Vrx001AbstractRemoteControl::FirstToggleSwitch;
constexpr int Vrx001RcRtVolumeRowOffset = Vrx001Model::FirstRtVolumeKnobRow - Vrx001AbstractRemoteControl::FirstRtVolume;
// The three-position switch on codes 16 and 17.
constexpr int Vrx001RcThreeWayRow = Vrx001Model::LastToggleSwitchRow;

// Without a model each row reads as 0, as does a value that is not a number.
int vrx001RcRow(const CvnModel *model, const int &row)
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt() : 0;
}

} // namespace

Vrx001RemoteControl::Vrx001RemoteControl(CvnModel *model, QObject *parent)
    : Vrx001AbstractRemoteControl(model, parent, WriteAllOnOpen)
{
}

// Subtracts the offset of the row's block: row 115 gives 115 - 107 = code 8, and row 130 gives 130
// - 106 = code 24.
int Vrx001RemoteControl::rowValue(const int &row)
{
    switch (row) {
    case Vrx001Model::RxVolumeKnobRow:
        return RxVolume;
    case Vrx001Model::VoxVolumeKnobRow:
        return VoxVolume;
    case Vrx001Model::IcsVolumeKnobRow:
        return IcsVolume;
    case Vrx001Model::TxRotaryKnobRow:
        return TxSelector;
    default:
        break;
    }
    // The three-position switch's row ends as code 16, which writes both its halves.
    if (row >= Vrx001Model::FirstToggleSwitchRow && row <= Vrx001Model::LastToggleSwitchRow)
        return row - Vrx001RcSwitchRowOffset;
    if (row >= Vrx001Model::FirstRtVolumeKnobRow && row <= Vrx001Model::LastRtVolumeKnobRow)
        return row - Vrx001RcRtVolumeRowOffset;
    return -1;
}

void Vrx001RemoteControl::_getModelData(const CvnModel *model, QMap<int, QVariant> &values)
{
    values.clear();
    for (int row = Vrx001Model::RxVolumeKnobRow; row <= Vrx001Model::LastRtVolumeKnobRow; ++row) {
        // Left out because rowValue returns just code 16 for this row, while the map also needs
        // code 17.
        if (row != Vrx001RcThreeWayRow)
            values.insert(rowValue(row), vrx001RcRow(model, row));
    }
    // Positions 0, 1 and 2 become the pairs (0, 1), (1, 0) and (1, 1) for codes 16 and 17. Other
    // values count as position 0, so the two halves are not both 0.
    switch (vrx001RcRow(model, Vrx001RcThreeWayRow)) {
    case 1:
        values.insert(Expander2Switch, 1);
        values.insert(Expander1Switch, 0);
        break;
    case 2:
        values.insert(Expander2Switch, 1);
        values.insert(Expander1Switch, 1);
        break;
    default:
        values.insert(Expander2Switch, 0);
        values.insert(Expander1Switch, 1);
        break;
    }
}

// Codes missing from the map are stored as 0, so a partly filled map would overwrite the remaining
// rows.
void Vrx001RemoteControl::_setModelData(CvnModel *model, const QMap<int, QVariant> &values)
{
    if (!model)
        return;
    const auto set = [model](const int &row, const int &value) {
        model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    };
    const auto value = [&values](const int &code) { return values.value(code, 0).toInt(); };
    for (int row = Vrx001Model::RxVolumeKnobRow; row < Vrx001RcThreeWayRow; ++row)
        set(row, value(rowValue(row)));
    // Code 17 at 0 decides first.
    if (value(Expander1Switch) == 0)
        set(Vrx001RcThreeWayRow, 1);
    else
        set(Vrx001RcThreeWayRow, value(Expander2Switch) == 0 ? 0 : 2);
    for (int row = Vrx001Model::FirstRtVolumeKnobRow; row <= Vrx001Model::LastRtVolumeKnobRow; ++row)
        set(row, value(rowValue(row)));
}

bool Vrx001RemoteControl::_watchDogEnabled(const CvnModel *model)
{
    // The watchdog is on when this row is 0, which is also the answer when there is no model.
    return vrx001RcRow(model, Vrx001Model::J3Pin13Row) == 0;
}

void Vrx001RemoteControl::updateRowInDevice(const int &row)
{
    // The whole map is reloaded for a single row because an expander write rebuilds all its lines,
    // including those of neighbouring switches.
    loadModelData();
    const int value = rowValue(row);
    // Rows outside the mapping give -1 and write nothing. The test has to allow 0, which is the
    // code of the first knob.
    if (value >= 0)
        updateDeviceValue(Values(value));
}

void Vrx001RemoteControl::setModelData()
{
    _setModelData(model, deviceValues);
}

void Vrx001RemoteControl::getModelData()
{
    _getModelData(model, deviceValues);
}

bool Vrx001RemoteControl::watchDogEnabled() const
{
    return _watchDogEnabled(model);
}
