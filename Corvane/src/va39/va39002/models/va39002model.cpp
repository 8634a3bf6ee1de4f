/*
 * Turns the VA39-001 model into the VA39-002's by overriding single rows. A table holds the
 * differing keys, addresses, defaults and captions; the methods look a row up there and fall back
 * to Va39001Model when it has no entry or leaves that part alone. Rules a table cannot hold, such
 * as fixed values, enabling and dependent rows, are coded in the methods by row. Row 98 picks the
 * use of J1 pin 20, and the two CVR select rows are worked out from it. onDataChanged() must
 * announce each row whose caption, flags or default hangs on another.
 */
#include "va39002model.h"

#include "rtstablemodel.h"

namespace {

// How a row's default differs from the VA39-001's.
enum Va39002DefaultKind {
    Va39001Default,  // the VA39-001's
    TextDefault,     // the text as given
    NumberDefault,   // the text read as an integer
    ModelBaseDefault, // the model base's (level-table default, else "No Value")
    SixthTxDefault   // transmit level of the radio in the sixth transceiver's RT row
};

// headerData() builds the row's key from this, and isNotUsed() takes the same mark to show the
// value as not available.
enum KeyKind {
    Va39001Key, // the VA39-001's
    NotUsedKey, // the VA39-001's followed by " (Not Used)"
    OwnKey      // the key given
};

// The rows the VA39-002 changes or adds. A null place or caption is the VA39-001's; an empty
// place is none. A caption's %1 is the legend of the button that names captionRtRow.
struct Va39002RowSpec
{
    // Must be unique in the table, since the lookup stops at the first match.
    int row;
    KeyKind keyKind;
    const char *key;
    const char *firstAddress;
    const char *secondAddress;
    Va39002DefaultKind defaultKind;
    const char *defaultText;
    const char *caption;
    int captionRtRow;
};

// One line per row; texts are UTF-8.
const Va39002RowSpec Va39002Rows[] = {
    {6, Va39001Key, "", nullptr, nullptr, TextDefault, "FM3", nullptr, -1},
    {7, Va39001Key, "", nullptr, nullptr, TextDefault, "NAV1", nullptr, -1},
    {8, Va39001Key, "", nullptr, nullptr, TextDefault, "ADF", nullptr, -1},
    {9, NotUsedKey, "", nullptr, "", Va39001Default, "", nullptr, -1},
    {10, Va39001Key, "", nullptr, "E:1.A8.20.04", TextDefault, "NAV2", nullptr, -1},
    {11, Va39001Key, "", nullptr, "E:1.A8.24.04", TextDefault, "M/D", nullptr, -1},
    {12, Va39001Key, "", nullptr, "E:1.A8.28.04", Va39001Default, "", nullptr, -1},
    {13, Va39001Key, "", nullptr, "E:1.A8.2C.04", Va39001Default, "", nullptr, -1},
    {14, Va39001Key, "", nullptr, "E:1.A8.30.04", Va39001Default, "", nullptr, -1},
    {15, Va39001Key, "", nullptr, "E:1.A8.34.04", Va39001Default, "", nullptr, -1},
    {16, Va39001Key, "", nullptr, "E:1.A8.38.04", Va39001Default, "", nullptr, -1},
    {17, Va39001Key, "", nullptr, "E:1.A8.3C.04", Va39001Default, "", nullptr, -1},
    {18, Va39001Key, "", nullptr, "E:1.AA.00.04", Va39001Default, "", nullptr, -1},
    {19, NotUsedKey, "", nullptr, "", Va39001Default, "", nullptr, -1},
    {25, Va39001Key, "", nullptr, nullptr, NumberDefault, "1", nullptr, -1},
    {28, Va39001Key, "", nullptr, nullptr, Va39001Default, "", "%1 (MKR):", 28},
    {30, Va39001Key, "", nullptr, nullptr, Va39001Default, "", "%1 (DME):", 28},
    {31, Va39001Key, "", nullptr, nullptr, Va39001Default, "", "DIRECT1:", -1},
    {32, Va39001Key, "", nullptr, nullptr, NumberDefault, "2", "DIRECT2:", -1},
    {38, Va39001Key, "", "D:0.A4.03", "D:0.54.01", Va39001Default, "", nullptr, -1},
    {39, Va39001Key, "", "D:0.A4.01", "D:0.54.03", Va39001Default, "", nullptr, -1},
    {40, Va39001Key, "", "D:0.A6.00", "D:0.56.00", Va39001Default, "", nullptr, -1},
    {41, Va39001Key, "", "D:0.A6.02", "D:0.56.02", Va39001Default, "", "%1 (MKR)", 28},
    {42, Va39001Key, "", "D:0.A4.02", "D:0.54.02", Va39001Default, "", nullptr, -1},
    {43, Va39001Key, "", nullptr, nullptr, Va39001Default, "", "%1 (DME)", 28},
    {44, Va39001Key, "", nullptr, nullptr, Va39001Default, "", "DIRECT1", -1},
    {52, Va39001Key, "", nullptr, nullptr, SixthTxDefault, "", "%1", 25},
    {55, Va39001Key, "", nullptr, nullptr, Va39001Default, "", "COM1 thru FM3 RX input Level on PHN output:", -1},
    {56, NotUsedKey, "", "", "", Va39001Default, "", nullptr, -1},
    {64, Va39001Key, "", nullptr, nullptr, NumberDefault, "1", nullptr, -1},
    {87, NotUsedKey, "", nullptr, nullptr, Va39001Default, "", nullptr, -1},
    {90, NotUsedKey, "", "", "", Va39001Default, "", nullptr, -1},
    {98, OwnKey, "J1Pin20", "", "", NumberDefault, "0", "Pin 1/20:", -1},
    {99, OwnKey, "CvrSelectSet", "I:0.A0.07", "I:0.A0.07", ModelBaseDefault, "", nullptr, -1},
    {100, OwnKey, "CvrSelectReset", "I:0.A0.08", "I:0.A0.08", ModelBaseDefault, "", nullptr, -1},
    {101, OwnKey, "AlertAudioData_0", "", "", TextDefault, "", nullptr, -1},
    {102, OwnKey, "AlertAudioData_1", "", "", TextDefault, "", nullptr, -1},
};

// Null means the row is wholly the VA39-001's. The pointer leads into the constant table, so it
// stays valid and nobody frees it.
const Va39002RowSpec *va39002Row(const int &row)
{
    for (const Va39002RowSpec &spec : Va39002Rows) {
        if (spec.row == row)
            return &spec;
    }
    return nullptr;
}

// The sixth transceiver: its RT row and the legend and transmit-level rows that follow it.
const int SixthRtRow = 25;
const int SixthLegendRow = 6;
const int SixthTxLevelRow = 52;
const int DirectTwoRtRow = 32;
const int MkrDmeLegendRow = 11;

const char *const NotUsedSuffix = " (Not Used)";
const char *const NotUsedText = "N/A";
const char *const NoLegendText = "----";
const char *const J1Pin20Labels[] = {"CVR HI/LO OUTPUT", "DIRECT AUDIO 2 HI/LO INPUT"};

bool isNotUsed(const int &row)
{
    const Va39002RowSpec *spec = va39002Row(row);
    return spec && spec->keyKind == NotUsedKey;
}

} // namespace

