/*
 * Presents a CSV table of radios, turning stored numbers into names and adding units for display.
 * The radio type steers the rest of the row: microphone input and impedance get units and can be
 * edited only for a transceiver. data and flags both get that type through listPosition, which
 * maps stored text to a usable list position.
 */
#include "nonaircraftradios.h"

#include "csvtexts.h"

NonAircraftRadios *g_nonAircraftRadios = nullptr;

namespace {

const char *const RadiosFileName = "corvanedat/non-aircraftradios.csv";

// The position in the list is the number stored in the table, so reordering the names would change
// what existing rows mean.
const QStringList RadioTypeNames = {QStringLiteral("Not Installed"), QStringLiteral("Transceiver"),
                                    QStringLiteral("Receiver"), QStringLiteral("Unknown")};
// The missing bracket is how the name has always read.
const QStringList BluetoothProfileNames = {
    QStringLiteral("None"), QStringLiteral("A2DP (Advanced Audio Distribution Profile"),
    QStringLiteral("HFP (Hands Free Profile)"), QStringLiteral("Unknown")};

} // namespace

NonAircraftRadios::NonAircraftRadios(QObject *parent) : CvnCsvModel(parent)
{
    setObjectName(QStringLiteral("NonAircraftRadios"));
    readTable(QLatin1String(RadiosFileName));
}

QStringList NonAircraftRadios::radioTypes()
{
    return RadioTypeNames;
}

QStringList NonAircraftRadios::bluetoothProfiles()
{
    return BluetoothProfileNames;
}

int NonAircraftRadios::listPosition(const QModelIndex &index, int column, int unknown) const
{
    if (!index.isValid())
        return 0;
    // Numbers outside the list become the unknown entry: with unknown at 3, both -1 and 7 give 3,
    // while 2 stays 2. Text that is not a number gives 0 from toInt, and so the first entry.
    const int value = editText(index, column).toInt();
    return value < 0 || value > unknown ? unknown : value;
}

int NonAircraftRadios::radioType(const QModelIndex &index) const
{
    return listPosition(index, RadioTypeColumn, UnknownType);
}

int NonAircraftRadios::bluetoothProfile(const QModelIndex &index) const
{
    return listPosition(index, BluetoothProfileColumn, UnknownProfile);
}

int NonAircraftRadios::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NonAircraftRadios::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return CvnCsvModel::data(index, role);
    const bool transceiver = radioType(index) == Transceiver;
    switch (index.column()) {
    case RadioTypeColumn:
        // radioType has already limited the number, which keeps at() within the list.
        return RadioTypeNames.at(radioType(index));
    case RxOutputColumn:
        return CsvTexts::volts(editText(index, RxOutputColumn));
    case MicInputColumn:
        return transceiver ? CsvTexts::volts(editText(index, MicInputColumn))
                           : editText(index, MicInputColumn);
    case ImpedanceColumn:
        return transceiver ? CsvTexts::ohms(editText(index, ImpedanceColumn))
                           : editText(index, ImpedanceColumn);
    case YesNoColumn:
        return CsvTexts::yesNo(editText(index, YesNoColumn));
    case BluetoothProfileColumn:
        return BluetoothProfileNames.at(bluetoothProfile(index));
    case DescriptionColumn:
        // The text is composed from four other cells. Passing them in one arg call keeps a "%1"
        // inside a company or model name from being taken as a placeholder.
        return QStringLiteral("%1 %2 [MIC Input = %3, Rx Output = %4]")
            .arg(displayText(index, CompanyColumn), displayText(index, ModelColumn),
                 displayText(index, MicInputColumn), displayText(index, RxOutputColumn));
    default:
        return CvnCsvModel::data(index, role);
    }
}

bool NonAircraftRadios::insertRows(int row, int count, const QModelIndex &parent)
{
    if (!CvnCsvModel::insertRows(row, count, parent))
        return false;
    // A row past the end is brought back to the last one, counted after the insertion: one row
    // added to five for row 9 gives min(9, 5) = 5.
    const int at = qMin(row, rowCount() - 1);
    setData(index(at, RadioTypeColumn), int(Transceiver), Qt::EditRole);
    setData(index(at, YesNoColumn), int(CsvTexts::No), Qt::EditRole);
    return true;
}

Qt::ItemFlags NonAircraftRadios::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = CvnCsvModel::flags(index);
    // The type is looked up on each call, so a changed radio type takes effect the next time flags
    // are asked for. Only the editable flag is cleared and the others stay as the base class set
    // them.
    if ((index.column() == MicInputColumn || index.column() == ImpedanceColumn)
        && radioType(index) != Transceiver)
        result &= ~Qt::ItemIsEditable;
    return result;
}
