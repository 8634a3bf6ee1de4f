/*
 * Answers the model's questions about each row from the VA39-R03's own tables and rules first, and
 * leaves what they do not cover to Va39001Model. Edits come in through setData, which swallows
 * those to the fixed pin configuration and keeps the mode of operation compatible with the ICS tie
 * line mode. onDataChanged then spreads a new mode into the pin label rows and refreshes the rows
 * whose name or enabled state depends on it. On the way out, toEmbedded lets the tie line mode
 * decide the ICS load bytes. The flag m_takingReceivedBytes separates a read from other edits.
 */
#include "va39r03model.h"

#include "lookuptable.h"

#include <QScopedValueRollback>

namespace {

// Tells defaultValue how to read a row's defaultText; the base and table kinds ignore that text.
enum Va39R03DefaultKind {
    Va39R03BaseDefault,   // the VA39-001's
    Va39R03TextDefault,   // the text as given
    Va39R03NumberDefault, // the text read as an integer
    Va39R03TableDefault   // the default entry of the row's level table
};

// The rows the VA39-R03 changes or adds. A null key, caption or place is the VA39-001's (the
// second place: the VA39-001 second revision's); an empty place is none. Labels are the texts of
// the values 0, 1 and 2 of a choice row, null past its last.
struct Va39R03RowSpec
{
    int row;
    // Shown as the vertical header of the row, while the caption below is the text of the name
    // column.
    const char *key;
    const char *caption;
    const char *firstAddress;
    const char *secondAddress;
    Va39R03DefaultKind defaultKind;
    const char *defaultText;
    // The position is the value, so the order must not change: for row 99, "Andrea TIE Line"
    // stands second and is therefore value 1. A row with three labels fills the array and has no
    // null after them.
    const char *labels[3];
};

// One line per row; texts are UTF-8.
const Va39R03RowSpec Va39R03RowSpecs[] = {
    {31, nullptr, "DIRECT1:", nullptr, nullptr, Va39R03BaseDefault, "", {}},
    {44, nullptr, "DIRECT1", nullptr, nullptr, Va39R03BaseDefault, "", {}},
    {55, nullptr, "COM1 RX input Level on PHN output:", nullptr, nullptr, Va39R03BaseDefault, "", {}},
    {57, nullptr, nullptr, nullptr, nullptr, Va39R03NumberDefault, "0", {}},
    {58, nullptr, nullptr, nullptr, nullptr, Va39R03NumberDefault, "0", {}},
    {59, nullptr, nullptr, nullptr, nullptr, Va39R03NumberDefault, "0", {}},
    {60, nullptr, nullptr, nullptr, nullptr, Va39R03NumberDefault, "0", {}},
    {61, nullptr, nullptr, nullptr, nullptr, Va39R03NumberDefault, "0", {}},
    {62, nullptr, nullptr, nullptr, nullptr, Va39R03NumberDefault, "0", {}},
    {63, nullptr, nullptr, nullptr, nullptr, Va39R03NumberDefault, "2", {}},
    {64, nullptr, nullptr, nullptr, nullptr, Va39R03NumberDefault, "2", {}},
    {83, nullptr, "PAX 5 to 7 Drop Cord Enable. (Sets the VOX Threshold level for PAX 5 to 7 to minimum. (Live Mode))", nullptr, nullptr, Va39R03NumberDefault, "1", {}},
    {98, "Mode Of Operation", "Mode Of Operation", "B:0.A4.07", "B:1.AA.1A", Va39R03NumberDefault, "0", {"ICS EXPANSION", "HEADSET EXPANSION"}},
    {99, "ICS Tie Line Mode", "ICS Tie Line Mode:", "B:0.A4.08", "B:1.AA.1B", Va39R03NumberDefault, "0", {"Varnel/NAT Bidirectional", "Andrea TIE Line", "GMA Headset Expansion"}},
    {100, "ICS Out To MIC", "ICS Out To MIC:", "", "", Va39R03TableDefault, "", {}},
    {101, "J1 Pin2 Label", "Pin 2/21:", "", "", Va39R03NumberDefault, "0", {"COM1 RX HI/LO INPUT", "ICS EXPANSION PHONES HI/LO INPUT"}},
    {102, "J1 Pin16 Label", "Pin 16/35:", "", "", Va39R03NumberDefault, "0", {"ICS TIE HI/LO INPUT/OUTPUT", "SPARE 11 / SPARE 23"}},
    {103, "J2 Pin1 Label", "Pin 1:", "", "", Va39R03NumberDefault, "0", {"COM 1 PTT OUTPUT", "ICS EXPANSION PTT OUTPUT"}},
    {104, "J2 Pin6 Label", "Pin 6:", "", "", Va39R03NumberDefault, "0", {"PAX 3 TX PTT INPUT", "PAX 3 ICS PTT INPUT"}},
    {105, "J2 Pin7 Label", "Pin 7:", "", "", Va39R03NumberDefault, "0", {"PAX 1 TX PTT INPUT", "PAX 1 ICS PTT INPUT"}},
    {106, "J2 Pin8 Label", "Pin 8:", "", "", Va39R03NumberDefault, "0", {"PAX 2 TX PTT INPUT", "PAX 2 ICS PTT INPUT"}},
    {107, "J2 Pin9 Label", "Pin 9:", "", "", Va39R03NumberDefault, "0", {"PAX 1 ICS PTT INPUT", "SPARE 5"}},
    {108, "J2 Pin10 Label", "Pin 10:", "", "", Va39R03NumberDefault, "0", {"PAX 2 ICS PTT INPUT", "SPARE 6"}},
    {109, "J2 Pin11 Label", "Pin 11:", "", "", Va39R03NumberDefault, "0", {"PAX 3 ICS PTT INPUT", "ALERT 1 KEY INPUT"}},
    {110, "J2 Pin12 Label", "Pin 12:", "", "", Va39R03NumberDefault, "0", {"PAX 4 TX PTT INPUT", "PAX 4 ICS PTT INPUT"}},
    {111, "J2 Pin13 Label", "Pin 13:", "", "", Va39R03NumberDefault, "0", {"PAX 4 ICS PTT INPUT", "SPARE 7"}},
    {112, "J2 Pin18 Label", "Pin 18/35:", "", "", Va39R03NumberDefault, "0", {"COM 1 MIC HI/LO OUTPUT", "ICS EXPANSION MIC HI/LO OUTPUT"}},
    {113, "J2 Pin27 Label", "Pin 27/44:", "", "", Va39R03NumberDefault, "0", {"PAX 5 MIC HI/LO", "SPARE 18/19"}},
    {114, "J2 Pin28 Label", "Pin 28/45:", "", "", Va39R03NumberDefault, "0", {"PAX 6 MIC HI/LO", "SPARE 20/21"}},
    {115, "J2 Pin29 Label", "Pin 29/46:", "", "", Va39R03NumberDefault, "0", {"PAX 7 MIC HI/LO", "SPARE 22/23"}},
    {116, "AlertAudioData_0", nullptr, "", "", Va39R03TextDefault, "", {}},
    {117, "AlertAudioData_1 (Not Used)", nullptr, "", "", Va39R03TextDefault, "No Value", {}},
    {118, "AlertAudioData_2 (Not Used)", nullptr, "", "", Va39R03TextDefault, "No Value", {}},
};

// Searches the table from the top and returns a pointer into static storage, so callers need not
// free it or worry about its lifetime. Null means that the table has no line for the row, which
// callers must check before using the result.
const Va39R03RowSpec *va39r03Row(const int &row)
{
    for (const Va39R03RowSpec &spec : Va39R03RowSpecs) {
        if (spec.row == row)
            return &spec;
    }
    return nullptr;
}

// Rows of VA39-001 functions this unit does not have (the other radios' levels, the CVR, the
// lighting, the second and third alert) and of its fixed pin configuration: shown, never edited.
struct Va39R03RowRange
{
    // Both ends belong to the range, so {46, 46} is row 46 alone.
    int first;
    int last;
};

const Va39R03RowRange Va39R03InertRows[] = {
    {34, 37}, {39, 43}, {46, 46}, {48, 52}, {54, 54}, {57, 64},
    {70, 72}, {77, 77}, {81, 81}, {86, 87}, {89, 90},
};

bool va39r03Inert(const int &row)
{
    for (const Va39R03RowRange &range : Va39R03InertRows) {
        if (CvnModel::rowInRange(row, range.first, range.last))
            return true;
    }
    return false;
}

// The fixed pin configuration: rows 57 to 61 at 0, J2 pin 11 following the mode of operation,
// J2 pins 12 and 13 at 2.
const int Va39R03LastZeroPinRow = 61;
// The spec table repeats this value as the default of rows 63 and 64; change them together, or the
// default and the value shown will disagree.
const int Va39R03FixedPinValue = 2;

// Wiper positions of the ICS loads that the Andrea tie line needs, and the GMA headset
// expansion's type 1 loads. The Andrea tie line's type 2 loads are at full scale: the top tap of
// the wiper, by board revision (the first revision's ISL22343 has 128 taps, the second's X9408 64).
const char Va39R03AndreaType1Loads = char(0x10);
// Index 0 is the first board revision and index 1 the later ones: 0x7F is tap 127 of 128, 0x3F is
// tap 63 of 64.
const char Va39R03AndreaType2Loads[] = {char(0x7F), char(0x3F)};
const char Va39R03GmaType1Loads = char(0x00);

const int Va39R03TransceiverRow = 20;
const int Va39R03FirstReceiverRow = 25;
const char *const Va39R03PhonesCaption = "ICS Expansion Phones";
const char *const Va39R03MicCaption = "ICS Expansion Mic";
const char *const Va39R03Com1Caption = "COM1";
const char *const Va39R03DropCordUndoName = "PAX 5 to 7 Drop Cord Enable.";

} // namespace

