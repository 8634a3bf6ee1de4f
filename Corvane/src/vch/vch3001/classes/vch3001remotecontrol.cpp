/*
 * Translates between the head's knob and switch rows in the model and the numbered value codes of
 * the VRX link. getModelData() fills the shared deviceValues table from the rows, and
 * setModelData() goes the other way, from codes to rows. When a single row changes,
 * updateRowInDevice() loads the model's data and then updates the one code that rowValue() gives
 * for that row. The two directions must stay exact inverses for the multi-position switches, since
 * one position is spread over two or three codes.
 */
#include "vch3001remotecontrol.h"

#include "cvnmodel.h"
#include "vch3001model.h"

namespace {

// The COM switches sit on codes 4 to 9.
constexpr int Vch3001RcComSwitchOffset = Vch3001Model::FirstComToggleRow - Vrx001AbstractRemoteControl::FirstToggleSwitch;
// The NAV switches' codes: 10 and 11, then 12 to 14.
constexpr int Vch3001RcNav12First = 10;
constexpr int Vch3001RcNav12Second = 11;
constexpr int Vch3001RcNav34First = 12;
constexpr int Vch3001RcNav34Second = 13;
constexpr int Vch3001RcNav34Third = 14;

} // namespace

Vch3001RemoteControl::Vch3001RemoteControl(CvnModel *model, QObject *parent)
    : Vrx001AbstractRemoteControl(model, parent, ReadAllOnOpen)
{
}

void Vch3001RemoteControl::close()
{
    Vrx001AbstractRemoteControl::close();
    logInfo(QStringLiteral("VRX Control closed."));
}

bool Vch3001RemoteControl::open()
{
    if (!Vrx001AbstractRemoteControl::open())
        return false;
    logInfo(QStringLiteral("VRX Control open."));
    return true;
}

// Gives one code even for a switch that getModelData() spreads over several; the NAV rows answer
// with the first of theirs.
int Vch3001RemoteControl::rowValue(const int &row)
{
    switch (row) {
    case Vch3001Model::RxVolumeKnobRow:
        return RxVolume;
    case Vch3001Model::IcsVolumeKnobRow:
        return IcsVolume;
    case Vch3001Model::VoxVolumeKnobRow:
        return VoxVolume;
    case Vch3001Model::TxRotaryKnobRow:
        return TxSelector;
    case Vch3001Model::Nav12ToggleRow:
        return Vch3001RcNav12First;
    case Vch3001Model::Nav34ToggleRow:
        return Vch3001RcNav34First;
    case Vch3001Model::EmerToggleRow:
        return Expander0Switch;
    // Code 16 rewrites both expanders of the three-position switch.
    case Vch3001Model::XmitToggleRow:
        return Expander2Switch;
    default:
        break;
    }
    // The COM rows are consecutive, so subtracting the offset is enough: the first gives code 4,
    // the one after it 5.
    if (CvnModel::rowInRange(row, Vch3001Model::FirstComToggleRow, Vch3001Model::LastComToggleRow))
        return row - Vch3001RcComSwitchOffset;
    return -1;
}

// The load comes first so that the update works from the row's new position. A row without a code
// still causes the load, but no device update.
void Vch3001RemoteControl::updateRowInDevice(const int &row)
{
    loadModelData();
    const int value = rowValue(row);
    if (value >= 0)
        updateDeviceValue(Values(value));
}

// Without a model the result is an invalid QVariant, whose toInt() is 0, so the switches below
// then count as being in position 0.
QVariant Vch3001RemoteControl::rowData(const int &row) const
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole) : QVariant();
}

