#include "vrx2001remotecontrol.h"

#include "cvnmodel.h"
#include "vrx2001model.h"

namespace {

// Switch rows 39 to 54 on values 4 to 19, knob rows 71 to 84 on values 21 to 34.
constexpr int Vrx2001RcSwitchRowOffset =
    Vrx2001RemoteControl::FirstToggleSwitchRow - Vrx2001AbstractRemoteControl::Com1Switch;
constexpr int Vrx2001RcKnobRowOffset =
    Vrx2001RemoteControl::FirstRxVolumeKnobRow - Vrx2001AbstractRemoteControl::Com1Volume;

QVariant vrx2001RcRow(const CvnModel *model, const int &row)
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

} // namespace

Vrx2001RemoteControl::Vrx2001RemoteControl(CvnModel *model, QObject *parent)
    : Vrx2001AbstractRemoteControl(model, parent, WriteAllOnOpen)
{
}

Vrx2001RemoteControl::~Vrx2001RemoteControl() = default;

int Vrx2001RemoteControl::rowValue(const int &row)
{
    switch (row) {
    case IcsVolumeKnobRow:
        return IcsVolume;
    case MasterVolumeKnobRow:
        return MasterVolume;
    case VoxVolumeKnobRow:
        return VoxVolume;
    case TxRotaryKnobRow:
        return TxSelector;
    default:
        break;
    }
    if (row >= FirstToggleSwitchRow && row <= XmitIcsSwitchRow)
        return row - Vrx2001RcSwitchRowOffset;
    if (row >= FirstRxVolumeKnobRow && row <= LastRxVolumeKnobRow)
        return row - Vrx2001RcKnobRowOffset;
    return -1;
}

void Vrx2001RemoteControl::_getModelData(const CvnModel *model, QMap<int, QVariant> &values)
{
    values.clear();
    for (const int row : {MasterVolumeKnobRow, VoxVolumeKnobRow, IcsVolumeKnobRow, TxRotaryKnobRow})
        values.insert(rowValue(row), vrx2001RcRow(model, row));
    for (int row = FirstToggleSwitchRow; row <= EmerNormSwitchRow; ++row)
        values.insert(rowValue(row), vrx2001RcRow(model, row));
    // Each line of the XMIT/ICS switch is low at its own position, both high in the centre; any
    // other number leaves both out, so both are written low.
    switch (vrx2001RcRow(model, XmitIcsSwitchRow).toInt()) {
    case 0:
        values.insert(IcsLine, 1);
        values.insert(XmitLine, 0);
        break;
    case 1:
        values.insert(IcsLine, 0);
        values.insert(XmitLine, 1);
        break;
    case 2:
        values.insert(IcsLine, 1);
        values.insert(XmitLine, 1);
        break;
    default:
        break;
    }
    for (int row = FirstRxVolumeKnobRow; row <= LastRxVolumeKnobRow; ++row)
        values.insert(rowValue(row), vrx2001RcRow(model, row));
}

void Vrx2001RemoteControl::_setModelData(CvnModel *model, const QMap<int, QVariant> &values)
{
    // Through setData, so that the change rules run row by row.
    const auto set = [model](const int &row, const int &value) {
        model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    };
    const auto value = [&values](const int &number) { return values.value(number, 0).toInt(); };
    for (const int row : {MasterVolumeKnobRow, VoxVolumeKnobRow, IcsVolumeKnobRow, TxRotaryKnobRow})
        set(row, value(rowValue(row)));
    for (int row = FirstToggleSwitchRow; row <= EmerNormSwitchRow; ++row)
        set(row, value(rowValue(row)));
    // A low ICS line decides first.
    if (value(IcsLine) == 0)
        set(XmitIcsSwitchRow, 1);
    else
        set(XmitIcsSwitchRow, value(XmitLine) == 0 ? 0 : 2);
    for (int row = FirstRxVolumeKnobRow; row <= LastRxVolumeKnobRow; ++row)
        set(row, value(rowValue(row)));
}

bool Vrx2001RemoteControl::_watchDogEnabled(const CvnModel *model)
{
    // J3 pin 5 as the first user's reset output.
    return vrx2001RcRow(model, Vrx2001Model::J3Pin5Row).toInt() == 0;
}

void Vrx2001RemoteControl::_updateRowInDevice(Vrx2001AbstractRemoteControl *control, const int &row)
{
    control->loadModelData();
    // A row without a value is -1, which writes nothing.
    control->updateDeviceValue(Values(rowValue(row)));
}

void Vrx2001RemoteControl::updateRowInDevice(const int &row)
{
    _updateRowInDevice(this, row);
}

void Vrx2001RemoteControl::setModelData()
{
    _setModelData(model, deviceValues);
}

void Vrx2001RemoteControl::getModelData()
{
    _getModelData(model, deviceValues);
}

bool Vrx2001RemoteControl::watchDogEnabled() const
{
    return _watchDogEnabled(model);
}