Va39R03Model::Va39R03Model(QObject *parent)
    : Va39001Model(parent)
{
    setObjectName(QStringLiteral("Va39r03Model"));
}

// A valid parent has no children because this is a flat table. The count is one more than the last
// row, 118, so rows added at the end must also raise Va39R03RowCount.
int Va39R03Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Va39R03RowCount;
}

// The base answers first for every role; only the list of lookup values is replaced, and only for
// rows that have choice labels here. Row 98 thus offers its two modes and row 99 its three, while
// other rows keep the base's list.
QVariant Va39R03Model::data(const QModelIndex &index, int role) const
{
    const QVariant answer = Va39001Model::data(index, role);
    if (!index.isValid() || index.model() != this || role != LookupValuesRole)
        return answer;
    const QStringList labels = choiceLabels(index.row());
    return labels.isEmpty() ? answer : QVariant(labels);
}

// Indexes of another model, other roles and other columns go straight to the base; the rules of
// this unit concern only edits of the current value.
bool Va39R03Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || role != Qt::EditRole)
        return Va39001Model::setData(index, value, role);
    if (index.column() == EmbeddedValueColumn) {
        // The rollback restores the flag on every way out. It has to span the whole base call, so
        // that a current value set from within that call is recognised as coming from the product.
        const QScopedValueRollback<bool> receiving(m_takingReceivedBytes, true);
        return Va39001Model::setData(index, value, role);
    }
    if (index.column() != CurrentValueColumn)
        return Va39001Model::setData(index, value, role);

    const int row = index.row();
    // The pin configuration is fixed: an edit, or a read of pin 14, is taken and changes nothing.
    if (CvnModel::rowInRange(row, MultiFunctionSwitchRow, J2Pin13Row))
        return true;
    // Only the bidirectional tie line can expand headsets; a read keeps what the product holds.
    if (row == IcsTieLineModeRow && !m_takingReceivedBytes && value.toInt() > BidirectionalTieLine)
        setRowValue(ModeOfOperationRow, 0);
    // An edit to tie line mode 1 or 2 has already put the mode of operation back to 0 here, so the
    // new tie line mode is not stored beside a headset expansion that it cannot support.
    return Va39001Model::setData(index, value, role);
}