// The base constructor has already run, and assignment replaces both connector maps whole, so none
// of its entries remain.
Va39002Model::Va39002Model(QObject *parent)
    : Va39001Model(parent)
{
    setObjectName(QStringLiteral("Va39002Model"));
    setLegendsGroupName(QString::fromLatin1(LegendsGroup));
    j1InterfaceMap() = {{1, 69}, {2, 20}, {3, 21}, {4, 22}, {5, 23}, {6, 24}, {7, 25},
                        {8, 26}, {9, 29}, {10, 27}, {11, 30}, {12, 28}, {13, 31}};
    j2InterfaceMap() = {{1, 20}, {2, 21}, {3, 22}, {4, 23}, {5, 24}, {6, 25}};
}

// The table is flat, so a valid parent has no children.
int Va39002Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Va39002RowCount;
}

QVariant Va39002Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // The list order is the stored value: index 0 is the CVR output, index 1 the second direct
    // input. labelDisplayRole() reads the same array.
    if (role == LookupValuesRole && index.row() == J1Pin20Row)
        return QStringList{QString::fromLatin1(J1Pin20Labels[0]), QString::fromLatin1(J1Pin20Labels[1])};
    if (role == LegendGroupRole && index.row() == SixthLegendRow)
        return 1;
    return Va39001Model::data(index, role);
}

