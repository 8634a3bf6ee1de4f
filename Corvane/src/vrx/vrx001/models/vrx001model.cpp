/*
 * Adapts the VA39-002 configuration to the VRX-001 by looking a row up in one table and passing on
 * to the base classes what the table leaves null or marks as base. The table drives addresses,
 * defaults, captions, shown texts and edit values. A few rows are handled in code instead, such as
 * J2 pins 6 and 11, which are kept in step whenever one of them changes. Level tables are read in
 * two steps: the base's first, then the one for row 44 from the unit's own file.
 */
#include "vrx001model.h"

#include "lookuptable.h"

namespace {

// Selects how defaultValue makes a row's default: row 3 gives the text COM3, row 123 the number 2,
// and row 75 whatever the VA39-002 gives.
enum Vrx001DefaultKind {
    Vrx001BaseDefault,  // the VA39-002's
    Vrx001TextDefault,  // the text as given
    Vrx001NumberDefault // the text read as an integer
};

// How a row shows its value (display role).
enum Vrx001ShownAs {
    Vrx001ShownBase,      // the VA39-002's
    Vrx001ShownValue,     // the value unchanged
    Vrx001ShownVa39001,   // the VA39-001's rule
    Vrx001ShownEnabled,   // 1 "Enabled", else "Disabled"
    Vrx001ShownLabel,     // the row's label text
    Vrx001ShownNumber,    // the edit value as text
    Vrx001ShownSelector,  // the legend of button value + 1
    Vrx001ShownOffSwitch, // 0 the first legend, else "OFF"
    Vrx001ShownTwoWay,    // 0 the first legend, else the second
    Vrx001ShownThreeWay,  // 0 the first legend, 1 the second, else "OFF"
    Vrx001ShownNotUsed    // "N/A"
};

// What the edit role gives.
enum Vrx001EditAs {
    Vrx001EditBase,        // the VA39-002's
    Vrx001EditValue,       // the value unchanged
    Vrx001EditZero,        // always 0
    Vrx001EditResetInput,  // 1 while J3 pin 13 is a reset input, else 0
    Vrx001EditResetOutput, // 1 while J3 pin 13 is a reset output, else 0
    Vrx001EditInteger      // the value as an integer
};

// The rows the VRX-001 changes or adds. A null key, place or caption is the VA39-002's (the
// second place: the VA39-002 second version's); an empty caption is none. A caption's %1 and %2
// are the legends of the buttons named.
struct Vrx001RowSpec
{
    int row;
    const char *key;
    const char *firstAddress;
    const char *secondAddress;
    Vrx001DefaultKind defaultKind;
    const char *defaultText;
    const char *caption;
    int firstLegend;
    int secondLegend;
    Vrx001ShownAs shownAs;
    Vrx001EditAs editAs;
};

// One line per row; texts are UTF-8.
const Vrx001RowSpec Vrx001RowSpecs[] = {
    {3, nullptr, nullptr, nullptr, Vrx001TextDefault, "COM3", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {4, nullptr, nullptr, nullptr, Vrx001TextDefault, "COM4", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {5, nullptr, nullptr, nullptr, Vrx001TextDefault, "COM5", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {6, nullptr, nullptr, nullptr, Vrx001TextDefault, "COM6", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {7, nullptr, nullptr, nullptr, Vrx001TextDefault, "NAV1", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {8, nullptr, nullptr, nullptr, Vrx001TextDefault, "NAV2", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {9, "Button_8", nullptr, nullptr, Vrx001TextDefault, "NAV3", nullptr, -1, -1, Vrx001ShownValue, Vrx001EditValue},
    {10, nullptr, nullptr, nullptr, Vrx001TextDefault, "NAV4", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {11, nullptr, nullptr, nullptr, Vrx001TextDefault, "NAV5", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {28, nullptr, nullptr, nullptr, Vrx001BaseDefault, "", "%1:", 9, -1, Vrx001ShownBase, Vrx001EditBase},
    {30, nullptr, nullptr, nullptr, Vrx001BaseDefault, "", "%1:", 11, -1, Vrx001ShownBase, Vrx001EditBase},
    {37, nullptr, "D:0.A4.00", "D:0.54.00", Vrx001BaseDefault, "", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {38, nullptr, "D:0.A4.03", "D:0.54.01", Vrx001BaseDefault, "", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {39, nullptr, "D:0.A4.01", "D:0.54.03", Vrx001BaseDefault, "", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {40, nullptr, "D:0.A4.02", "D:0.54.02", Vrx001BaseDefault, "", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {41, nullptr, "D:0.A6.00", "D:0.56.00", Vrx001BaseDefault, "", "%1", 9, -1, Vrx001ShownBase, Vrx001EditBase},
    {42, nullptr, "D:0.A6.01", "D:0.56.03", Vrx001BaseDefault, "", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {43, nullptr, "D:0.A6.02", "D:0.56.02", Vrx001BaseDefault, "", "%1", 11, -1, Vrx001ShownBase, Vrx001EditBase},
    {44, nullptr, "D:0.A6.03", "D:0.56.01", Vrx001BaseDefault, "", nullptr, -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {55, nullptr, nullptr, nullptr, Vrx001BaseDefault, "", "COM1 thru COM6 RX input Level on PHN output:", -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {56, "SideTonePaLevel", nullptr, nullptr, Vrx001BaseDefault, "", "%1 MIC output signal Level on PHN output:", 6, -1, Vrx001ShownVa39001, Vrx001EditBase},
    {75, nullptr, nullptr, nullptr, Vrx001BaseDefault, "", "Configure %1 Switch as Rear Music Selector", 10, -1, Vrx001ShownBase, Vrx001EditBase},
    {76, nullptr, nullptr, nullptr, Vrx001BaseDefault, "", "Music Left:", -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {77, nullptr, nullptr, nullptr, Vrx001BaseDefault, "", "Music Right:", -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {101, "Com1Nav1EmerSelect (Not Used)", "I:0.A0.03.HD", "I:0.A0.03.HD", Vrx001NumberDefault, "0", "", -1, -1, Vrx001ShownBase, Vrx001EditZero},
    {102, "Com2Nav2EmerSelect (Not Used)", "I:0.A0.06.HD", "I:0.A0.06.HD", Vrx001NumberDefault, "0", "", -1, -1, Vrx001ShownBase, Vrx001EditZero},
    {103, "ResetInputEnable", "I:0.A0.01", "I:0.A0.01", Vrx001BaseDefault, "", "", -1, -1, Vrx001ShownValue, Vrx001EditResetInput},
    {104, "ResetTimerEnable", "I:0.A0.02", "I:0.A0.02", Vrx001BaseDefault, "", "", -1, -1, Vrx001ShownValue, Vrx001EditResetOutput},
    {105, "LockButtonLegends", "", "", Vrx001NumberDefault, "0", "Lock Button Legends", -1, -1, Vrx001ShownEnabled, Vrx001EditBase},
    {106, "J3Pin13", "", "", Vrx001NumberDefault, "0", "Pin 13:", -1, -1, Vrx001ShownLabel, Vrx001EditBase},
    {107, "RxVolumeKnob", "", "", Vrx001NumberDefault, "0", "RX Volume", -1, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {108, "VoxVolumeKnob", "", "", Vrx001NumberDefault, "0", "VOX Volume", -1, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {109, "IcsVolumeKnob", "", "", Vrx001NumberDefault, "0", "ICS Volume", -1, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {110, "TxRotaryKnob", "", "", Vrx001NumberDefault, "0", "TX Selector", -1, -1, Vrx001ShownSelector, Vrx001EditInteger},
    {111, "ToggleSwitch_0", "", "", Vrx001NumberDefault, "1", "%1 Switch", 1, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {112, "ToggleSwitch_1", "", "", Vrx001NumberDefault, "1", "%1 Switch", 2, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {113, "ToggleSwitch_2", "", "", Vrx001NumberDefault, "1", "%1 Switch", 3, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {114, "ToggleSwitch_3", "", "", Vrx001NumberDefault, "1", "%1 Switch", 4, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {115, "ToggleSwitch_4", "", "", Vrx001NumberDefault, "1", "%1 Switch", 5, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {116, "ToggleSwitch_5", "", "", Vrx001NumberDefault, "1", "%1 Switch", 6, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {117, "ToggleSwitch_6", "", "", Vrx001NumberDefault, "1", "%1 Switch", 7, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {118, "ToggleSwitch_7", "", "", Vrx001NumberDefault, "1", "%1 Switch", 8, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {119, "ToggleSwitch_8", "", "", Vrx001NumberDefault, "1", "%1 Switch", 9, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {120, "ToggleSwitch_9", "", "", Vrx001NumberDefault, "1", "%1 Switch", 10, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {121, "ToggleSwitch_10", "", "", Vrx001NumberDefault, "1", "%1 Switch", 11, -1, Vrx001ShownOffSwitch, Vrx001EditInteger},
    {122, "ToggleSwitch_11", "", "", Vrx001NumberDefault, "1", "%1-%2 Switch", 12, 16, Vrx001ShownTwoWay, Vrx001EditInteger},
    {123, "ToggleSwitch_12", "", "", Vrx001NumberDefault, "2", "%1-%2 Switch", 13, 17, Vrx001ShownThreeWay, Vrx001EditInteger},
    {124, "RtVolumeKnob_0", "", "", Vrx001NumberDefault, "0", "%1 Volume", 1, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {125, "RtVolumeKnob_1", "", "", Vrx001NumberDefault, "0", "%1 Volume", 2, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {126, "RtVolumeKnob_2", "", "", Vrx001NumberDefault, "0", "%1 Volume", 3, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {127, "RtVolumeKnob_3", "", "", Vrx001NumberDefault, "0", "%1 Volume", 4, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {128, "RtVolumeKnob_4", "", "", Vrx001NumberDefault, "0", "%1 Volume", 5, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {129, "RtVolumeKnob_5", "", "", Vrx001NumberDefault, "0", "%1 Volume", 6, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {130, "RtVolumeKnob_6", "", "", Vrx001NumberDefault, "0", "%1 Volume", 7, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {131, "RtVolumeKnob_7", "", "", Vrx001NumberDefault, "0", "%1 Volume", 8, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {132, "RtVolumeKnob_8", "", "", Vrx001NumberDefault, "0", "%1 Volume", 9, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {133, "RtVolumeKnob_9", "", "", Vrx001NumberDefault, "0", "%1 Volume", 10, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {134, "RtVolumeKnob_10", "", "", Vrx001NumberDefault, "0", "%1 Volume", 11, -1, Vrx001ShownNumber, Vrx001EditInteger},
    {135, "AlertAudioData_0", "", "", Vrx001TextDefault, "", "", -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {136, "AlertAudioData_1", "", "", Vrx001TextDefault, "", "", -1, -1, Vrx001ShownBase, Vrx001EditBase},
    {137, "AlertAudioData_2 (Not Used)", "", "", Vrx001TextDefault, "", "", -1, -1, Vrx001ShownNotUsed, Vrx001EditBase},
};

// Finds the table line of a row, or null for a row the table does not name, so a caller has to
// test for null before reading the line. The scan stops at the first match; a second line for the
// same row would have no effect.
const Vrx001RowSpec *vrx001Row(const int &row)
{
    for (const Vrx001RowSpec &spec : Vrx001RowSpecs) {
        if (spec.row == row)
            return &spec;
    }
    return nullptr;
}

// Indexed by the value of row 106, so the order is fixed: 0 is the reset output and 1 the reset
// input, which is also how valueEditRole reads that row.
const char *const Vrx001J3Pin13Labels[] = {"RESET OUTPUT", "RESET INPUT"};
const char *const Vrx001Off = "OFF";
const char *const Vrx001NotUsed = "N/A";
// Button 10's legend names the rear music selector (row 75).
const int Vrx001MusicSelectorLegend = 10;
// The last row that rtButtonModelRow turns into a button: 30 less 19 is button 11.
const int Vrx001LastRadioRtRow = 30;

} // namespace

Vrx001Model::Vrx001Model(QObject *parent)
    : Va39002Model(parent)
{
    setObjectName(QStringLiteral("Vrx001Model"));
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFile)));
    setLegendsGroupName(QString::fromLatin1(DefaultLegendsGroup));
    // Assigning replaces the whole map, so entries set by the base constructor do not remain
    // beside these.
    j1InterfaceMap() = {{1, 69}, {2, 20}, {3, 21}, {4, 22}, {5, 23}, {6, 24}, {7, 25},
                        {8, 26}, {9, 27}, {10, 28}, {11, 29}, {12, 30}, {13, 31}};
    j2InterfaceMap() = {{1, 20}, {2, 21}, {3, 22}, {4, 23}, {5, 24}, {6, 25}};
}

int Vrx001Model::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so an item has no child rows. The count is one more than the last row,
    // 137, because rows start at 0.
    return parent.isValid() ? 0 : Vrx001RowCount;
}

// Asks the base first and keeps its answer except for the tooltip of row 105 and the list of
// choices of row 106.
QVariant Vrx001Model::data(const QModelIndex &index, int role) const
{
    const QVariant answer = Va39002Model::data(index, role);
    // The row tests below mean nothing for an invalid index or for one of another model, so these
    // keep the base's answer.
    if (!index.isValid() || index.model() != this)
        return answer;
    if (role == Qt::ToolTipRole && index.row() == LockButtonLegendsRow)
        return tr("Check to prevent the Button Labels on the Faceplate from being changed.");
    // The choices stand in the order of their values: the entry at position 0 is the text
    // labelDisplayRole gives for the value 0.
    if (role == LookupValuesRole && index.row() == J3Pin13Row)
        return QStringList{QString::fromLatin1(Vrx001J3Pin13Labels[0]), QString::fromLatin1(Vrx001J3Pin13Labels[1])};
    return answer;
}

// Gives the row's key as its vertical header where the table has one, such as Button_8 for row 9.
// Rows 3 to 8 have a null key and take the base's header.
QVariant Vrx001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    const Vrx001RowSpec *spec = vrx001Row(section);
    // The lookup ran before the orientation was known, so column 9 would find the line of row 9 as
    // well; the orientation test leaves column headers to the base.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && spec && spec->key)
        return QString::fromLatin1(spec->key);
    return Va39002Model::headerData(section, orientation, role);
}

// Takes every flag from a single cell, the current value of the lighting input level. The other
// columns of that row keep the base's flags.
Qt::ItemFlags Vrx001Model::flags(const QModelIndex &index) const
{
    // The VRX-001 takes no lighting voltage.
    if (index.isValid() && index.row() == LightingInputLevelRow && index.column() == CurrentValueColumn)
        return Qt::NoItemFlags;
    return Va39002Model::flags(index);
}

QString Vrx001Model::memoryDotAddress(const int &row) const
{
    const Vrx001RowSpec *spec = vrx001Row(row);
    // The test is for null, not for empty. Rows 105 to 137 have an empty address, which is
    // returned as it stands and not replaced by the base's answer.
    if (spec && spec->firstAddress)
        return QString::fromLatin1(spec->firstAddress);
    return Va39002Model::memoryDotAddress(row);
}

// Returns null both for a row without a table line and for a line whose second place is null, such
// as row 3; Vrx001Modelv2 treats the two alike. Row 37 gives D:0.54.00.
const char *Vrx001Model::secondVersionAddress(const int &row)
{
    const Vrx001RowSpec *spec = vrx001Row(row);
    return spec ? spec->secondAddress : nullptr;
}

QString Vrx001Model::productDescription() const
{
    return QStringLiteral("Remote Audio Controller");
}

QString Vrx001Model::productModel() const
{
    return QStringLiteral("VRX-001");
}

void Vrx001Model::readModelData(const bool &initial)
{
    // The VA39-001 reading names its own file; the unit's own file then gives the first
    // version's direct levels and its legend lists.
    Va39002Model::readModelData(initial);
    // Has to stand between the two readings: the base's leaves its own file set, and
    // readDirect1Levels reads whichever file the model holds at that moment.
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFile)));
    readDirect1Levels(this, initial);
}

// Works on the model passed in, so Vrx001Modelv2 can use it too after setting its own level file.
void Vrx001Model::readDirect1Levels(Vrx001Model *model, const bool &initial)
{
    // Row 44 leaves the shared table so that it is not listed in two tables. On a later reading
    // the lookup could give the row's own table, and taking the row out of that one would undo the
    // split.
    if (initial) {
        if (LookUpTable *shared = model->lookupTable(LastRxInputLevelRow))
            shared->rows().removeAll(LastRxInputLevelRow);
    }
    model->readLevelTables(initial, model->productDataFile(),
                           {{Direct1LevelsGroup, {LastRxInputLevelRow}}});
}

QByteArray Vrx001Model::toEmbedded(const int &row) const
{
    // The VA39-002 writes 0 for the PA sidetone level; here it is a level again.
    if (row == SideTonePaLevelRow)
        return Va39001Model::toEmbedded(row);
    return Va39002Model::toEmbedded(row);
}

// Gives two flags for J2 pin 6 and three for pin 11, all true. Counted from 0, the last choices
// are 1 and 2, the very values that onDataChanged sets together, so both have to be selectable.
QVariant Vrx001Model::buttonsEnableRole(const int &row) const
{
    if (row == J2Pin6Row)
        return QVariant::fromValue(QList<bool>{true, true});
    if (row == J2Pin11Row)
        return QVariant::fromValue(QList<bool>{true, true, true});
    return Va39002Model::buttonsEnableRole(row);
}

QVariant Vrx001Model::defaultValue(const int &row) const
{
    const Vrx001RowSpec *spec = vrx001Row(row);
    if (!spec)
        return Va39002Model::defaultValue(row);
    switch (spec->defaultKind) {
    case Vrx001TextDefault:
        return QString::fromUtf8(spec->defaultText);
    // The table holds the number as text and it is given as an integer: row 111 starts at 1, which
    // valueDisplayRole shows as OFF.
    case Vrx001NumberDefault:
        return QString::fromLatin1(spec->defaultText).toInt();
    // Leaves the switch for the base call after it; the default text of such a line is not read.
    case Vrx001BaseDefault:
        break;
    }
    return Va39002Model::defaultValue(row);
}

QVariant Vrx001Model::labelDisplayRole(const int &row, const int &value) const
{
    // The range test guards the array index; any other value is left to the base.
    if (row == J3Pin13Row && (value == 0 || value == 1))
        return QString::fromLatin1(Vrx001J3Pin13Labels[value]);
    return Va39002Model::labelDisplayRole(row, value);
}

// Builds the row's name. A null caption asks the base, an empty one gives an invalid value, and
// otherwise the button legends are filled in at each call, so the name follows an edited legend.
// With legends A and B on buttons 12 and 16, row 122 reads A-B Switch.
QVariant Vrx001Model::nameDisplayRole(const int &row) const
{
    const Vrx001RowSpec *spec = vrx001Row(row);
    if (!spec || !spec->caption)
        return Va39002Model::nameDisplayRole(row);
    const QString caption = QString::fromUtf8(spec->caption);
    if (caption.isEmpty())
        return QVariant();
    // Both legends go into one arg call. With two calls in a row, a %2 typed into the first legend
    // would be replaced as well.
    if (spec->secondLegend > 0)
        return caption.arg(editText(spec->firstLegend), editText(spec->secondLegend));
    // A legend number of -1 means the caption has no place marker, so arg is not called on it.
    return spec->firstLegend > 0 ? caption.arg(editText(spec->firstLegend)) : caption;
}

// Passes a change on to the base, then brings dependent rows into line. The other pin is written
// only when its value differs, so if that write comes back through this method the pair already
// agrees and the exchange ends.
void Vrx001Model::onDataChanged(const int &row, const QVariant &value)
{
    // The multi-function switch drives no pins here.
    if (row == MultiFunctionSwitchRow)
        return;
    Va39002Model::onDataChanged(row, value);
    switch (row) {
    // With both pins at 0, setting pin 6 to 1 writes 2 to pin 11; the change of pin 11 then finds
    // pin 6 at 1 and writes nothing.
    case J2Pin6Row:
        // J2 pin 6 and pin 11 are set together: pin 6 at 1 exactly when pin 11 is at 2.
        if (value.toInt() == 1) {
            if (rowInteger(J2Pin11Row) != 2)
                setRowValue(J2Pin11Row, 2);
        } else if (rowInteger(J2Pin11Row) == 2) {
            // Pin 11 may not stay at 2 once pin 6 has left 1. At 0 or 1 it would have been left
            // alone.
            setRowValue(J2Pin11Row, 0);
        }
        break;
    case J2Pin11Row:
        if (value.toInt() == 2) {
            if (rowInteger(J2Pin6Row) != 1)
                setRowValue(J2Pin6Row, 1);
        } else if (rowInteger(J2Pin6Row) != 0) {
            // Every value of pin 11 other than 2 takes pin 6 back to 0, so moving pin 11 from 2 to
            // 1 also clears pin 6.
            setRowValue(J2Pin6Row, 0);
        }
        break;
    // A button's number is also the row of its legend, so this is an edit of button 10's text. The
    // caption of row 75 is made from that text on request, and its name cell has to be announced
    // as changed.
    case Vrx001MusicSelectorLegend:
        notifyRow(MusicRearSelectorRow, NameColumn);
        break;
    default:
        break;
    }
}

// Rows 105 to 134 have a widget, rows 101 to 104 and 135 to 137 have none, and the rows below 101
// are the base's to decide.
bool Vrx001Model::rowHasWidget(const int &row) const
{
    if (row >= LockButtonLegendsRow && row <= LastRtVolumeKnobRow)
        return true;
    // Relies on the test above having already taken rows 105 to 134 out of this range.
    if (row >= Com1Nav1EmerSelectRow)
        return false;
    return Va39002Model::rowHasWidget(row);
}

QVariant Vrx001Model::undoNameDisplayRole(const int &row) const
{
    // The caption Pin 13: does not say which connector is meant, so the undo text puts J3 in
    // front.
    if (row == J3Pin13Row)
        return QStringLiteral("J3 ") + nameString(row);
    return Va39002Model::undoNameDisplayRole(row);
}

// Turns a value into the text shown, by the row's shownAs. In row 110 the value 0 gives button 1's
// legend. In row 122 it gives button 12's, and any other value button 16's. In row 123 the default
// 2 gives OFF.
QVariant Vrx001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    const Vrx001RowSpec *spec = vrx001Row(row);
    if (!spec)
        return Va39002Model::valueDisplayRole(row, value);
    // A legend outside the buttons (a selector beyond the last) is empty.
    auto legendOf = [this](int button) {
        return button >= FirstButtonRow && button <= LastButtonRow ? editText(button) : QString();
    };
    // A value that is no number converts to 0, which for the toggle switches means the first
    // legend and not OFF.
    const int position = value.toInt();
    switch (spec->shownAs) {
    case Vrx001ShownBase:
        break;
    case Vrx001ShownValue:
        return value;
    case Vrx001ShownVa39001:
        // Row 56 passes over the VA39-002's rule, just as toEmbedded does for the same row.
        return Va39001Model::valueDisplayRole(row, value);
    case Vrx001ShownEnabled:
        return position == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    case Vrx001ShownLabel:
        return labelDisplayRole(row, position);
    case Vrx001ShownNumber:
        // Goes through the edit value so that the shown text and the edited number agree: a stored
        // text 007 is shown as 7.
        return valueEditRole(row, value).toString();
    case Vrx001ShownSelector:
        // Selector positions count from 0 and buttons from 1, hence the added 1.
        return legendOf(position + 1);
    case Vrx001ShownOffSwitch:
        // Anything but 0 counts as off, not just the default of 1.
        return position == 0 ? legendOf(spec->firstLegend) : QString::fromLatin1(Vrx001Off);
    case Vrx001ShownTwoWay:
        return legendOf(position == 0 ? spec->firstLegend : spec->secondLegend);
    case Vrx001ShownThreeWay:
        if (position == 0)
            return legendOf(spec->firstLegend);
        // Position 0 has returned above; 1 is the second legend and all the rest, the default 2
        // included, is OFF.
        return position == 1 ? legendOf(spec->secondLegend) : QString::fromLatin1(Vrx001Off);
    case Vrx001ShownNotUsed:
        return QString::fromLatin1(Vrx001NotUsed);
    }
    // Reached by the lines marked Vrx001ShownBase, which are in the table for some other reason,
    // as row 3 is for its default.
    return Va39002Model::valueDisplayRole(row, value);
}

// Rows 103 and 104 ignore their stored value and follow row 106: at 0 they give 0 and 1, at 1 they
// give 1 and 0, so exactly one of them is set. Rows 101 and 102 give 0 whatever is stored.
QVariant Vrx001Model::valueEditRole(const int &row, const QVariant &value) const
{
    const Vrx001RowSpec *spec = vrx001Row(row);
    if (!spec)
        return Va39002Model::valueEditRole(row, value);
    switch (spec->editAs) {
    case Vrx001EditBase:
        break;
    case Vrx001EditValue:
        return value;
    case Vrx001EditZero:
        return 0;
    case Vrx001EditResetInput:
        return editInteger(J3Pin13Row) != 0 ? 1 : 0;
    case Vrx001EditResetOutput:
        return editInteger(J3Pin13Row) == 0 ? 1 : 0;
    case Vrx001EditInteger:
        return value.toInt();
    }
    return Va39002Model::valueEditRole(row, value);
}

// Accepting the text unread has no effect on what rows 101 to 104 give for editing, because
// valueEditRole does not use their stored value.
bool Vrx001Model::acceptsValue(const int &row, const QString &text) const
{
    // The reset and select pins take nothing from a file: row 106 and fixed values decide them.
    if (row >= Com1Nav1EmerSelectRow && row <= ResetTimerEnableRow)
        return true;
    return Va39002Model::acceptsValue(row, text);
}

int Vrx001Model::firstAlertAudioDataRow() const
{
    return FirstAlertDataRow;
}

// Takes in row 137 as well, although valueDisplayRole shows that row as N/A.
int Vrx001Model::lastAlertAudioDataRow() const
{
    return LastAlertDataRow;
}

// Maps a receive-level row to the row of its button by taking off 19: row 20 gives 1 and row 30
// gives 11. The result -1 means that there is no button.
int Vrx001Model::rtButtonModelRow(const int &row) const
{
    // Radio positions 1 to 11 are buttons 1 to 11; the two direct inputs have none.
    if (row < FirstRtRow)
        return row;
    if (row <= Vrx001LastRadioRtRow)
        return row - 19;
    // Without this test the two rows would reach the last return and come back as if they were
    // rows of their own buttons.
    if (row == DirectRtRow || row == PaRtRow)
        return -1;
    return row;
}