// The orientation is tested along with the spec because section is a column number for horizontal
// headers and must not then pick a row's key.
QVariant Va39R03Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    const Va39R03RowSpec *spec = va39r03Row(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && spec && spec->key)
        return QString::fromUtf8(spec->key);
    return Va39001Model::headerData(section, orientation, role);
}

// Starts from the base's flags and adjusts only the current value column, since the other columns
// are not subject to this unit's enabling rules.
Qt::ItemFlags Va39R03Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = Va39001Model::flags(index);
    if (!index.isValid() || index.model() != this || index.column() != CurrentValueColumn)
        return result;
    const int row = index.row();
    // Changes the enabled bit alone, in either direction, so that the other flags from the base
    // survive.
    auto enableWhen = [&result](bool condition) {
        if (condition)
            result |= Qt::ItemIsEnabled;
        else
            result &= ~Qt::ItemIsEnabled;
    };
    // Comes before the enabling rules and clears the whole set of flags, so an inert row cannot be
    // selected or edited whatever the base answered.
    if (va39r03Inert(row))
        return Qt::NoItemFlags;
    // The drop cord row is enabled regardless of the base's conditions. The alert level needs J2
    // pin 11 labelled as the alert key, which is value 1 and follows headset expansion. The mode
    // of operation can be changed only with the bidirectional tie line, the same limit that
    // setData applies.
    if (row == VoxPaxDropCordRow)
        enableWhen(true);
    else if (row == FirstAlertLevelRow)
        enableWhen(editValue(J2Pin11LabelRow, CurrentValueColumn).toInt() == 1);
    else if (row == ModeOfOperationRow)
        enableWhen(editValue(IcsTieLineModeRow, CurrentValueColumn).toInt() <= BidirectionalTieLine);
    return result;
}

