/*
 * Answers as the VA39-R04's table model by changing and adding rows on top of the VA39-001 model.
 * Captions, defaults, addresses and labels are looked up in the constant tables below, and rows
 * these do not cover go to the base class. The mode of operation and the ICS mode steer the rest:
 * which levels are enabled, which bytes the tie line's two potentiometers get and which contact
 * labels show. A change passes through onDataChanged(), which keeps mirrored rows equal and
 * announces rows that depend on the changed one.
 */
#include "va39r04model.h"

#include "lookuptable.h"

#include <QPair>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// Tells defaultValue() where a row's default comes from, and so whether the line's default text is
// read at all.
enum R04DefaultKind {
    R04BaseDefault,   // the VA39-001's
    R04TableDefault,  // the default entry of the row's level table, else "No Value"
    R04NumberDefault, // the text read as an integer
    R04TextDefault    // the text as given
};

// The rows the VA39-R04 changes or adds. A null key, caption or place is the VA39-001's; past
// the VA39-001 rows a null caption is none and a null place is no place.
struct R04RowSpec
{
    int row;
    const char *key;
    const char *caption;
    // memoryDotAddress() reads this place from the mode of operation row on, and
    // secondRevisionAddress() returns the other one. The Andrea levels have neither, since the tie
    // line's potentiometers carry them.
    const char *firstAddress;
    const char *secondAddress;
    R04DefaultKind defaultKind;
    const char *defaultText;
};

// One line per row.
const R04RowSpec R04RowSpecs[] = {
    {31, nullptr, "DIRECT1:", nullptr, nullptr, R04BaseDefault, ""},
    {44, nullptr, "DIRECT1", nullptr, nullptr, R04BaseDefault, ""},
    {55, nullptr, "COM1 RX input Level on PHN output:", nullptr, nullptr, R04BaseDefault, ""},
    {57, nullptr, nullptr, nullptr, nullptr, R04NumberDefault, "0"},
    {58, nullptr, nullptr, nullptr, nullptr, R04NumberDefault, "0"},
    {59, nullptr, nullptr, nullptr, nullptr, R04NumberDefault, "0"},
    {60, nullptr, nullptr, nullptr, nullptr, R04NumberDefault, "0"},
    {61, nullptr, nullptr, nullptr, nullptr, R04NumberDefault, "0"},
    {63, nullptr, nullptr, nullptr, nullptr, R04NumberDefault, "2"},
    {64, nullptr, nullptr, nullptr, nullptr, R04NumberDefault, "2"},
    {76, nullptr, "Music Left (Rear Connector):", nullptr, nullptr, R04BaseDefault, ""},
    {83, nullptr, "PAX 5 to 7 Drop Cord Enable. (Sets the VOX Threshold level for PAX 5 to 7 to minimum. (Live Mode))", nullptr, nullptr, R04NumberDefault, "1"},
    {98, "Mode Of Operation", "Mode Of Operation:", "B:0.A4.07", "B:1.AA.1A", R04NumberDefault, "0"},
    {99, "ICS Mode", "ICS Mode:", "B:0.A4.08", "B:1.AA.1B", R04NumberDefault, "1"},
    {100, "ICS Output Level (Andreas Mode)", "ICS Output Level Adjust:", nullptr, nullptr, R04TableDefault, ""},
    {101, "ICS Input Level (Andreas Mode)", "ICS Input Level Adjust:", nullptr, nullptr, R04TableDefault, ""},
    {102, "ICS Output Level (Headset Expansion Type B)", "HEADSET Expansion Mic Output to J1 pins 16/35:", nullptr, nullptr, R04TableDefault, ""},
    {103, "ICS Expansion Mic Output (COM1 Tx Level)", "HEADSET Expansion Mic Output to J2 pins 18/35:", nullptr, nullptr, R04TableDefault, ""},
    {104, "ICS Expansion Phones Input (COM1 Rx Level)", "HEADSET Expansion Phones Input from J1 pins 2/21:", nullptr, nullptr, R04TableDefault, ""},
    {105, "ICS Expansion Phones Input (DIRECT Rx Level)", "HEADSET Expansion Phones Input from J1 pins 13/22:", nullptr, nullptr, R04TableDefault, ""},
    {106, "VOX Control", "VOX Control", "I:1.A8.01", "I:1.A8.01", R04NumberDefault, "0"},
    {107, "J1 Pin2 Label", "Pin 2/21:", nullptr, nullptr, R04NumberDefault, "0"},
    {108, "J1 Pin13 Label", "Pin 13/32:", nullptr, nullptr, R04NumberDefault, "0"},
    {109, "J1 Pin15 Label", "Pin 15/34:", nullptr, nullptr, R04NumberDefault, "0"},
    {110, "J1 Pin16 Label", "Pin 16/35:", nullptr, nullptr, R04NumberDefault, "0"},
    {111, "J2 Pin1 Label", "Pin 1:", nullptr, nullptr, R04NumberDefault, "0"},
    {112, "J2 Pin6 Label", "Pin 6:", nullptr, nullptr, R04NumberDefault, "0"},
    {113, "J2 Pin7 Label", "Pin 7:", nullptr, nullptr, R04NumberDefault, "0"},
    {114, "J2 Pin8 Label", "Pin 8:", nullptr, nullptr, R04NumberDefault, "0"},
    {115, "J2 Pin9 Label", "Pin 9:", nullptr, nullptr, R04NumberDefault, "0"},
    {116, "J2 Pin10 Label", "Pin 10:", nullptr, nullptr, R04NumberDefault, "0"},
    {117, "J2 Pin11 Label", "Pin 11:", nullptr, nullptr, R04NumberDefault, "0"},
    {118, "J2 Pin12 Label", "Pin 12:", nullptr, nullptr, R04NumberDefault, "0"},
    {119, "J2 Pin13 Label", "Pin 13:", nullptr, nullptr, R04NumberDefault, "0"},
    {120, "J2 Pin18 Label", "Pin 18/35:", nullptr, nullptr, R04NumberDefault, "0"},
    {121, "J2 Pin27 Label", "Pin 27/44:", nullptr, nullptr, R04NumberDefault, "0"},
    {122, "J2 Pin28 Label", "Pin 28/45:", nullptr, nullptr, R04NumberDefault, "0"},
    {123, "J2 Pin29 Label", "Pin 29/46:", nullptr, nullptr, R04NumberDefault, "0"},
    {124, "AlertAudioData_0", nullptr, nullptr, nullptr, R04TextDefault, ""},
    {125, "AlertAudioData_1 (Not Used)", nullptr, nullptr, nullptr, R04TableDefault, ""},
    {126, "AlertAudioData_2 (Not Used)", nullptr, nullptr, nullptr, R04TableDefault, ""},
};

