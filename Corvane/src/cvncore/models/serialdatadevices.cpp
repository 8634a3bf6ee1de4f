/*
 * Reads the serial-data devices table during construction and presents it as a flat model, in
 * which a valid parent has no columns.
 */
#include "serialdatadevices.h"

SerialDataDevices *g_serialDataDevices = nullptr;

namespace {

const char *const SerialDevicesFileName = "corvanedat/serialdatadevices.csv";

} // namespace

SerialDataDevices::SerialDataDevices(QObject *parent) : CvnCsvModel(parent)
{
    setObjectName(QStringLiteral("SerialDataDevices"));
    readTable(QLatin1String(SerialDevicesFileName));
}

int SerialDataDevices::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}