// An empty place is returned as it is and does not fall through: row 98 gives B:0.A4.07, row 100
// gives an empty address, and row 57, whose place is null, gets the base's.
QString Va39R03Model::memoryDotAddress(const int &row) const
{
    const Va39R03RowSpec *spec = va39r03Row(row);
    if (spec && spec->firstAddress)
        return QString::fromLatin1(spec->firstAddress);
    return Va39001Model::memoryDotAddress(row);
}

// Null covers both a row without a spec line and a line that leaves the place to the VA39-001; an
// empty string instead says that the row has no place of its own.
const char *Va39R03Model::secondRevisionAddress(const int &row)
{
    const Va39R03RowSpec *spec = va39r03Row(row);
    return spec ? spec->secondAddress : nullptr;
}

QString Va39R03Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Remote Mount - One Transceiver");
}

QString Va39R03Model::productModel() const
{
    return QStringLiteral("VA39-R03");
}

// The base must read first, because the step after it switches the product data file to this
// unit's level table.
void Va39R03Model::readModelData(const bool &initial)
{
    Va39001Model::readModelData(initial);
    readIcsOutToMicLevels(this, LevelTableFile, initial);
}

// Takes the model and the file as arguments, so the same steps can serve a model with a different
// level table. The file must be set before the table is requested, because the factory is given
// whatever productDataFile() returns at that moment. Row 100 is attached only on the initial read,
// so later reads do not repeat the append.
void Va39R03Model::readIcsOutToMicLevels(Va39001Model *model, const char *file, const bool &initial)
{
    // A later read reads the table again from its own file, with the VA39-001 tables.
    model->setProductDataFile(model->productDataFileName(QString::fromLatin1(file)));
    if (initial)
        model->lookupTableFactory(model->productDataFile(), QString::fromLatin1(IcsOutToMicLevelsGroup))
            ->rows()
            .append(IcsOutToMicRow);
}

// These two rows decide pin and box texts on the connector sheets, so a change in either must
// count as affecting them.
bool Va39R03Model::rowEffectsConnectors(const int &row) const
{
    if (row == ModeOfOperationRow || row == IcsTieLineModeRow)
        return true;
    return Va39001Model::rowEffectsConnectors(row);
}

// Outside the bidirectional mode the two load rows send bytes dictated by the tie line mode
// instead of their own values. With the Andrea tie line, type 1 sends 0x10 and type 2 sends 0x7F
// on model version 1 or 0x3F on version 2. With the GMA expansion, type 1 sends 0x00 and type 2
// sends the byte of the ICS-to-microphone level. The nested call for row 100 ends at once, since
// that row is neither of the load rows.
QByteArray Va39R03Model::toEmbedded(const int &row) const
{
    if (row == IcsType1LoadsRow || row == IcsType2LoadsRow) {
        const bool type1 = row == IcsType1LoadsRow;
        switch (editValue(IcsTieLineModeRow, CurrentValueColumn).toInt()) {
        case AndreaTieLine:
            return QByteArray(1, type1 ? Va39R03AndreaType1Loads
                                       : Va39R03AndreaType2Loads[modelVersion() > 1 ? 1 : 0]);
        case GmaHeadsetExpansion:
            return type1 ? QByteArray(1, Va39R03GmaType1Loads) : toEmbedded(IcsOutToMicRow);
        default:
            break;
        }
    }
    return Va39001Model::toEmbedded(row);
}