// The line of a table for a row; null when the table has none.
template<typename Line, std::size_t Count>
const Line *lineOfRow(const Line (&table)[Count], const int &row)
{
    // The first matching line wins, so a row may have one line at most in a table; a second would
    // not be reached. Count is deduced from the array, so a table can grow without a length to
    // keep in step.
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&row](const Line &line) { return line.row == row; });
    return found == std::end(table) ? nullptr : found;
}

// Null for a row without a line, which callers take as the sign to use the VA39-001's answer or,
// past its rows, none.
const R04RowSpec *r04Row(const int &row)
{
    return lineOfRow(R04RowSpecs, row);
}

// Which of a row's three texts labels a value.
enum R04LabelTest {
    R04LabelPick,     // values 0, 1 and 2 their own text; others the VA39-001's label
    R04LabelOnOff,    // 0 the first text, any other value the second
    R04LabelModeA,    // a value with bit 1 cleared that is not 0 the second text, else the first
    R04LabelTwoOrMore // a value 2 or more (taken as unsigned) the third text, else the first
};

struct R04Labels
{
    int row;
    R04LabelTest test;
    // The number of values that can be chosen. It bounds acceptsValue() and the list that data()
    // returns: row 106 has 2, so its empty third text is not offered.
    int choices;
    const char *texts[3];
};

