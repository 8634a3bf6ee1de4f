/*
 * Describes the VA39-N32 as differences from the VA39-002, most of them in the tables below: an
 * override looks its row, pin or box up and passes what it does not find to the base. Three
 * receivers have names that the user edits in rows of their own; captions and pin texts are built
 * from these rows at each call, so a rename needs no copy to be updated. Fixed rows keep what is
 * stored but answer the edit role with a constant. The alert rows remain in the model, marked as
 * unused.
 */
#include "va39n32model.h"

namespace {

const char *const NotUsedSuffix = " (Not Used)";
const char *const NotUsedText = "N/A";

// The rows whose place differs from the VA39-002's: first and second board revision, an empty
// text for no place, null for the VA39-002's.
struct Va39N32Place
{
    int row;
    const char *first;
    const char *second;
};

const Va39N32Place Va39N32Places[] = {
    {20, nullptr, "B:1.AA.14"},
    {21, nullptr, "B:1.AA.15"},
    {22, nullptr, "B:1.AA.16"},
    {23, nullptr, "B:1.AA.17"},
    {24, nullptr, "B:1.AA.18"},
    {25, nullptr, "B:1.AA.19"},
    {26, nullptr, "B:1.AA.1A"},
    {27, nullptr, "B:1.AA.1B"},
    {28, nullptr, "B:1.AA.1C"},
    {29, nullptr, "B:1.AA.1D"},
    {30, nullptr, "B:1.AA.1E"},
    {31, nullptr, "B:1.AA.1F"},
    {32, nullptr, "B:1.AA.3E"},
    {67, "", ""},
    {69, nullptr, "B:1.AA.3F"},
    {75, "", ""},
    {88, "", ""},
    {89, "", ""},
    {101, "E:1.AA.0C.08", "E:0.A0.38.08"},
    {102, "E:1.AA.14.08", "E:1.AA.04.08"},
    {103, "E:1.AA.1C.08", "E:1.AA.0C.08"},
};

// A named receiver: its RT row, its receive level row, its name row and its name when new.
struct Va39N32NamedRt
{
    int rtRow;
    int levelRow;
    int nameRow;
    const char *key;
    const char *fallback;
};

const Va39N32NamedRt Va39N32NamedRts[] = {
    {27, 40, Va39N32Model::Rt7NameRow, "Rt7 Name", "ADF"},
    {28, 41, Va39N32Model::Rt8NameRow, "Rt8 Name", "MKR"},
    {30, 43, Va39N32Model::Rt10NameRow, "Rt10 Name", "DME"},
};

// Searches by the name row only; nameRowOf() goes the other way, from an RT or level row to the
// name row.
const Va39N32NamedRt *namedRt(const int &nameRow)
{
    for (const Va39N32NamedRt &named : Va39N32NamedRts) {
        if (named.nameRow == nameRow)
            return &named;
    }
    return nullptr;
}

// Rows whose edit value is fixed whatever is stored, which is also their default.
struct Va39N32FixedRow
{
    int row;
    int value;
};

// One table serves defaultValue() and valueEditRole(), so a new file and a stored one give the
// same function.
const Va39N32FixedRow Va39N32FixedRows[] = {
    {Va39001Model::MultiFunctionSwitchRow, 1},
    {Va39001Model::J2Pin6Row, 1},
    {Va39001Model::J2Pin11Row, 2},
    {Va39001Model::J2Pin12Row, 1},
};

const Va39N32FixedRow *fixedRow(const int &row)
{
    for (const Va39N32FixedRow &fixed : Va39N32FixedRows) {
        if (fixed.row == row)
            return &fixed;
    }
    return nullptr;
}

struct Va39N32Legend
{
    int row;
    const char *legend;
};

// Used for defaults only: a legend already stored in a file is not replaced.
const Va39N32Legend Va39N32Legends[] = {{8, "PAT"}, {11, "OFF"}, {13, "CALL"}, {15, "ISO"}, {17, "----"}};

// One key for each row from FirstUnusedAlertDataRow to LastUnusedAlertDataRow, in row order.
// headerData() uses the distance from the first row as the index, so a longer row range needs more
// keys here.
const char *const UnusedAlertDataKeys[] = {"AlertAudioData_1 (Not Used)", "AlertAudioData_2 (Not Used)",
                                           "AlertAudioData_3 (Not Used)"};

// Rows that lose their use with the alerts: their keys carry the suffix once more.
bool isUnusedAlertRow(const int &row)
{
    // The file rows and the three level rows form one unbroken range that ends at 88 + 2 = 90. The
    // audio data rows lie outside it and are tested separately.
    return row >= Va39001Model::FirstAlertAudioFileRow && row <= Va39001Model::FirstAlertLevelRow + 2;
}

// The P1 and J1 sheets carry the named receivers' inputs, the P2 and J2 sheets the fixed pins.
const int P1Sheet = 0;
const int P2Sheet = 1;
const int J1Sheet = 3;
const int J2Sheet = 4;

struct Va39N32ReceivePin
{
    int pin;
    int nameRow;
    const char *suffix;
};

// Pins 11/30 carry RT 10 and pins 12/31 RT 8.
const Va39N32ReceivePin Va39N32ReceivePins[] = {
    {10, Va39N32Model::Rt7NameRow, " RX HI"},  {11, Va39N32Model::Rt10NameRow, " RX HI"},
    {12, Va39N32Model::Rt8NameRow, " RX HI"},  {29, Va39N32Model::Rt7NameRow, " RX LO"},
    {30, Va39N32Model::Rt10NameRow, " RX LO"}, {31, Va39N32Model::Rt8NameRow, " RX LO"},
};

struct Va39N32PinText
{
    int pin;
    const char *text;
};

const Va39N32PinText Va39N32J2Pins[] = {
    {6, "CALL ACTIVE"}, {11, "MFSW1 OUTPUT"}, {12, "ISO ANNUNCIATOR"}, {16, "SPARE"}};

const int FirstRepeatedBox = 18;
const int LastRepeatedBox = 20;
const int RepeatedBoxOffset = 3;

} // namespace