QVariant Va39R03Model::buttonsEnableRole(const int &row) const
{
    // The pin labels follow the mode of operation; they are shown, never chosen.
    if (CvnModel::rowInRange(row, FirstPinLabelRow, LastPinLabelRow))
        return QVariant::fromValue(QList<bool>{false, false});
    return Va39001Model::buttonsEnableRole(row);
}

// Row 63 yields the integer 2 and row 117 the text "No Value".
QVariant Va39R03Model::defaultValue(const int &row) const
{
    const Va39R03RowSpec *spec = va39r03Row(row);
    if (!spec)
        return Va39001Model::defaultValue(row);
    switch (spec->defaultKind) {
    case Va39R03TextDefault:
        return QString::fromUtf8(spec->defaultText);
    case Va39R03NumberDefault:
        return QString::fromLatin1(spec->defaultText).toInt();
    case Va39R03TableDefault:
        // Goes past Va39001Model to the generic class on purpose of the kind: row 100 is this
        // model's own and takes its default from the level table attached by
        // readIcsOutToMicLevels.
        return CvnModel::defaultValue(row);
    case Va39R03BaseDefault:
        break;
    }
    return Va39001Model::defaultValue(row);
}

// Being empty is the test used elsewhere for "not a choice row of this model", so a spec line
// without labels behaves here like a row without a line.
QStringList Va39R03Model::choiceLabels(const int &row) const
{
    QStringList labels;
    if (const Va39R03RowSpec *spec = va39r03Row(row)) {
        for (const char *label : spec->labels) {
            // The first null ends the list; row 98 stops after two labels, while row 99 runs to
            // the end of the array.
            if (!label)
                break;
            labels.append(QString::fromUtf8(label));
        }
    }
    return labels;
}

// The range check keeps an unexpected stored number, such as 2 in row 98, from indexing past the
// labels; the base then answers for it.
QVariant Va39R03Model::labelDisplayRole(const int &row, const int &value) const
{
    const QStringList labels = choiceLabels(row);
    if (value >= 0 && value < labels.size())
        return labels.at(value);
    return Va39001Model::labelDisplayRole(row, value);
}

QVariant Va39R03Model::nameDisplayRole(const int &row) const
{
    // The first receive and transmit levels are the ICS expansion's in headset expansion.
    const bool headsetExpansion = editValue(ModeOfOperationRow, CurrentValueColumn).toInt() != 0;
    // Both level rows are decided before the spec table is consulted, because their captions
    // change with the mode and cannot be held as constants.
    if (row == FirstRxInputLevelRow)
        return QString::fromLatin1(headsetExpansion ? Va39R03PhonesCaption : Va39R03Com1Caption);
    if (row == FirstTxLevelRow)
        return QString::fromLatin1(headsetExpansion ? Va39R03MicCaption : Va39R03Com1Caption);
    const Va39R03RowSpec *spec = va39r03Row(row);
    if (spec && spec->caption)
        return QString::fromUtf8(spec->caption);
    return Va39001Model::nameDisplayRole(row);
}

// The base handles the change first, then the rows that depend on it are refreshed.
void Va39R03Model::onDataChanged(const int &row, const QVariant &value)
{
    Va39001Model::onDataChanged(row, value);
    switch (row) {
    case IcsTieLineModeRow:
        // The mode of operation is enabled or disabled by the tie line mode, so its row must be
        // announced although its value may be the same.
        notifyRow(ModeOfOperationRow);
        break;
    case J2Pin11LabelRow:
        notifyRow(FirstAlertLevelRow);
        break;
    case ModeOfOperationRow:
        // Every label row from 101 to 115 takes the mode's number: mode 1 sets all fifteen to 1,
        // which turns J2 pin 11 into the alert key and J2 pin 9 into a spare.
        for (int pin = FirstPinLabelRow; pin <= LastPinLabelRow; ++pin)
            setRowValue(pin, value.toInt());
        // Only the name column is announced, as the mode changes the captions of these two rows
        // and not their levels.
        notifyRow(FirstRxInputLevelRow, NameColumn);
        notifyRow(FirstTxLevelRow, NameColumn);
        break;
    default:
        break;
    }
}