// One line per row: the texts for the values 0, 1 and 2 (for modes of operation, the contact's
// function in ICS expansion, headset expansion type A and type B).
const R04Labels R04LabelTable[] = {
    {98, R04LabelPick, 3, {"ICS EXPANSION\nVarnel/NAT/Andrea", "HEADSET EXPANSION\nType A", "HEADSET EXPANSION\nType B"}},
    {99, R04LabelPick, 3, {"Type 1 (NAT Original: 340 mVrms)", "Type 2 (NAT Super Tie: 1.2 Vrms)", "Andrea TIE Line"}},
    {106, R04LabelOnOff, 2, {"Internal VOX Control", "External VOX Control", ""}},
    {107, R04LabelModeA, 3, {"COM1 RX HI/LO INPUT", "HEADSET EXPANSION PHONES HI/LO INPUT", "COM1 RX HI/LO INPUT"}},
    {108, R04LabelTwoOrMore, 3, {"DIRECT AUDIO HI/LO", "DIRECT AUDIO HI/LO", "HEADSET EXPANSION PHONES HI/LO INPUT"}},
    {109, R04LabelPick, 3, {"ICS TIE MUTE", "SPARE 24", "HEADSET EXPANSION MIC MUTE"}},
    {110, R04LabelPick, 3, {"ICS TIE HI/LO", "SPARE 23 / SPARE 24", "HEADSET EXPANSION MIC HI/LO"}},
    {111, R04LabelModeA, 3, {"COM 1 PTT OUTPUT", "ICS EXPANSION PTT OUTPUT", "COM 1 PTT OUTPUT"}},
    {112, R04LabelModeA, 3, {"PAX 3 TX PTT INPUT", "PAX 3 ICS PTT INPUT", "PAX 3 TX PTT INPUT"}},
    {113, R04LabelModeA, 3, {"PAX 1 TX PTT INPUT", "PAX 1 ICS PTT INPUT", "PAX 1 TX PTT INPUT"}},
    {114, R04LabelModeA, 3, {"PAX 2 TX PTT INPUT", "PAX 2 ICS PTT INPUT", "PAX 2 TX PTT INPUT"}},
    {115, R04LabelModeA, 3, {"PAX 1 ICS PTT INPUT", "SPARE 5", "PAX 1 ICS PTT INPUT"}},
    {116, R04LabelModeA, 3, {"PAX 2 ICS PTT INPUT", "SPARE 6", "PAX 2 ICS PTT INPUT"}},
    {117, R04LabelModeA, 3, {"PAX 3 ICS PTT INPUT", "ALERT 1 KEY INPUT", "PAX 3 ICS PTT INPUT"}},
    {118, R04LabelModeA, 3, {"PAX 4 TX PTT INPUT", "PAX 4 ICS PTT INPUT", "PAX 4 TX PTT INPUT"}},
    {119, R04LabelModeA, 3, {"PAX 4 ICS PTT INPUT", "SPARE 7", "PAX 4 ICS PTT INPUT"}},
    {120, R04LabelModeA, 3, {"COM 1 MIC HI/LO OUTPUT", "ICS EXPANSION MIC HI/LO OUTPUT", "COM 1 MIC HI/LO OUTPUT"}},
    {121, R04LabelModeA, 3, {"PAX 5 MIC HI/LO", "SPARE 18/19", "PAX 5 MIC HI/LO"}},
    {122, R04LabelModeA, 3, {"PAX 6 MIC HI/LO", "SPARE 20/21", "PAX 6 MIC HI/LO"}},
    {123, R04LabelModeA, 3, {"PAX 7 MIC HI/LO", "SPARE 22/23", "PAX 7 MIC HI/LO"}},
};

const R04Labels *r04Labels(const int &row)
{
    return lineOfRow(R04LabelTable, row);
}

// What the two potentiometers of the ICS tie line receive.
enum R04TieBytes {
    R04TieBase,          // the VA39-001 bytes of the row
    R04TieZero,          // one byte 0x00
    R04TieAndreaOutput,  // the bytes of the Andrea output level (row 100)
    R04TieAndreaInput    // the bytes of the Andrea input level (row 101)
};

// Matches every ICS mode in the tie line table, so no real ICS mode may take this value.
const int AnyIcsMode = -1;

struct R04TieLine
{
    int mode;
    int icsMode;
    R04TieBytes type1Loads; // row 79
    R04TieBytes type2Loads; // row 80
};

// One line per mode of operation and ICS mode; a combination not listed keeps the VA39-001 bytes.
const R04TieLine R04TieLineTable[] = {
    {Va39R04Model::IcsExpansion, Va39R04Model::IcsType1, R04TieBase, R04TieBase},
    {Va39R04Model::IcsExpansion, Va39R04Model::IcsType2, R04TieBase, R04TieBase},
    {Va39R04Model::IcsExpansion, Va39R04Model::IcsAndrea, R04TieAndreaInput, R04TieAndreaOutput},
    {Va39R04Model::HeadsetExpansionA, AnyIcsMode, R04TieZero, R04TieZero},
    {Va39R04Model::HeadsetExpansionB, AnyIcsMode, R04TieZero, R04TieAndreaOutput},
};

