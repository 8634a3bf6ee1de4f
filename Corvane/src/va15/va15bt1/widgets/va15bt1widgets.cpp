/*
 * Creates three Bluetooth controls on top of the base class's, each tied to its own model row: a
 * label, a slider with a default and a check box.
 */
#include "va15bt1widgets.h"

#include "va15bt1model.h"

Va15BT1Widgets::Va15BT1Widgets(CvnModel *model, QObject *parent)
    : Va15001Widgets(model, parent)
{
    createRadioLabel(Va15BT1Model::RadioBluetoothProfileRow, QStringLiteral("va15001radioBlueToothProfileWidget"));
    createSliderWithDefault(Va15BT1Model::BtVolumeRow, QStringLiteral("va15BT1bluetoothVolumeSlider"));
    createWidget(CheckBoxWidget, Va15BT1Model::BtShowConsoleRow, QStringLiteral("Va15BT1showConsoleButton"), nullptr);
}

Va15BT1Widgets::~Va15BT1Widgets() = default;