bool Va39R03Model::rowHasWidget(const int &row) const
{
    // The new rows' edits mark the data modified; the alert's audio is no control's.
    if (CvnModel::rowInRange(row, ModeOfOperationRow, LastPinLabelRow))
        return true;
    if (CvnModel::rowInRange(row, AlertDataRow, Va39R03RowCount - 1))
        return false;
    return Va39001Model::rowHasWidget(row);
}

QVariant Va39R03Model::undoNameDisplayRole(const int &row) const
{
    if (row == VoxPaxDropCordRow)
        return QString::fromLatin1(Va39R03DropCordUndoName);
    return Va39001Model::undoNameDisplayRole(row);
}

// Row 100 is formatted as a level with three decimals, so 0.25 shows as "0.250 Vrms". Choice rows
// show their label, and the base formats the rest.
QVariant Va39R03Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (row == IcsOutToMicRow)
        return QString::asprintf("%05.3f Vrms", double(value.toFloat()));
    if (!choiceLabels(row).isEmpty())
        return labelDisplayRole(row, value.toInt());
    return Va39001Model::valueDisplayRole(row, value);
}

// The passed value is ignored for the fixed pin rows, so even a differing stored value cannot show
// through. J2 pin 11 reads the current mode of operation instead: 0 in ICS expansion, 1 in headset
// expansion.
QVariant Va39R03Model::valueEditRole(const int &row, const QVariant &value) const
{
    if (CvnModel::rowInRange(row, MultiFunctionSwitchRow, Va39R03LastZeroPinRow))
        return 0;
    if (row == J2Pin11Row)
        return editValue(ModeOfOperationRow, CurrentValueColumn).toInt();
    if (row == J2Pin12Row || row == J2Pin13Row)
        return Va39R03FixedPinValue;
    return Va39001Model::valueEditRole(row, value);
}

// Comparing the text with the number written back admits only the plain form: row 98 takes "0" and
// "1", but not "01", "+1", " 1" or "2".
bool Va39R03Model::acceptsValue(const int &row, const QString &text) const
{
    // A choice row of this model takes one of its values.
    const QStringList labels = choiceLabels(row);
    if (!labels.isEmpty()) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        return ok && text == QString::number(value) && value >= 0 && value < labels.size();
    }
    return Va39001Model::acceptsValue(row, text);
}

// This list and the ones below tell the base's shared code which rows exist on this unit; an empty
// list stands for a function it lacks.
QList<int> Va39R03Model::transceiverRows() const
{
    return {Va39R03TransceiverRow};
}

QList<int> Va39R03Model::receiverRows() const
{
    return {Va39R03FirstReceiverRow, DirectRtRow};
}

QList<int> Va39R03Model::paRows() const
{
    return QList<int>();
}

// Shares the empty list of paRows, so giving that method rows would also give this unit CVR rows.
QList<int> Va39R03Model::cvrRows() const
{
    return paRows();
}

QList<int> Va39R03Model::alertAudioFileRows() const
{
    return {FirstAlertAudioFileRow};
}

QList<int> Va39R03Model::alertAudioLevelRows() const
{
    return {FirstAlertLevelRow};
}

// The first and last alert data rows are the same, row 116, in keeping with an alert count of 1;
// rows 117 and 118 are marked as not used by their keys.
int Va39R03Model::firstAlertAudioDataRow() const
{
    return AlertDataRow;
}

int Va39R03Model::lastAlertAudioDataRow() const
{
    return AlertDataRow;
}

int Va39R03Model::alertCount() const
{
    return 1;
}

// A pin label is interpreted as if its text had been saved in the mode row, and byte is passed
// along for that call to use. The redirect happens once, since row 98 lies outside the label
// range.
QString Va39R03Model::earlierReadValue(const int &row, const QString &text, int *byte) const
{
    if (rowInRange(row, FirstPinLabelRow, LastPinLabelRow))
        return earlierReadValue(ModeOfOperationRow, text, byte);
    return Va39001Model::earlierReadValue(row, text, byte);
}

// Must redirect the same rows as earlierReadValue, so that a saved label is judged by the mode's
// rules in both.
bool Va39R03Model::readCanShow(const int &row, const QString &text) const
{
    if (rowInRange(row, FirstPinLabelRow, LastPinLabelRow))
        return readCanShow(ModeOfOperationRow, text);
    return Va39001Model::readCanShow(row, text);
}