// Rows the VA39-R04 does not use: their controls take no input.
const int OutOfUseRows[] = {34, 35, 36, 37, 39, 40, 41, 42, 43, 46, 48, 49, 50, 51, 52, 54, 57, 58,
                            59, 60, 61, 62, 63, 64, 70, 71, 72, 77, 81, 86, 87, 89, 90};

bool outOfUse(const int &row)
{
    return std::find(std::begin(OutOfUseRows), std::end(OutOfUseRows), row) != std::end(OutOfUseRows);
}

// Mirrored pairs: a change of either row sets the other.
const QPair<int, int> MirroredRows[] = {{33, 104}, {44, 105}, {47, 103}};

const int DirectReceiverRow = 31;
const int FirstReceiverRow = 25;
// Both ends are included: setData() stores nothing in the current value of rows 57 to 64.
const int FirstPinRow = 57;
const int LastPinRow = 64;
const int LastVa39001WidgetRow = 90;
const char *const VrmsFormat = "%05.3f Vrms";
const char *const OwnDropCordUndoName = "PAX 5 to 7 Drop Cord Enable.";

} // namespace

Va39R04Model::Va39R04Model(QObject *parent)
    : Va39001Model(parent)
{
    setObjectName(QStringLiteral("Va39r04Model"));
}

int Va39R04Model::rowCount(const QModelIndex &parent) const
{
    // The rows have no children, so a valid parent gets 0, as Qt expects of a table model.
    return parent.isValid() ? 0 : Va39R04RowCount;
}

QVariant Va39R04Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // The choices are built with labelDisplayRole(), so they use the same words as the shown
    // value. For row 98 this asks for the values 0, 1 and 2 and returns three texts. Rows without
    // labels, other roles and indexes of another model go to the base class.
    if (role == LookupValuesRole && index.model() == this) {
        if (const R04Labels *labels = r04Labels(index.row())) {
            QStringList texts;
            for (int value = 0; value < labels->choices; ++value)
                texts.append(labelDisplayRole(index.row(), value).toString());
            return texts;
        }
    }
    return Va39001Model::data(index, role);
}

// An ignored pin edit still returns true, so the caller does not take it for a failure, and it
// skips the base class, so nothing is stored. valueEditRole() supplies what those rows report
// instead.
bool Va39R04Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The pin configuration is fixed: an edit, a received value or the option pins' mapping
    // after a read leaves it as it is.
    if (index.isValid() && index.model() == this && role == Qt::EditRole && index.column() == CurrentValueColumn
        && rowInRange(index.row(), FirstPinRow, LastPinRow))
        return true;
    return Va39001Model::setData(index, value, role);
}

QVariant Va39R04Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The lookup runs for horizontal sections too, where a column number could equal a row number;
    // the orientation test below sends those to the base class.
    const R04RowSpec *spec = r04Row(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && spec && spec->key)
        return QString::fromLatin1(spec->key);
    return Va39001Model::headerData(section, orientation, role);
}

Qt::ItemFlags Va39R04Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = Va39001Model::flags(index);
    if (!index.isValid() || index.model() != this || index.column() != CurrentValueColumn)
        return result;
    const int row = index.row();
    // Decided before the modes are looked at, so no mode can enable a row that is out of use.
    if (outOfUse(row))
        return Qt::NoItemFlags;
    // Works both ways: a true condition also enables a row that the base class left disabled. The
    // other flags stay as the base class gave them.
    auto enableWhen = [&result](bool condition) {
        result.setFlag(Qt::ItemIsEnabled, condition);
    };
    const int mode = pinSetting(ModeOfOperationRow);
    const int icsMode = pinSetting(IcsModeRow);
    switch (row) {
    case SideToneRxLevelRow:
        enableWhen(mode != HeadsetExpansionA);
        break;
    case MuteAudioAlertRow:
    case FirstAlertAudioFileRow:
    case FirstAlertLevelRow:
        // In headset expansion type A, J2 pin 11 is the alert key input.
        enableWhen(mode == HeadsetExpansionA);
        break;
    // In Andrea mode neither this condition nor the next one holds, so both load rows are
    // disabled.
    case IcsType1LoadsRow:
        enableWhen(icsMode == IcsType1);
        break;
    case IcsType2LoadsRow:
        enableWhen(icsMode == IcsType2);
        break;
    case VoxPaxDropCordRow:
        enableWhen(true);
        break;
    case AndreaOutputLevelRow:
    case AndreaInputLevelRow:
        // Unlike the rows above, this can only take the enabled flag away: an Andrea level that
        // the base class disabled stays disabled in Andrea mode too.
        if (icsMode != IcsAndrea)
            result &= ~Qt::ItemIsEnabled;
        break;
    default:
        break;
    }
    return result;
}

