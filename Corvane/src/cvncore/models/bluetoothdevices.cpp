#include "bluetoothdevices.h"

BluetoothDevices *g_bluetoothDevices = nullptr;

namespace {

const char *const FileName = "corvanedat/bluetoothdevices.csv";

} // namespace

BluetoothDevices::BluetoothDevices(QObject *parent) : CvnCsvModel(parent)
{
    setObjectName(QStringLiteral("BluetoothDevices"));
    readTable(QLatin1String(FileName));
}

int BluetoothDevices::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}