void Vch3001RemoteControl::setRow(const int &row, const int &value)
{
    if (model)
        model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

void Vch3001RemoteControl::getModelData()
{
    // Emptied first, so a NAV switch outside its three positions leaves its codes absent instead
    // of keeping those of an earlier call.
    deviceValues.clear();
    deviceValues.insert(RxVolume, rowData(Vch3001Model::RxVolumeKnobRow));
    deviceValues.insert(VoxVolume, rowData(Vch3001Model::VoxVolumeKnobRow));
    deviceValues.insert(IcsVolume, rowData(Vch3001Model::IcsVolumeKnobRow));
    deviceValues.insert(TxSelector, rowData(Vch3001Model::TxRotaryKnobRow));
    for (int row = Vch3001Model::FirstComToggleRow; row <= Vch3001Model::LastComToggleRow; ++row)
        deviceValues.insert(row - Vch3001RcComSwitchOffset, rowData(row));

    // A position outside 0 to 2 sets no NAV code.
    switch (rowData(Vch3001Model::Nav12ToggleRow).toInt()) {
    case 0:
        deviceValues.insert(Vch3001RcNav12First, 0);
        deviceValues.insert(Vch3001RcNav12Second, 1);
        break;
    case 1:
        deviceValues.insert(Vch3001RcNav12First, 1);
        deviceValues.insert(Vch3001RcNav12Second, 0);
        break;
    case 2:
        deviceValues.insert(Vch3001RcNav12First, 1);
        deviceValues.insert(Vch3001RcNav12Second, 1);
        break;
    default:
        break;
    }
    switch (rowData(Vch3001Model::Nav34ToggleRow).toInt()) {
    case 0:
        deviceValues.insert(Vch3001RcNav34First, 0);
        // The third code equals the second in each position, which is why setModelData() can tell
        // the position from the first two alone.
        deviceValues.insert(Vch3001RcNav34Second, 1);
        deviceValues.insert(Vch3001RcNav34Third, 1);
        break;
    case 1:
        deviceValues.insert(Vch3001RcNav34First, 1);
        deviceValues.insert(Vch3001RcNav34Second, 0);
        deviceValues.insert(Vch3001RcNav34Third, 0);
        break;
    case 2:
        deviceValues.insert(Vch3001RcNav34First, 1);
        deviceValues.insert(Vch3001RcNav34Second, 1);
        deviceValues.insert(Vch3001RcNav34Third, 1);
        break;
    default:
        break;
    }
    deviceValues.insert(Expander0Switch, rowData(Vch3001Model::EmerToggleRow));

    // XMIT: any position other than 1 and 2 counts as 0.
    const int xmit = rowData(Vch3001Model::XmitToggleRow).toInt();
    // Position 0 gives 0 here and 1 on the other expander, position 1 gives 1 and 0, and position
    // 2 gives 1 and 1.
    deviceValues.insert(Expander2Switch, xmit == 1 || xmit == 2 ? 1 : 0);
    deviceValues.insert(Expander1Switch, xmit == 1 ? 0 : 1);

    for (int code = FirstRtVolume; code <= LastRtVolume; ++code)
        deviceValues.insert(code, UnusedLevel);
}

// Reads back only codes that a row feeds; the third NAV code and the unused volumes have no row to
// go to.
void Vch3001RemoteControl::setModelData()
{
    const auto value = [this](const int &code) { return deviceValue(code); };
    setRow(Vch3001Model::RxVolumeKnobRow, value(RxVolume));
    setRow(Vch3001Model::VoxVolumeKnobRow, value(VoxVolume));
    setRow(Vch3001Model::IcsVolumeKnobRow, value(IcsVolume));
    setRow(Vch3001Model::TxRotaryKnobRow, value(TxSelector));
    for (int row = Vch3001Model::FirstComToggleRow; row <= Vch3001Model::LastComToggleRow; ++row)
        setRow(row, value(row - Vch3001RcComSwitchOffset));
    // Undoes the NAV coding of getModelData(): 0 and 1 give position 0, 1 and 0 give 1, 1 and 1
    // give 2. The first code is tested first, so at 0 it settles the position whatever the second
    // holds.
    const auto threeWay = [&value](const int &first, const int &second) {
        return value(first) == 0 ? 0 : (value(second) == 0 ? 1 : 2);
    };
    setRow(Vch3001Model::Nav12ToggleRow, threeWay(Vch3001RcNav12First, Vch3001RcNav12Second));
    setRow(Vch3001Model::Nav34ToggleRow, threeWay(Vch3001RcNav34First, Vch3001RcNav34Second));
    setRow(Vch3001Model::EmerToggleRow, value(Expander0Switch));
    // Code 17 at 0 decides first.
    setRow(Vch3001Model::XmitToggleRow,
           value(Expander1Switch) == 0 ? 1 : (value(Expander2Switch) == 0 ? 0 : 2));
}

bool Vch3001RemoteControl::watchDogEnabled() const
{
    return true;
}