QString Va39R04Model::memoryDotAddress(const int &row) const
{
    // A VA39-001 row that has a line in the table keeps its old place, because its null address is
    // not looked at here. From row 98 on, an empty string means that the row has no place.
    if (row < ModeOfOperationRow)
        return Va39001Model::memoryDotAddress(row);
    const R04RowSpec *spec = r04Row(row);
    return spec && spec->firstAddress ? QString::fromLatin1(spec->firstAddress) : QString();
}

const char *Va39R04Model::secondRevisionAddress(const int &row)
{
    // Null has two sources: a row without a line, and a line without a second-revision place. A
    // caller has to check for it before using the text.
    const R04RowSpec *spec = r04Row(row);
    return spec ? spec->secondAddress : nullptr;
}

QString Va39R04Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Remote Mount - One Transceiver - ICS Tie Mute");
}

QString Va39R04Model::productModel() const
{
    return QStringLiteral("VA39-R04");
}

void Va39R04Model::readModelData(const bool &initial)
{
    // The base class has to go first, because readIcsLevels() looks up level tables by VA39-001
    // row and finds them only once they have been read.
    Va39001Model::readModelData(initial);
    readIcsLevels(this, LevelTableFile, initial);
}

void Va39R04Model::readIcsLevels(Va39001Model *model, const char *file, const bool &initial)
{
    // The legend lists stay with the VA39-001 file, whose settings the VA39-001 reading opened;
    // a later read reads every table, these too, again from its own file.
    const QString path = model->productDataFileName(QString::fromLatin1(file));
    model->setProductDataFile(path);
    // The rows join their tables on the first read alone; adding them at each read would list the
    // same rows over and over.
    if (!initial)
        return;
    model->lookupTableFactory(path, QString::fromLatin1(OutputLevelsGroup))->rows()
        << AndreaOutputLevelRow << HeadsetOutputLevelRow;
    model->lookupTableFactory(path, QString::fromLatin1(InputLevelsGroup))->rows() << AndreaInputLevelRow;
    // Each headset expansion row joins the table of the VA39-001 row it mirrors, so a value that
    // onDataChanged() copies from one to the other is an entry for both. A missing table is
    // skipped.
    const QPair<int, int> views[] = {{HeadsetMicOutputRow, FirstTxLevelRow},
                                     {HeadsetPhonesInputRow, FirstRxInputLevelRow},
                                     {HeadsetDirectInputRow, LastRxInputLevelRow}};
    for (const auto &view : views) {
        if (LookUpTable *table = model->lookupTable(view.second))
            table->rows().append(view.first);
    }
}

bool Va39R04Model::rowEffectsConnectors(const int &row) const
{
    // Tested before the range check below, which would return false for these two rows because
    // they lie in its range themselves.
    if (row == ModeOfOperationRow || row == VoxControlRow)
        return true;
    if (row >= ModeOfOperationRow)
        return false;
    return Va39001Model::rowEffectsConnectors(row);
}

QVariant Va39R04Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    // Where a condition below holds, the bytes passed in are ignored and the received
    // potentiometer bytes are decoded under the level's own row. The base class is called by name,
    // since calling this method again with the same row would never end.
    const int mode = pinSetting(ModeOfOperationRow);
    const int icsMode = pinSetting(IcsModeRow);
    // The Andrea levels have no place of their own: the tie line's potentiometers hold them.
    if (row == AndreaOutputLevelRow && icsMode == IcsAndrea && (mode == IcsExpansion || mode == HeadsetExpansionB))
        return Va39001Model::fromEmbedded(row, rxEmbeddedValue(IcsType2LoadsRow));
    if (row == AndreaInputLevelRow && mode == IcsExpansion && icsMode == IcsAndrea)
        return Va39001Model::fromEmbedded(row, rxEmbeddedValue(IcsType1LoadsRow));
    return Va39001Model::fromEmbedded(row, bytes);
}

