/*
 * Narrows the VA39-002 configuration to one call alert and a set of fixed pin functions. A small
 * table of fixed rows feeds both the edit values and, where marked, the defaults, so stored values
 * in those rows do not show through the edit role. The first alert's rows serve the call alert,
 * while the second alert's rows are marked as unused. The alert row lists, data row range and
 * count at the end describe that single alert and have to agree with each other.
 */
#include "va39n22model.h"

namespace {

const int CallAlertFileRow = Va39001Model::FirstAlertAudioFileRow;
// The offset of 1 relies on the second alert's row following the first one's directly; the level
// row below does the same.
const int UnusedAlertFileRow = Va39001Model::FirstAlertAudioFileRow + 1;
const int CallAlertLevelRow = Va39001Model::FirstAlertLevelRow;
const int UnusedAlertLevelRow = Va39001Model::FirstAlertLevelRow + 1;
const int CallAlertDataRow = Va39002Model::FirstAlertDataRow;
const int UnusedAlertDataRow = Va39002Model::LastAlertDataRow;
const int CallAlertCount = 1;

const char *const NotUsedSuffix = " (Not Used)";
const char *const UnusedAlertDataKey = "AlertAudioData_2 (Not Used)";
const char *const NotUsedText = "N/A";

// Rows whose edit value is fixed whatever is stored; the pin rows also start with it.
struct Va39N22FixedRow
{
    int row;
    int value;
    // Decides whether defaultValue() uses the entry too. Alert2EnableRow has false here, so its
    // default comes from Va39002Model although its edit value is always 1.
    bool isDefault;
};

const Va39N22FixedRow Va39N22FixedRows[] = {
    {Va39001Model::MultiFunctionSwitchRow, 1, true},
    {Va39001Model::J2Pin6Row, 1, true},
    {Va39001Model::J2Pin11Row, 2, true},
    {Va39001Model::J2Pin12Row, 1, true},
    {Va39001Model::Alert2EnableRow, 1, false},
};

// Returns null for a row outside the table, which callers take as the sign to use the base
// behaviour. The pointer refers to a static array, so it stays valid.
const Va39N22FixedRow *fixedRow(const int &row)
{
    for (const Va39N22FixedRow &fixed : Va39N22FixedRows) {
        if (fixed.row == row)
            return &fixed;
    }
    return nullptr;
}

// Default legends of the buttons that select the fixed ICS functions.
const int IsoLegendRow = 13;
const int AllLegendRow = 17;

// The P2 connector and J2 interconnect sheets, their fixed pins, and the J2 boxes that repeat
// the boxes three places on.
const int P2Sheet = 1;
const int J2Sheet = 4;
struct Va39N22PinText
{
    int pin;
    const char *text;
};
const Va39N22PinText Va39N22PinTexts[] = {
    {6, "ICS ISO ACTIVE"},
    {11, "ICS ALL ACTIVE"},
    {12, "CALL ANNUNCIATOR"},
};
const int FirstRepeatedBox = 18;
const int LastRepeatedBox = 20;
const int RepeatedBoxOffset = 3;

} // namespace

Va39N22Model::Va39N22Model(QObject *parent)
    : Va39002Model(parent)
{
    setObjectName(QStringLiteral("Va39N22Model"));
    setLegendsGroupName(QString::fromLatin1(LegendsGroup));
}

QVariant Va39N22Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
        // The suffix is added to the base key for the file and level rows, while the data row
        // below has its whole key replaced.
        if (section == UnusedAlertFileRow || section == UnusedAlertLevelRow)
            return Va39002Model::headerData(section, orientation, role).toString() + QLatin1String(NotUsedSuffix);
        if (section == UnusedAlertDataRow)
            return QString::fromLatin1(UnusedAlertDataKey);
    }
    return Va39002Model::headerData(section, orientation, role);
}

Qt::ItemFlags Va39N22Model::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags result = Va39002Model::flags(index);
    // An invalid index and the other columns keep the base flags, so the rules below touch value
    // cells only.
    if (!index.isValid() || index.column() != CurrentValueColumn)
        return result;
    // The call alert's level does not depend on the pin settings that enable the second alert.
    if (index.row() == CallAlertLevelRow)
        return result | Qt::ItemIsEnabled;
    if (index.row() == UnusedAlertLevelRow)
        return Qt::NoItemFlags;
    return result;
}

