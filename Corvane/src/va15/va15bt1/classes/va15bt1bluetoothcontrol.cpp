#include "va15bt1bluetoothcontrol.h"

#include "va15bt1model.h"

Va15BT1BlueToothControl::Va15BT1BlueToothControl(Va15BT1Model *model, QObject *parent)
    : WT32BlueToothControl(model, parent)
{
}

const Va15BT1Model *Va15BT1BlueToothControl::va15bt1Model() const
{
    return static_cast<const Va15BT1Model *>(model);
}

QVariant Va15BT1BlueToothControl::getValue(const CacheDataValues &key) const
{
    const auto edit = [this](int row) {
        return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
    };
    switch (key) {
    case InputGain:
        return edit(Va15BT1Model::BtInputGainRow).toString();
    case Volume:
        return edit(Va15BT1Model::BtVolumeRow).toInt();
    default:
        return QVariant();
    }
}

void Va15BT1BlueToothControl::setDefaults()
{
    // The installed start-up lines, then a restart so that they take effect, then what the
    // module holds afterwards.
    commands.clear();
    commands << va15bt1Model()->wt32Init() << QStringLiteral("reset") << readAllCommands();
    writeCommands();
}

void Va15BT1BlueToothControl::writeAll()
{
    // The profiles stay as the defaults made them: a write sends the volume only.
    commands.clear();
    commands << setVolumeCommands();
    writeCommands();
}