QByteArray Va39R04Model::toEmbedded(const int &row) const
{
    // This also ends the recursion below: the Andrea level rows are not load rows, so their bytes
    // come straight from the base class.
    if (row != IcsType1LoadsRow && row != IcsType2LoadsRow)
        return Va39001Model::toEmbedded(row);
    const int mode = pinSetting(ModeOfOperationRow);
    const int icsMode = pinSetting(IcsModeRow);
    // In ICS expansion with the Andrea mode, the type 1 loads get the bytes of row 101 and the
    // type 2 loads those of row 100. In headset expansion type B the ICS mode does not matter: the
    // type 1 loads get one zero byte and the type 2 loads the bytes of row 100.
    for (const R04TieLine &line : R04TieLineTable) {
        if (line.mode != mode || (line.icsMode != AnyIcsMode && line.icsMode != icsMode))
            continue;
        switch (row == IcsType1LoadsRow ? line.type1Loads : line.type2Loads) {
        case R04TieBase:
            break;
        case R04TieZero:
            return QByteArray(1, '\0');
        case R04TieAndreaOutput:
            return toEmbedded(AndreaOutputLevelRow);
        case R04TieAndreaInput:
            return toEmbedded(AndreaInputLevelRow);
        }
        // The break in the base case leaves just the switch; this one ends the search, so the row
        // goes to the base class like a combination that is not listed.
        break;
    }
    return Va39001Model::toEmbedded(row);
}

QVariant Va39R04Model::buttonsEnableRole(const int &row) const
{
    if (row == VoxControlRow)
        return QVariant::fromValue(QList<bool>{true, true});
    if (rowInRange(row, FirstPinLabelRow, LastPinLabelRow)) {
        // A contact's label follows the mode of operation: only its button can be chosen.
        const int mode = pinSetting(ModeOfOperationRow);
        // Mode 1 gives false, true, false, which leaves enabled the button for the value that
        // onDataChanged() copies into the label rows. A mode outside 0 to 2 would enable none.
        return QVariant::fromValue(QList<bool>{mode == 0, mode == 1, mode == 2});
    }
    return Va39001Model::buttonsEnableRole(row);
}

QVariant Va39R04Model::defaultValue(const int &row) const
{
    // The ICS type follows the ICS mode, a later row: the loads of the type the default mode
    // leaves unused start at the first entry, as a read leaves them.
    if (row == IcsType1LoadsRow || row == IcsType2LoadsRow) {
        // The default ICS mode is 1, which is type 2, so type becomes 1: the type 1 loads start at
        // the first entry of their table and the type 2 loads at their table's default entry.
        // Without a table, both rows fall through to the general rule below.
        const int type = defaultValue(IcsModeRow).toInt() != IcsType1 ? 1 : 0;
        const LookUpTable *table = lookupTable(row);
        if (table && (row == IcsType1LoadsRow) == (type == 1))
            return table->displayValues().value(0);
        if (table)
            return CvnModel::defaultValue(row);
    }
    const R04RowSpec *spec = r04Row(row);
    if (!spec)
        return Va39001Model::defaultValue(row);
    // The table kind calls CvnModel directly and so passes over the VA39-001's own defaults; the
    // base kind leaves the switch and uses them.
    switch (spec->defaultKind) {
    case R04TableDefault:
        return CvnModel::defaultValue(row);
    case R04NumberDefault:
        return QString::fromLatin1(spec->defaultText).toInt();
    case R04TextDefault:
        return QString::fromLatin1(spec->defaultText);
    case R04BaseDefault:
        break;
    }
    return Va39001Model::defaultValue(row);
}

