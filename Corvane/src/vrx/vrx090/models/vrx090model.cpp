/*
 * Describes the VRX-090's configuration rows as differences from the second-version VRX-001. Each
 * override first picks out the rows or pins that changed, from the tables at the top, and passes
 * the rest to Vrx001Modelv2. Four ICS level rows stand at 135 to 138, with the alert data rows
 * after them, so both ranges have to be caught before the base answers for its own use of those
 * numbers. The ICS levels take their values from lookup tables that the first readModelData() ties
 * to their rows.
 */
#include "vrx090model.h"

#include "logger.h"
#include "lookuptable.h"

namespace {

// Rows whose key gains " (Not Used)"; rows 10, 11, 42, 43 and 78 to 80 lose their place too.
const int Vrx090RetiredRows[] = {10, 11, 29, 30, 42, 43, 78, 79, 80, 120, 121, 133, 134};
// Each of these rows is also in the retired list, so it gets the key mark as well as an empty
// address.
const int Vrx090PlacelessRows[] = {10, 11, 42, 43, 78, 79, 80};
// Shown as "N/A": the receive levels and ICS settings whose wipers the ICS levels took.
const int Vrx090NotShownRows[] = {42, 43, 78, 79, 80};
const int Vrx090RetiredRtRows[] = {29, 30};
const int Vrx090LastAlertInUse = 140;

// Looked up by position as row minus IcsOutputLevelRow, so the entries must stay in row order
// without gaps: row 137 is entry 2, IcsInput2Level.
const struct
{
    int row;
    const char *key;
    const char *place;
    const char *caption;
    const char *group;
} Vrx090IcsRows[] = {
    {135, "IcsOutPutLevel", "D:1.50.03", "ICS Output Level Adjust:", "IcsOutputLevels"},
    {136, "IcsInput1Level", "D:0.56.03", "ICS INPUT 1 Level:", "IcsInputLevels1"},
    {137, "IcsInput2Level", "D:0.56.02", "ICS INPUT 2 Level:", "IcsInputLevels2"},
    {138, "IcsType1LoadsLevel", "D:1.50.01", "IcsType1Loads (R&D Mode):", "IcsType1LoadsLevels"},
};

// The array length is deduced from the argument, so a list can grow without a count to keep in
// step.
template <size_t N>
bool vrx090Listed(const int (&rows)[N], int row)
{
    for (int listed : rows) {
        if (listed == row)
            return true;
    }
    return false;
}

// Guards every index into Vrx090IcsRows; a row outside the range would read past the table.
bool vrx090IcsRow(int row)
{
    return row >= Vrx090Model::IcsOutputLevelRow && row <= Vrx090Model::IcsType1LoadsLevelRow;
}

// The connector sheets that carry the ICS pins (P1 and J1), and the J1 interconnect boxes.
enum Vrx090Connector { Vrx090SheetP1 = 0, Vrx090SheetJ1 = 3 };

const struct
{
    int pin;
    const char *text;
} Vrx090IcsPins[] = {
    {11, "ICS INPUT 1 RX HI"}, {12, "ICS INPUT 2 RX HI"}, {16, "ICS OUTPUT HI"},
    {30, "ICS INPUT 1 RX LO"}, {31, "ICS INPUT 2 RX LO"}, {35, "ICS OUTPUT LO"},
};

const struct
{
    int box;
    const char *text;
} Vrx090IcsBoxes[] = {
    {11, "PAX PHN OUT-OTHER\nAUDIO CONTROLLER"},
    {16, "PAX MIC IN-OTHER\nAUDIO CONTROLLER"},
};

} // namespace

Vrx090Model::Vrx090Model(QObject *parent)
    : Vrx001Modelv2(parent)
{
    setObjectName(QStringLiteral("Vrx090Model"));
}

int Vrx090Model::rowCount(const QModelIndex &parent) const
{
    // The model is a flat table, so a valid parent has no rows under it.
    return parent.isValid() ? 0 : Vrx090RowCount;
}

QVariant Vrx090Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant answer = Vrx001Modelv2::headerData(section, orientation, role);
    if (orientation != Qt::Vertical || role != Qt::DisplayRole)
        return answer;
    if (vrx090IcsRow(section))
        return QString::fromLatin1(Vrx090IcsRows[section - IcsOutputLevelRow].key);
    if (section >= FirstAlertDataRow && section <= LastAlertDataRow) {
        // Keys count from 0 at the first alert data row, and those past row 140 are marked as not
        // used.
        const QString key = QStringLiteral("AlertAudioData_%1").arg(section - FirstAlertDataRow);
        return section > Vrx090LastAlertInUse ? key + QStringLiteral(" (Not Used)") : key;
    }
    if (vrx090Listed(Vrx090RetiredRows, section))
        return answer.toString() + QStringLiteral(" (Not Used)");
    return answer;
}