bool Va39002Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The base still gets the edit; only its verdict is overruled for these rows, and only for the
    // edit role.
    const bool accepted = Va39001Model::setData(index, value, role);
    // Fixed and unused rows take any edit without complaint.
    if (role == Qt::EditRole && (index.row() == J2Pin13Row || index.row() == FirstAlertAudioFileRow + 2))
        return true;
    return accepted;
}

QVariant Va39002Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The lookup is made before the orientation is known, so a column number may find an entry by
    // chance; the next test discards it.
    const Va39002RowSpec *spec = va39002Row(section);
    if (orientation != Qt::Vertical || role != Qt::DisplayRole || !spec || spec->keyKind == Va39001Key)
        return Va39001Model::headerData(section, orientation, role);
    if (spec->keyKind == NotUsedKey)
        return Va39001Model::headerData(section, orientation, role).toString() + QLatin1String(NotUsedSuffix);
    return QString::fromLatin1(spec->key);
}

// Starts from the VA39-001's flags and corrects only the current value column, because the other
// columns follow the base.
Qt::ItemFlags Va39002Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = Va39001Model::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn)
        return result;
    switch (index.row()) {
    case J2Pin13Row:
    case FirstAlertLevelRow + 2:
        return Qt::NoItemFlags;
    case CvrOutputLevelRow:
        // With pin 20 as the direct input there is no CVR output to set, so the level is disabled.
        if (rowInteger(J1Pin20Row) == 1)
            result &= ~Qt::ItemIsEnabled;
        break;
    case SixthTxLevelRow:
        // The VA39-001 asks the PA's RT row; here the sixth transceiver's decides.
        result |= CvnModel::flags(index) & Qt::ItemIsSelectable;
        // The selectable bit was first put back from CvnModel, as the base may have cleared it for
        // the PA. It is dropped again here when the sixth RT row holds 0.
        if (rowInteger(SixthRtRow) == 0)
            result &= ~Qt::ItemIsSelectable;
        break;
    default:
        break;
    }
    return result;
}

QString Va39002Model::memoryDotAddress(const int &row) const
{
    const Va39002RowSpec *spec = va39002Row(row);
    // Tests the pointer, not the text: null asks the VA39-001, while an empty string is a real
    // answer, meaning no place.
    if (spec && spec->firstAddress)
        return QString::fromLatin1(spec->firstAddress);
    return Va39001Model::memoryDotAddress(row);
}

// Null here means either no entry or an entry without a change, so the caller must get the address
// elsewhere. An empty string means the row has no place on the second revision.
const char *Va39002Model::secondRevisionAddress(const int &row)
{
    const Va39002RowSpec *spec = va39002Row(row);
    return spec ? spec->secondAddress : nullptr;
}

QString Va39002Model::productDescription() const
{
    return QStringLiteral("Seven User - 6 Transceivers - Audio Controller");
}

QString Va39002Model::productModel() const
{
    return QStringLiteral("VA39-002");
}

bool Va39002Model::rowEffectsConnectors(const int &row) const
{
    return row == J1Pin20Row || Va39001Model::rowEffectsConnectors(row);
}

QByteArray Va39002Model::toEmbedded(const int &row) const
{
    // One zero byte rather than an empty array, whatever these two rows hold in the model.
    if (row == SideTonePaLevelRow || row == FirstAlertLevelRow + 2)
        return QByteArray(1, '\0');
    return Va39001Model::toEmbedded(row);
}

QVariant Va39002Model::buttonsEnableRole(const int &row) const
{
    // One flag per button in order, so the third choice of this pin cannot be picked.
    if (row == J2Pin12Row)
        return QVariant::fromValue(QList<bool>{true, true, false});
    return Va39001Model::buttonsEnableRole(row);
}