QVariant Va39R04Model::labelDisplayRole(const int &row, const int &value) const
{
    const R04Labels *labels = r04Labels(row);
    if (!labels)
        return Va39001Model::labelDisplayRole(row, value);
    auto text = [labels](int which) { return QString::fromLatin1(labels->texts[which]); };
    // In the type A test, ~2 clears bit 1, so 0 and 2 become 0 and give the first text, while 1
    // stays 1 and gives the second. The unsigned comparison sends a negative value to the third
    // text, since it turns into a very large number. A pick outside its choices leaves the switch
    // and gets the base class's label.
    switch (labels->test) {
    case R04LabelPick:
        if (value >= 0 && value < labels->choices)
            return text(value);
        break;
    case R04LabelOnOff:
        return text(value != 0 ? 1 : 0);
    case R04LabelModeA:
        return text((value & ~2) != 0 ? 1 : 0);
    case R04LabelTwoOrMore:
        return text(unsigned(value) >= 2u ? 2 : 0);
    }
    return Va39001Model::labelDisplayRole(row, value);
}

QVariant Va39R04Model::nameDisplayRole(const int &row) const
{
    const R04RowSpec *spec = r04Row(row);
    if (spec && spec->caption)
        return QString::fromLatin1(spec->caption);
    // A row past the VA39-001's without a caption, such as 124, gets no name, and the base class
    // is not asked about a row it does not have.
    if (row >= ModeOfOperationRow)
        return QVariant();
    return Va39001Model::nameDisplayRole(row);
}

void Va39R04Model::onDataChanged(const int &row, const QVariant &value)
{
    Va39001Model::onDataChanged(row, value);
    // Each pair is tested in both directions, so whichever row is edited, the other follows: a
    // change of row 33 sets row 104, and a change of row 104 sets row 33.
    for (const auto &pair : MirroredRows) {
        if (row == pair.first)
            setRowValue(pair.second, value);
        else if (row == pair.second)
            setRowValue(pair.first, value);
    }
    switch (row) {
    // The headset and Andrea output levels mirror each other too. The Andrea side also announces
    // the load rows, whose bytes toEmbedded() can take from it.
    case HeadsetOutputLevelRow:
        setRowValue(AndreaOutputLevelRow, value);
        break;
    case AndreaOutputLevelRow:
        setRowValue(HeadsetOutputLevelRow, value);
        notifyRows(IcsType1LoadsRow, IcsType2LoadsRow);
        break;
    case AndreaInputLevelRow:
        notifyRows(IcsType1LoadsRow, IcsType2LoadsRow);
        break;
    // The ICS mode decides in flags() which of these levels can be changed and in toEmbedded()
    // which bytes the loads send, so both groups are announced although their own values stay the
    // same.
    case IcsModeRow:
        notifyRows(AndreaOutputLevelRow, AndreaInputLevelRow);
        notifyRows(IcsType1LoadsRow, IcsType2LoadsRow);
        break;
    case ModeOfOperationRow:
        // Each label row takes the mode's own number: with mode 1, every contact holds 1 and
        // labelDisplayRole() picks its text from that.
        for (int label = FirstPinLabelRow; label <= LastPinLabelRow; ++label)
            setRowValue(label, value);
        notifyRow(FirstRxInputLevelRow, NameColumn);
        notifyRow(FirstTxLevelRow, NameColumn);
        // flags() enables these rows by the mode of operation while their values stay as they are,
        // so without this signal views would keep showing the old state.
        for (int other : {FirstAlertAudioFileRow, FirstAlertLevelRow, SideToneRxLevelRow, MuteAudioAlertRow})
            notifyRow(other);
        notifyRows(IcsType1LoadsRow, IcsType2LoadsRow);
        break;
    default:
        break;
    }
}

bool Va39R04Model::rowHasWidget(const int &row) const
{
    // The mode, ICS and pin label rows have controls: their edits are changes to save. The
    // recorded alert is saved with its file row.
    if (rowInRange(row, ModeOfOperationRow, LastPinLabelRow))
        return true;
    // Rows 91 to 97 and 124 to 126 end here as rows without a control.
    if (row > LastVa39001WidgetRow)
        return false;
    return Va39001Model::rowHasWidget(row);
}

QVariant Va39R04Model::undoNameDisplayRole(const int &row) const
{
    // The undo entry takes just the opening sentence of the row's caption, without the explanation
    // in brackets.
    if (row == VoxPaxDropCordRow)
        return QString::fromLatin1(OwnDropCordUndoName);
    return Va39001Model::undoNameDisplayRole(row);
}