Va39N32Model::Va39N32Model(QObject *parent)
    : Va39002Model(parent)
{
    setObjectName(QStringLiteral("Va39N32Model"));
    setLegendsGroupName(QString::fromLatin1(LegendsGroup));
}

int Va39N32Model::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : Va39N32RowCount;
}

QVariant Va39N32Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Vertical || role != Qt::DisplayRole)
        return Va39002Model::headerData(section, orientation, role);
    if (const Va39N32NamedRt *named = namedRt(section))
        return QString::fromLatin1(named->key);
    if (section >= FirstUnusedAlertDataRow && section <= LastUnusedAlertDataRow)
        return QString::fromLatin1(UnusedAlertDataKeys[section - FirstUnusedAlertDataRow]);
    // The suffix goes behind whatever the base returns, so these keys keep following the
    // VA39-002's names.
    if (section == MuteAudioAlertRow || section == MusicRearSelectorRow || isUnusedAlertRow(section))
        return Va39002Model::headerData(section, orientation, role).toString() + QLatin1String(NotUsedSuffix);
    return Va39002Model::headerData(section, orientation, role);
}

Qt::ItemFlags Va39N32Model::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags result = Va39002Model::flags(index);
    // Only the value cells of level rows 88 to 90 lose their flags; their other columns keep the
    // base's.
    if (index.isValid() && index.column() == CurrentValueColumn && index.row() >= FirstAlertLevelRow
        && index.row() <= FirstAlertLevelRow + 2)
        return Qt::NoItemFlags;
    return result;
}

QString Va39N32Model::connectorText(const int &connector, const int &pin) const
{
    const QString text = Va39002Model::connectorText(connector, pin);
    if (connector == P1Sheet || connector == J1Sheet) {
        // With the name "DME" in Rt10NameRow, pin 11 reads "DME RX HI" and pin 30 "DME RX LO".
        for (const Va39N32ReceivePin &receive : Va39N32ReceivePins) {
            if (receive.pin == pin)
                return editText(receive.nameRow) + QLatin1String(receive.suffix);
        }
    } else if (connector == P2Sheet || connector == J2Sheet) {
        // The table named for J2 serves P2 as well: both sheets show the same fixed functions.
        for (const Va39N32PinText &fixed : Va39N32J2Pins) {
            if (fixed.pin == pin)
                return QString::fromLatin1(fixed.text);
        }
    }
    return text;
}

QString Va39N32Model::interfaceText(const int &connector, const int &box) const
{
    // Box 18 shows the base's box 21, 19 shows 22 and 20 shows 23.
    if (connector == J2Sheet && box >= FirstRepeatedBox && box <= LastRepeatedBox)
        return Va39002Model::interfaceText(connector, box + RepeatedBoxOffset);
    return Va39002Model::interfaceText(connector, box);
}

// Null has two sources, a row outside the table and a null entry for the revision asked for, and
// both mean the VA39-002's place. Any revision other than 2 reads the first column.
const char *Va39N32Model::placeOf(const int &row, const int &revision)
{
    for (const Va39N32Place &place : Va39N32Places) {
        if (place.row == row)
            return revision == 2 ? place.second : place.first;
    }
    return nullptr;
}

QString Va39N32Model::memoryDotAddress(const int &row) const
{
    // The pointer is tested, not the text. Row 67 has an empty text, which is returned as no
    // place; row 20 has null for the first revision and goes on to the base.
    if (const char *place = placeOf(row, 1))
        return QString::fromLatin1(place);
    return Va39002Model::memoryDotAddress(row);
}

QString Va39N32Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Med Crew - NVG");
}

QString Va39N32Model::productModel() const
{
    return QStringLiteral("VA39-N32");
}