Qt::ItemFlags Vrx090Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = Vrx001Modelv2::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn)
        return result;
    // The ICS type and load rows cannot even be selected. Only the current value column is
    // restricted; the others returned above with the base's flags.
    if (index.row() >= IcsTypeRow && index.row() <= IcsType2LoadsRow)
        return Qt::NoItemFlags;
    // The receive levels of buttons 10 and 11 have no place left to write an edit to.
    if (index.row() == LastRxInputLevelRow - 2 || index.row() == LastRxInputLevelRow - 1)
        result &= ~Qt::ItemIsEditable;
    return result;
}

QString Vrx090Model::connectorText(const int &connector, const int &pin) const
{
    if (connector == Vrx090SheetP1 || connector == Vrx090SheetJ1) {
        for (const auto &ics : Vrx090IcsPins) {
            if (ics.pin == pin)
                return QString::fromLatin1(ics.text);
        }
    }
    return Vrx001Modelv2::connectorText(connector, pin);
}

QString Vrx090Model::interfaceText(const int &connector, const int &box) const
{
    // The boxes belong to J1 alone, while the pin texts above serve P1 as well.
    if (connector == Vrx090SheetJ1) {
        for (const auto &ics : Vrx090IcsBoxes) {
            if (ics.box == box)
                return QString::fromLatin1(ics.text);
        }
    }
    return Vrx001Modelv2::interfaceText(connector, box);
}

QString Vrx090Model::memoryDotAddress(const int &row) const
{
    if (vrx090IcsRow(row))
        return QString::fromLatin1(Vrx090IcsRows[row - IcsOutputLevelRow].place);
    // Alert data rows have no dot address either, and the base must not be asked for one.
    if (vrx090Listed(Vrx090PlacelessRows, row) || row >= FirstAlertDataRow)
        return QString();
    return Vrx001Modelv2::memoryDotAddress(row);
}

QString Vrx090Model::productDescription() const
{
    return QStringLiteral("Remote Audio Controller - Dual ICS Input");
}

QString Vrx090Model::productModel() const
{
    return QStringLiteral("VRX-090");
}

QString Vrx090Model::renderingPixMapName() const
{
    // Drawn as the VRX-001 it is built on.
    return QStringLiteral("VRX-001");
}

void Vrx090Model::readModelData(const bool &initial)
{
    // The base reads its tables first; the product data file is then switched to the ICS level
    // file, on later readings as well.
    Vrx001Modelv2::readModelData(initial);
    const QString path = productDataFileName(QString::fromLatin1(IcsLevelTableFile));
    setProductDataFile(path);
    // Later readings re-read every table, these too, from the model's file.
    if (!initial)
        return;
    LOG_INFO() << "Reading" << path;
    // Only on the first reading: appending again would list each row twice in its table.
    for (const auto &ics : Vrx090IcsRows)
        lookupTableFactory(path, QString::fromLatin1(ics.group))->rows().append(ics.row);
}

QVariant Vrx090Model::defaultValue(const int &row) const
{
    // The VRX-001's alert rows were here: the ICS levels default from their tables.
    if (vrx090IcsRow(row))
        return CvnModel::defaultValue(row);
    // An empty string, so an alert data row defaults to no audio.
    if (row >= FirstAlertDataRow && row <= LastAlertDataRow)
        return QString();
    return Vrx001Modelv2::defaultValue(row);
}

QVariant Vrx090Model::nameDisplayRole(const int &row) const
{
    if (vrx090IcsRow(row))
        return QString::fromLatin1(Vrx090IcsRows[row - IcsOutputLevelRow].caption);
    if (row >= FirstAlertDataRow && row <= LastAlertDataRow)
        return QVariant();
    return Vrx001Modelv2::nameDisplayRole(row);
}

bool Vrx090Model::rowHasWidget(const int &row) const
{
    // The ICS sliders' edits mark the configuration modified like any other.
    if (vrx090IcsRow(row))
        return true;
    // Comes after the ICS check and stops the base from answering for these rows.
    if (row >= FirstAlertDataRow)
        return false;
    return Vrx001Modelv2::rowHasWidget(row);
}

QVariant Vrx090Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (vrx090Listed(Vrx090NotShownRows, row) || row > Vrx090LastAlertInUse)
        return QStringLiteral("N/A");
    // Two decimals, so 0.5 shows as "0.50 Vrms".
    if (vrx090IcsRow(row))
        return QString::asprintf("%04.2f Vrms", value.toDouble());
    return Vrx001Modelv2::valueDisplayRole(row, value);
}

QList<int> Vrx090Model::receiverRows() const
{
    // The base's list without rows 29 and 30; removeAll() does nothing for a row that is not in
    // it.
    QList<int> rows = Vrx001Modelv2::receiverRows();
    for (int retired : Vrx090RetiredRtRows)
        rows.removeAll(retired);
    return rows;
}

int Vrx090Model::firstAlertAudioDataRow() const
{
    return FirstAlertDataRow;
}

int Vrx090Model::lastAlertAudioDataRow() const
{
    return LastAlertDataRow;
}