QVariant Va39R04Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    // toInt() gives 0 for a text that is not a number, so such a value shows the label for 0.
    if (row == ModeOfOperationRow || row == IcsModeRow || rowInRange(row, VoxControlRow, LastPinLabelRow))
        return labelDisplayRole(row, value.toInt());
    if (rowInRange(row, AndreaOutputLevelRow, HeadsetDirectInputRow))
        return QString::asprintf(VrmsFormat, double(value.toFloat()));
    return Va39001Model::valueDisplayRole(row, value);
}

QVariant Va39R04Model::valueEditRole(const int &row, const QVariant &value) const
{
    // The pin rows ignore the value passed in and report a fixed number or, for J2 pin 11, the
    // mode of operation. This fits setData(), which keeps edits of them from being stored.
    switch (row) {
    case MultiFunctionSwitchRow:
    case J1Pin14Row:
    case J1Pin15Row:
    case J1Pin16Row:
    case J2Pin6Row:
        return 0;
    case J2Pin11Row:
        // J2 pin 11 is the alert key input exactly in headset expansion type A.
        return pinSetting(ModeOfOperationRow);
    case J2Pin12Row:
    case J2Pin13Row:
        return 2;
    // Folds the three ICS modes into two types: type 1 gives 0, while type 2 and Andrea both give
    // 1.
    case IcsTypeRow:
        return pinSetting(IcsModeRow) != IcsType1 ? 1 : 0;
    case VoxControlRow:
        return value.toInt();
    default:
        return Va39001Model::valueEditRole(row, value);
    }
}

bool Va39R04Model::acceptsValue(const int &row, const QString &text) const
{
    // A mode or label beyond its buttons would select none of them.
    if (const R04Labels *labels = r04Labels(row)) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        // Comparing with the number written back refuses other spellings: 01 and +1 both parse as
        // 1 but differ from the text 1. The value 2 is accepted for row 98, which has three
        // choices, and refused for row 106, which has two.
        return ok && text == QString::number(value) && value >= 0 && value < labels->choices;
    }
    return Va39001Model::acceptsValue(row, text);
}

QList<int> Va39R04Model::transceiverRows() const
{
    return {FirstRtRow};
}

QList<int> Va39R04Model::receiverRows() const
{
    return {FirstReceiverRow, DirectReceiverRow};
}

QList<int> Va39R04Model::paRows() const
{
    return {};
}

QList<int> Va39R04Model::cvrRows() const
{
    // Follows paRows(), so it is empty as long as that list is.
    return paRows();
}

QList<int> Va39R04Model::alertAudioFileRows() const
{
    return {FirstAlertAudioFileRow};
}

QList<int> Va39R04Model::alertAudioLevelRows() const
{
    return {FirstAlertLevelRow};
}

int Va39R04Model::firstAlertAudioDataRow() const
{
    // The first and last data rows are the same because there is one alert, so a walk that
    // includes both ends runs once. alertCount() and the two alert row lists have to agree with
    // this.
    return AlertDataRow;
}

int Va39R04Model::lastAlertAudioDataRow() const
{
    return AlertDataRow;
}

int Va39R04Model::alertCount() const
{
    return 1;
}

void Va39R04Model::notifyRows(const int &first, const int &last)
{
    // One signal covers first to last, both included, so first must not be greater than last. The
    // empty role list tells views that any role may have changed, which also makes them ask for
    // the flags again, as flags have no role of their own.
    emit dataChanged(index(first, CurrentValueColumn), index(last, CurrentValueColumn), {});
}

QString Va39R04Model::earlierReadValue(const int &row, const QString &text, int *byte) const
{
    // A label row holds the mode's value and has no place of its own, so it is answered as the
    // mode of operation row. That row lies outside the label range, so the call goes just one
    // level deep.
    if (rowInRange(row, FirstPinLabelRow, LastPinLabelRow))
        return earlierReadValue(ModeOfOperationRow, text, byte);
    return Va39001Model::earlierReadValue(row, text, byte);
}

bool Va39R04Model::readCanShow(const int &row, const QString &text) const
{
    // The same redirection as in earlierReadValue(): a label can show what a read of the mode of
    // operation can show.
    if (rowInRange(row, FirstPinLabelRow, LastPinLabelRow))
        return readCanShow(ModeOfOperationRow, text);
    return Va39001Model::readCanShow(row, text);
}