bool Va39N32Model::rowEffectsConnectors(const int &row) const
{
    // The name rows count because connectorText() builds the receive pins' texts from them.
    return namedRt(row) || Va39002Model::rowEffectsConnectors(row);
}

bool Va39N32Model::rowHasWidget(const int &row) const
{
    // The name boxes are controls: a renamed receiver must mark the data modified.
    return namedRt(row) || Va39002Model::rowHasWidget(row);
}

QVariant Va39N32Model::defaultValue(const int &row) const
{
    if (const Va39N32NamedRt *named = namedRt(row))
        return QString::fromLatin1(named->fallback);
    if (const Va39N32FixedRow *fixed = fixedRow(row))
        return fixed->value;
    for (const Va39N32Legend &legend : Va39N32Legends) {
        if (legend.row == row)
            return QString::fromLatin1(legend.legend);
    }
    // As the VA39-002's alert audio rows: no audio.
    if (row >= FirstUnusedAlertDataRow && row <= LastUnusedAlertDataRow)
        return QString();
    return Va39002Model::defaultValue(row);
}

QVariant Va39N32Model::labelDisplayRole(const int &row, const int &value) const
{
    // Value 1 is what valueEditRole() fixes for both of these rows, so only that label needs the
    // N32's wording.
    if (row == J2Pin6Row && value == 1)
        return QStringLiteral("CALL ACTIVE");
    if (row == J2Pin12Row && value == 1)
        return QStringLiteral("ISO ANNUNCIATOR");
    return Va39002Model::labelDisplayRole(row, value);
}

// Rows 27 and 40 both lead to Rt7NameRow; -1 means that the row belongs to no named receiver.
int Va39N32Model::nameRowOf(const int &row)
{
    for (const Va39N32NamedRt &named : Va39N32NamedRts) {
        if (named.rtRow == row || named.levelRow == row)
            return named.nameRow;
    }
    return -1;
}

QVariant Va39N32Model::nameDisplayRole(const int &row) const
{
    const int nameRow = nameRowOf(row);
    if (nameRow < 0)
        return Va39002Model::nameDisplayRole(row);
    const QString name = editText(nameRow);
    // namedRt() cannot return null here, since nameRow came from the same table. With the name
    // "ADF", row 27 reads "ADF:" and row 40 reads "ADF".
    return namedRt(nameRow)->rtRow == row ? name + QLatin1Char(':') : name;
}

void Va39N32Model::onDataChanged(const int &row, const QVariant &value)
{
    Va39002Model::onDataChanged(row, value);
    // The level row's caption is made from the name, so views must be told that it changed
    // although the row's own value did not.
    if (const Va39N32NamedRt *named = namedRt(row))
        notifyRow(named->levelRow, NameColumn);
}

QVariant Va39N32Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (namedRt(row))
        return value;
    // Replaces the displayed text only; the stored value is left as it is.
    if (isUnusedAlertRow(row) || (row >= FirstUnusedAlertDataRow && row <= LastUnusedAlertDataRow))
        return QString::fromLatin1(NotUsedText);
    return Va39002Model::valueDisplayRole(row, value);
}

QVariant Va39N32Model::valueEditRole(const int &row, const QVariant &value) const
{
    // Whatever a file or a command stored, the unit and the sheets get the fixed functions.
    if (const Va39N32FixedRow *fixed = fixedRow(row))
        return fixed->value;
    if (namedRt(row))
        return value;
    // The range stops before the first level row. A file name left in the data is thus reported as
    // empty, while the level rows get the base's edit value.
    if (row >= FirstAlertAudioFileRow && row < FirstAlertLevelRow)
        return QString();
    return Va39002Model::valueEditRole(row, value);
}

// Empty lists here and in the next two functions mean that there is no alert to load, record or
// set.
QList<int> Va39N32Model::alertAudioDataRows() const
{
    return {};
}

QList<int> Va39N32Model::alertAudioFileRows() const
{
    return {};
}

QList<int> Va39N32Model::alertAudioLevelRows() const
{
    return {};
}

// The rows still exist, so their range is reported although alertCount() is 0; the range must not
// be taken for a number of alerts.
int Va39N32Model::firstAlertAudioDataRow() const
{
    return FirstUnusedAlertDataRow;
}

int Va39N32Model::lastAlertAudioDataRow() const
{
    return LastUnusedAlertDataRow;
}

int Va39N32Model::alertCount() const
{
    return 0;
}

int Va39N32Model::rtButtonModelRow(const int &row) const
{
    // The named receivers take their captions from their names, never from a legend.
    for (const Va39N32NamedRt &named : Va39N32NamedRts) {
        // -1 means that no legend row belongs to the button; this applies to rows 27, 28 and 30.
        if (named.rtRow == row)
            return -1;
    }
    return Va39002Model::rtButtonModelRow(row);
}
