#include "serialdatadevices.h"

SerialDataDevices *g_serialDataDevices = nullptr;

namespace {

const char *const FileName = "corvanedat/serialdatadevices.csv";

} // namespace

SerialDataDevices::SerialDataDevices(QObject *parent) : CvnCsvModel(parent)
{
    setObjectName(QStringLiteral("SerialDataDevices"));
    readTable(QLatin1String(FileName));
}

int SerialDataDevices::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}