// The kind decides how the table text is read: "FM3" stays text, while "1" for row 25 becomes the
// integer 1.
QVariant Va39002Model::defaultValue(const int &row) const
{
    const Va39002RowSpec *spec = va39002Row(row);
    if (!spec)
        return Va39001Model::defaultValue(row);
    switch (spec->defaultKind) {
    case TextDefault:
        return QString::fromUtf8(spec->defaultText);
    case NumberDefault:
        return QString::fromLatin1(spec->defaultText).toInt();
    case ModelBaseDefault:
        // Calls CvnModel directly and so passes over the VA39-001's defaults.
        return CvnModel::defaultValue(row);
    case SixthTxDefault:
        return radioLevelEntry(row, SixthRtRow, true);
    case Va39001Default:
        break;
    }
    return Va39001Model::defaultValue(row);
}

QVariant Va39002Model::labelDisplayRole(const int &row, const int &value) const
{
    // The label follows the sixth button's legend: with its default FM3 the pin reads "FM3
    // OUTPUT".
    if (row == J2Pin13Row && value == 1)
        return QStringLiteral("%1 OUTPUT").arg(editText(SixthLegendRow));
    if (row == J1Pin20Row) {
        // Guards the two-entry array against other values.
        if (value < 0 || value > 1)
            return QVariant();
        return QString::fromLatin1(J1Pin20Labels[value]);
    }
    return Va39001Model::labelDisplayRole(row, value);
}

// Row 52 names RT row 25, which maps to button 6, so its caption is that button's legend. Row 41
// names RT row 28, which maps to button 11, and an "M/D" legend gives "M/D (MKR)".
QVariant Va39002Model::nameDisplayRole(const int &row) const
{
    const Va39002RowSpec *spec = va39002Row(row);
    if (!spec || !spec->caption)
        return Va39001Model::nameDisplayRole(row);
    const QString caption = QString::fromUtf8(spec->caption);
    if (spec->captionRtRow < 0)
        return caption;
    return caption.arg(legend(rtButtonModelRow(spec->captionRtRow)));
}

// Shows the name and model of the radio chosen in the sixth RT row, so it changes with that row
// and not with the level itself.
QVariant Va39002Model::name2DisplayRole(const int &row) const
{
    if (row != SixthTxLevelRow)
        return Va39001Model::name2DisplayRole(row);
    const RtsTableModel *radios = RtsTableModel::instance();
    const QModelIndex radio = radios->locateRtId(unsigned(rowInteger(SixthRtRow)));
    return QStringLiteral("%1 %2:").arg(radios->rtName(radio), radios->rtModel(radio));
}

void Va39002Model::onDataChanged(const int &row, const QVariant &value)
{
    // DIRECT2 is a receiver here: its radio leaves the transmit levels alone.
    if (row == DirectTwoRtRow)
        return;
    // The base handles the change first; the cases below add only what depends on it in this
    // product.
    Va39001Model::onDataChanged(row, value);
    switch (row) {
    case SixthLegendRow:
        // The caption of the transmit level and the label of J2 pin 13 both contain this legend.
        notifyRow(SixthTxLevelRow, NameColumn);
        notifyRow(J2Pin13Row);
        break;
    case MkrDmeLegendRow:
        // These are the table rows whose captions are built from RT row 28. A new one must be
        // added here too, or its caption stays old when the legend changes.
        for (int captioned : {28, 30, 41, 43})
            notifyRow(captioned, NameColumn);
        break;
    case J1Pin20Row:
        // The row's own value is unchanged, but its enabled flag depends on the pin choice, so
        // views must ask again.
        notifyRow(CvrOutputLevelRow);
        break;
    case SixthRtRow:
        notifyRow(SixthTxLevelRow, Name2Column);
        // The default level belongs to the chosen radio, so picking another radio replaces a level
        // set by hand.
        setRowValue(SixthTxLevelRow, defaultValue(SixthTxLevelRow));
        break;
    default:
        break;
    }
}

// Row 98 gets a control; the select pins and alert data in rows 99 to 102 have none.
bool Va39002Model::rowHasWidget(const int &row) const
{
    if (row == J1Pin20Row)
        return true;
    if (row > J1Pin20Row)
        return false;
    return Va39001Model::rowHasWidget(row);
}

QVariant Va39002Model::undoNameDisplayRole(const int &row) const
{
    // The caption alone, "Pin 1/20:", does not name the connector, so the undo text puts J1 before
    // it.
    if (row == J1Pin20Row)
        return QStringLiteral("J1 ") + nameString(row);
    return Va39001Model::undoNameDisplayRole(row);
}