QString Va39N22Model::connectorText(const int &connector, const int &pin) const
{
    const QString text = Va39002Model::connectorText(connector, pin);
    // Pin 6 reads ICS ISO ACTIVE on sheets 1 and 4, while pin 6 on sheet 0 keeps the base text.
    if (connector != P2Sheet && connector != J2Sheet)
        return text;
    for (const Va39N22PinText &fixed : Va39N22PinTexts) {
        if (fixed.pin == pin)
            return QString::fromLatin1(fixed.text);
    }
    return text;
}

QString Va39N22Model::interfaceText(const int &connector, const int &box) const
{
    // On sheet 4, box 18 shows the base text of box 21 and box 20 that of box 23; boxes 21 to 23
    // still show their own.
    if (connector == J2Sheet && box >= FirstRepeatedBox && box <= LastRepeatedBox)
        return Va39002Model::interfaceText(connector, box + RepeatedBoxOffset);
    return Va39002Model::interfaceText(connector, box);
}

QString Va39N22Model::memoryDotAddress(const int &row) const
{
    // The level row keeps its number but takes an address of its own in place of the base one.
    if (row == CallAlertLevelRow)
        return QString::fromLatin1(CallAlertLevelAddress);
    if (row == UnusedAlertLevelRow)
        return QString();
    return Va39002Model::memoryDotAddress(row);
}

QString Va39N22Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Flight Crew - NVG");
}

QString Va39N22Model::productModel() const
{
    return QStringLiteral("VA39-N22");
}

QVariant Va39N22Model::defaultValue(const int &row) const
{
    if (row == IsoLegendRow)
        return QStringLiteral("ISO");
    if (row == AllLegendRow)
        return QStringLiteral("ALL");
    // Without the isDefault test, Alert2EnableRow would also start with its fixed 1. J2Pin11Row
    // passes the test and starts with 2.
    if (const Va39N22FixedRow *fixed = fixedRow(row); fixed && fixed->isDefault)
        return fixed->value;
    return Va39002Model::defaultValue(row);
}

QVariant Va39N22Model::labelDisplayRole(const int &row, const int &value) const
{
    // Only the label of value 1 is replaced, the value that the fixed table gives to this row and
    // to J2Pin12Row. Other values keep their base labels.
    if (row == J2Pin6Row && value == 1)
        return QStringLiteral("ICS ISO ACTIVE");
    if (row == J2Pin12Row && value == 1)
        return QStringLiteral("CALL ANNUNCIATOR");
    return Va39002Model::labelDisplayRole(row, value);
}

QVariant Va39N22Model::nameDisplayRole(const int &row) const
{
    if (row == CallAlertFileRow)
        return QStringLiteral("Call Alert (6s max):");
    if (row == CallAlertLevelRow)
        return QStringLiteral("Call Alert:");
    return Va39002Model::nameDisplayRole(row);
}

QVariant Va39N22Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    // The stored value is not consulted, so the three rows of the second alert read N/A even when
    // a file has filled them.
    if (row == UnusedAlertFileRow || row == UnusedAlertLevelRow || row == UnusedAlertDataRow)
        return QString::fromLatin1(NotUsedText);
    return Va39002Model::valueDisplayRole(row, value);
}

QVariant Va39N22Model::valueEditRole(const int &row, const QVariant &value) const
{
    // Whatever a file or a command stored, the unit and the sheets get the fixed functions.
    if (const Va39N22FixedRow *fixed = fixedRow(row))
        return fixed->value;
    // A file name stored for the second alert stays hidden from readers of the edit role.
    if (row == UnusedAlertFileRow)
        return QString();
    return Va39002Model::valueEditRole(row, value);
}

// The file row, the level row and the data row returned below all belong to the first alert. A
// change to the number of alerts has to be made in each of these methods and in alertCount().
QList<int> Va39N22Model::alertAudioFileRows() const
{
    return {CallAlertFileRow};
}

QList<int> Va39N22Model::alertAudioLevelRows() const
{
    return {CallAlertLevelRow};
}

int Va39N22Model::firstAlertAudioDataRow() const
{
    return CallAlertDataRow;
}

// Returns the same row as firstAlertAudioDataRow(), so the range from first to last, both
// included, is one row long.
int Va39N22Model::lastAlertAudioDataRow() const
{
    return CallAlertDataRow;
}

int Va39N22Model::alertCount() const
{
    return CallAlertCount;
}
