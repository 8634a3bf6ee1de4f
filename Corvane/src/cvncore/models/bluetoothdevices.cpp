#include "bluetoothdevices.h"

BluetoothDevices *g_bluetoothDevices = nullptr;

namespace {

const char *const BluetoothFileName = "corvanedat/bluetoothdevices.csv";

} // namespace

BluetoothDevices::BluetoothDevices(QObject *parent) : CvnCsvModel(parent)
{
    setObjectName(QStringLiteral("BluetoothDevices"));
    readTable(QLatin1String(BluetoothFileName));
}

int BluetoothDevices::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}