QVariant Va39002Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    // Comes before the other tests, so an unused row shows "N/A" whatever value it holds.
    if (isNotUsed(row))
        return QString::fromLatin1(NotUsedText);
    if (row == J1Pin20Row)
        return labelDisplayRole(row, value.toInt());
    if (row == CvrSelectSetRow || row == CvrSelectResetRow)
        return value;
    return Va39001Model::valueDisplayRole(row, value);
}

// Fixed rows ignore the value passed in, so a reader gets the constant even when something else
// was stored.
QVariant Va39002Model::valueEditRole(const int &row, const QVariant &value) const
{
    switch (row) {
    case 9:
    case LastButtonRow:
        return QString::fromLatin1(NoLegendText);
    case J2Pin13Row:
    case PaPttEnableRow:
        return 1;
    case FirstAlertAudioFileRow + 2:
        return QString();
    case CvrSelectSetRow:
    case CvrSelectResetRow: {
        // Every write drives both pins from row 98, whatever these rows hold.
        const int selection = editInteger(J1Pin20Row);
        // Choice 0 gives set 1 and reset 0, choice 1 the reverse, and any other number 1 for both.
        // Reading back in Va39002::mapFromEmbeddedData() uses the same pairing, so 0 and 1 survive
        // a round trip.
        if (selection == 0)
            return row == CvrSelectSetRow ? 1 : 0;
        if (selection == 1)
            return row == CvrSelectSetRow ? 0 : 1;
        return 1;
    }
    default:
        return Va39001Model::valueEditRole(row, value);
    }
}

bool Va39002Model::acceptsValue(const int &row, const QString &text) const
{
    // The selection pins take nothing from a file: row 98 decides them.
    if (row == CvrSelectSetRow || row == CvrSelectResetRow)
        return true;
    if (row == J1Pin20Row) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        // Comparing with the number written back refuses other spellings: "01" parses as 1 but is
        // not "1".
        return ok && text == QString::number(value) && (value == 0 || value == 1);
    }
    return Va39001Model::acceptsValue(row, text);
}

// Rows up to 25 are transceivers and 26 to 32 receivers. The two ranges must meet without overlap,
// as the widgets choose each RT box's filter from them.
QList<int> Va39002Model::transceiverRows() const
{
    return rowRange(FirstRtRow, SixthRtRow);
}

QList<int> Va39002Model::receiverRows() const
{
    return rowRange(SixthRtRow + 1, DirectTwoRtRow);
}

// The VA39-001's PA place is the sixth transceiver here, so no row is left for a PA.
QList<int> Va39002Model::paRows() const
{
    return {};
}

// With two alerts the range is the first row and the one after it, which leaves the VA39-001's
// third alert row out.
QList<int> Va39002Model::alertAudioFileRows() const
{
    return rowRange(FirstAlertAudioFileRow, FirstAlertAudioFileRow + alertCount() - 1);
}

QList<int> Va39002Model::alertAudioLevelRows() const
{
    return rowRange(FirstAlertLevelRow, FirstAlertLevelRow + alertCount() - 1);
}

int Va39002Model::firstAlertAudioDataRow() const
{
    return FirstAlertDataRow;
}

int Va39002Model::lastAlertAudioDataRow() const
{
    return LastAlertDataRow;
}

int Va39002Model::alertCount() const
{
    return 2;
}

// Subtracting 19 takes RT row 20 to button 1, row 27 to button 8 and row 29 to button 10. Rows 28
// and 30 both give button 11, and any other row gives -1, meaning no button names it.
int Va39002Model::rtButtonModelRow(const int &row) const
{
    // Buttons 1 to 8 and 10; MKR and DME share button 11.
    if ((row >= FirstRtRow && row <= 27) || row == 29)
        return row - 19;
    if (row == 28 || row == 30)
        return MkrDmeLegendRow;
    return -1;
}

QString Va39002Model::editText(const int &row) const
{
    return editValue(row, CurrentValueColumn).toString();
}

// Text that is empty or not a number reads as 0. For the pin 20 row that is the CVR output choice.
int Va39002Model::editInteger(const int &row) const
{
    return editValue(row, CurrentValueColumn).toInt();
}
