#include "va12001remotecontrol.h"

#include "cvnmodel.h"
#include "va12001model.h"

namespace {

// The virtual panel's rows and the engine's values they carry, in the order the values go into
// the model; the XMIT/ICS switch's row stands for its two lines.
const struct
{
    int firstRow;
    int lastRow;
    int firstValue;
    // Knobs keep the low eight bits of a value read from the unit.
    bool knob;
} Va12001RcRows[] = {
    {67, 67, Vrx2001AbstractRemoteControl::MasterVolume, true},
    {68, 68, Vrx2001AbstractRemoteControl::VoxVolume, true},
    {66, 66, Vrx2001AbstractRemoteControl::IcsVolume, true},
    {69, 69, Vrx2001AbstractRemoteControl::TxSelector, false},
    {36, 50, Vrx2001AbstractRemoteControl::Com1Switch, false},
    {Va12001RemoteControl::XmitIcsSwitchRow, Va12001RemoteControl::XmitIcsSwitchRow,
     Vrx2001AbstractRemoteControl::XmitLine, false},
    {52, 65, Vrx2001AbstractRemoteControl::Com1Volume, true},
};

QVariant va12001RcRow(const CvnModel *model, const int &row)
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

} // namespace

Va12001RemoteControl::Va12001RemoteControl(CvnModel *model, QObject *parent)
    : Vrx2001RemoteControlv2(model, parent)
{
}

Va12001RemoteControl::~Va12001RemoteControl() = default;

int Va12001RemoteControl::rowValue(const int &row)
{
    for (const auto &rows : Va12001RcRows) {
        if (row >= rows.firstRow && row <= rows.lastRow)
            return rows.firstValue + row - rows.firstRow;
    }
    return -1;
}

void Va12001RemoteControl::updateRowInDevice(const int &row)
{
    loadModelData();
    // A row without a value is -1, which writes nothing.
    updateDeviceValue(Values(rowValue(row)));
}

void Va12001RemoteControl::getModelData()
{
    deviceValues.clear();
    for (const auto &rows : Va12001RcRows) {
        if (rows.firstRow == XmitIcsSwitchRow)
            continue;
        for (int row = rows.firstRow; row <= rows.lastRow; ++row)
            deviceValues.insert(rows.firstValue + row - rows.firstRow, va12001RcRow(model, row));
    }
    // Each line of the XMIT/ICS switch is low at its own position, both high in the centre; any
    // other number leaves both out, so both are written low.
    switch (va12001RcRow(model, XmitIcsSwitchRow).toInt()) {
    case 0:
        deviceValues.insert(XmitLine, 0);
        deviceValues.insert(IcsLine, 1);
        break;
    case 1:
        deviceValues.insert(XmitLine, 1);
        deviceValues.insert(IcsLine, 0);
        break;
    case 2:
        deviceValues.insert(XmitLine, 1);
        deviceValues.insert(IcsLine, 1);
        break;
    default:
        break;
    }
}

void Va12001RemoteControl::setModelData()
{
    // Through setData, so that the change rules run row by row.
    const auto set = [this](const int &row, const int &value) {
        model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    };
    const auto value = [this](const int &number) { return deviceValues[number].toInt(); };
    for (const auto &rows : Va12001RcRows) {
        if (rows.firstRow == XmitIcsSwitchRow) {
            // A low ICS line decides first.
            if (value(IcsLine) == 0)
                set(XmitIcsSwitchRow, 1);
            else
                set(XmitIcsSwitchRow, value(XmitLine) == 0 ? 0 : 2);
            continue;
        }
        for (int row = rows.firstRow; row <= rows.lastRow; ++row) {
            const int number = value(rows.firstValue + row - rows.firstRow);
            set(row, rows.knob ? number & 0xFF : number);
        }
    }
}

bool Va12001RemoteControl::watchDogEnabled() const
{
    // J3 pin 5 as the reset output.
    return va12001RcRow(model, Va12001Model::J3Pin5Row).toInt() == 0;
}
