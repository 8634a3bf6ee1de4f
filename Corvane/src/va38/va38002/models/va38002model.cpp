/*
 * Answers for the rows in which the VA38-002 departs from the VA38-044 and passes the other rows
 * to Va38044Model. Small tables hold the changed keys, addresses and pin texts, and the overrides
 * look there, or at the row number, before they fall back to the base. Null and empty texts differ
 * throughout: null means that nothing is changed here, while an empty text is an answer in itself.
 * Rows 123 and 124 work as a pair, since a new radio in the first resets the level in the second
 * through onDataChanged.
 */
#include "va38002model.h"

#include "lookuptable.h"
#include "rtstablemodel.h"

namespace {

// The sixth transceiver's rows: kept in the data files, never on the product.
const int va38002UnusedRows[] = {29, 44, 63, 68};

// Rows the product offers no edit of (column 0).
const int va38002FixedRows[] = {44, 63, 101};

struct Va38002Key
{
    int row;
    const char *key;
};

const Va38002Key va38002Keys[] = {
    {29, "COM6 (Not Used)"},
    {44, "COM6 Rx I/P Lvl (Not Used)"},
    {63, "COM6 Tx Lvl (Not Used)"},
    {68, "COM6 Sidetone Lvl (Not Used)"},
    {101, "Simulcast Label (Not Used)"},
    {Va38002Model::UnswitchedRxRtRow, "UNSWITCHED RX"},
    {Va38002Model::UnswitchedRxLevelRow, "UNSWITCHED RX I/P Lvl"},
};

// The simulcast selections of both users, by the transceiver they name.
constexpr int Va38002FirstLeftSimulcast = 89;
constexpr int Va38002FirstRightSimulcast = 95;
// Each user has six rows, so the left block is 89 to 94 and the right block 95 to 100, with no gap
// between them.
constexpr int Va38002SimulcastRows = 6;

struct Va38002Address
{
    int row;
    const char *first;
    const char *second;
};

const Va38002Address va38002Addresses[] = {
    {Va38002Model::UnswitchedRxRtRow, "B:0.A4.0C", "B:1.AA.08"},
    {Va38002Model::UnswitchedRxLevelRow, "D:0.A4.02", "D:0.54.02"},
};

struct Va38002Pin
{
    int connector; // the P connector; its J interconnect (connector + 3) carries the same text
    int pin;
    const char *text;
};

// One line per pin.
const Va38002Pin va38002Pins[] = {
    {0, 12, "UNSWITCHED RX HI"}, {0, 31, "UNSWITCHED RX LO"},
    {1, 13, "SPARE 1"},          {1, 14, "SPARE 2"},          {1, 15, "SPARE 3"},
    {2, 6, "SPARE 1"},           {2, 15, "SPARE 2"},
};

constexpr int Va38002JOffset = 3;
constexpr int Va38002J1 = 3;
constexpr int Va38002UnswitchedRxBox = 8;
constexpr int Va38002SixthLegendRow = 6;
constexpr int Va38002UnswitchedRxDefault = 2;
// J3 pin 15 always isolates both users' ICS.
constexpr int Va38002J3Pin15Value = 2;

// The key of a row the VA38-002 gives a fixed key; a null text for any other.
QString va38002FixedKey(const int &row)
{
    // The table is searched before the simulcast ranges; the two share no row, so their order does
    // not affect the result.
    for (const Va38002Key &entry : va38002Keys) {
        if (entry.row == row)
            return QString::fromLatin1(entry.key);
    }
    // Row 91 gives 91 - 89 + 1 = 3, that is "COM3 Simulcast Lt (Not Used)".
    if (CvnModel::rowInRange(row, Va38002FirstLeftSimulcast, Va38002FirstLeftSimulcast + Va38002SimulcastRows - 1))
        return QStringLiteral("COM%1 Simulcast Lt (Not Used)").arg(row - Va38002FirstLeftSimulcast + 1);
    if (CvnModel::rowInRange(row, Va38002FirstRightSimulcast, Va38002FirstRightSimulcast + Va38002SimulcastRows - 1))
        return QStringLiteral("COM%1 Simulcast Rt (Not Used)").arg(row - Va38002FirstRightSimulcast + 1);
    // Has to be null and not just empty, as headerData and keyedByLegend both test it with isNull.
    return QString();
}

// A template over the array type, so that tables of different lengths can be passed by reference
// and walked in full.
template <typename Entries>
bool va38002Holds(const Entries &rows, int row)
{
    for (const int entry : rows) {
        if (entry == row)
            return true;
    }
    return false;
}

} // namespace

Va38002Model::Va38002Model(QObject *parent)
    : Va38044Model(parent)
{
    setObjectName(QStringLiteral("Va38002Model"));
    // Set after the base constructor has run, so this entry replaces what the base holds for the
    // box; the other boxes keep their rows.
    j1InterfaceRows()[Va38002UnswitchedRxBox] = UnswitchedRxRtRow;
}

Va38002Model::~Va38002Model() = default;

int Va38002Model::rowCount(const QModelIndex &parent) const
{
    // The model is a flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : Va38002RowCount;
}

QVariant Va38002Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the displayed row key is replaced; tool tips and the column headers still come from the
    // base.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
        const QString key = va38002FixedKey(section);
        if (!key.isNull())
            return key;
    }
    return Va38044Model::headerData(section, orientation, role);
}

bool Va38002Model::keyedByLegend(const int &row) const
{
    // A fixed key wins over the legend, even for a row that the base would key by its legend.
    return va38002FixedKey(row).isNull() && Va38044Model::keyedByLegend(row);
}

Qt::ItemFlags Va38002Model::flags(const QModelIndex &index) const
{
    // Only the value cell loses its flags. Rows 29 and 68 are unused as well, but they are not in
    // this list and keep the base's flags.
    if (index.isValid() && index.column() == CurrentValueColumn && va38002Holds(va38002FixedRows, index.row()))
        return Qt::NoItemFlags;
    return Va38044Model::flags(index);
}

QString Va38002Model::connectorText(const int &connector, const int &pin) const
{
    // Folds the J connectors 3 to 5 onto the P connectors 0 to 2: connector 4 pin 13 is looked up
    // as 1.13 and gives "SPARE 1". The base still gets the connector number as it came in.
    const int plug = connector >= Va38002JOffset ? connector - Va38002JOffset : connector;
    for (const Va38002Pin &entry : va38002Pins) {
        if (entry.connector == plug && entry.pin == pin)
            return QString::fromLatin1(entry.text);
    }
    return Va38044Model::connectorText(connector, pin);
}

QString Va38002Model::_changedAddress(const int &row, const bool &secondRevision)
{
    // Gives an empty text that is not null, so the callers' isNull test stops here; a null text
    // would bring back the base's address for the row.
    if (va38002Holds(va38002UnusedRows, row))
        return QLatin1String("");
    for (const Va38002Address &entry : va38002Addresses) {
        if (entry.row == row)
            return QString::fromLatin1(secondRevision ? entry.second : entry.first);
    }
    return QString();
}

QString Va38002Model::memoryDotAddress(const int &row) const
{
    const QString changed = _changedAddress(row, false);
    return changed.isNull() ? Va38044Model::memoryDotAddress(row) : changed;
}

QString Va38002Model::productDescription() const
{
    return QStringLiteral("Dual Audio Controller - Front Panel ICS ISO");
}

QString Va38002Model::productModel() const
{
    return QStringLiteral("VA38-002");
}

bool Va38002Model::rowEffectsConnectors(const int &row) const
{
    return row == UnswitchedRxRtRow || row == UnswitchedRxLevelRow || Va38044Model::rowEffectsConnectors(row);
}

QVariant Va38002Model::defaultValue(const int &row) const
{
    switch (row) {
    case Va38002SixthLegendRow:
        return QStringLiteral("ISO");
    case J3Pin15Row:
        return Va38002J3Pin15Value;
    case UnswitchedRxRtRow:
        return Va38002UnswitchedRxDefault;
    // This default is not a constant: it depends on the radio in row 123, so it has to be read
    // again after that radio changes.
    case UnswitchedRxLevelRow: {
        // Without entries there is no nearest one: the table's own default.
        const LookUpTable *table = lookupTable(row);
        if (!table || table->displayValues().isEmpty())
            return Va38044Model::defaultValue(row);
        return _radioLevelEntry(this, row, UnswitchedRxRtRow, false);
    }
    default:
        return Va38044Model::defaultValue(row);
    }
}

QVariant Va38002Model::nameDisplayRole(const int &row) const
{
    switch (row) {
    // Both captions quote the texts of legend rows 1 and 5, so they go stale when such a legend is
    // edited; onDataChanged announces the change for row 5.
    case 66:
        return QStringLiteral("LEFT USER ") + rowText(1) + QStringLiteral(" thru ") + rowText(5)
               + QStringLiteral(" RX input Level on PHN output:");
    case 67:
        return QStringLiteral("RIGHT USER ") + rowText(1) + QStringLiteral(" thru ") + rowText(5)
               + QStringLiteral(" RX input Level on PHN output:");
    case UnswitchedRxRtRow:
    case UnswitchedRxLevelRow:
        return QStringLiteral("UNSWITCHED RX:");
    default:
        return Va38044Model::nameDisplayRole(row);
    }
}

QVariant Va38002Model::name2DisplayRole(const int &row) const
{
    if (row != UnswitchedRxLevelRow)
        return Va38044Model::name2DisplayRole(row);
    const RtsTableModel *radios = RtsTableModel::instance();
    const QModelIndex radio = radios->locateRtId(unsigned(rowInteger(UnswitchedRxRtRow)));
    // Passing both texts in one arg call fills the places in a single pass, so a "%2" inside a
    // radio name would stay as it is.
    return QStringLiteral("%1 %2:").arg(radios->rtName(radio), radios->rtModel(radio));
}

void Va38002Model::onDataChanged(const int &row, const QVariant &value)
{
    // The base reacts first, so its own updates are done before the level default is read below.
    Va38044Model::onDataChanged(row, value);
    if (row == UnswitchedRxRtRow) {
        // The second caption of the level row carries the radio's name and model, so views must
        // fetch it again.
        notifyRow(UnswitchedRxLevelRow, Name2Column);
        // The level follows the new radio's rated level, whatever it was.
        setRowValue(UnswitchedRxLevelRow, data(index(UnswitchedRxLevelRow, DefaultValueColumn), Qt::EditRole));
    } else if (row == 5) {
        // Rows 66 and 67 name legends 1 to 5.
        notifyRows(66, 67, NameColumn);
    }
}

bool Va38002Model::rowHasWidget(const int &row) const
{
    return row == UnswitchedRxRtRow || row == UnswitchedRxLevelRow || Va38044Model::rowHasWidget(row);
}

QVariant Va38002Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    // Shown as the radio and level rows of the VA38-001 are.
    if (row == UnswitchedRxRtRow)
        return Va38044Model::valueDisplayRole(FirstRtRow, value);
    if (row == UnswitchedRxLevelRow)
        return Va38044Model::valueDisplayRole(FirstRxInputLevelRow, value);
    return Va38044Model::valueDisplayRole(row, value);
}

QVariant Va38002Model::valueEditRole(const int &row, const QVariant &value) const
{
    if (row == UnswitchedRxRtRow)
        return value.toInt();
    // The stored value is ignored: 0, 1 or a text in this row all come out as 2.
    if (row == J3Pin15Row)
        return Va38002J3Pin15Value;
    return Va38044Model::valueEditRole(row, value);
}

QStringList Va38002Model::valueChoices(const int &row) const
{
    QStringList choices = Va38044Model::valueChoices(row);
    if (row == Va38002SixthLegendRow) {
        const QString legend = defaultValue(row).toString();
        // Added only when missing, so the legend is not offered twice.
        if (!choices.contains(legend))
            choices.append(legend);
    }
    return choices;
}

int Va38002Model::assignedRt(const int &row) const
{
    // The level row also answers with the radio's row, which ties the level to the radio it
    // belongs to.
    if (row == UnswitchedRxRtRow || row == UnswitchedRxLevelRow)
        return UnswitchedRxRtRow;
    return Va38044Model::assignedRt(row);
}

QList<int> Va38002Model::transceiverRows() const
{
    // Stops at 28: row 29 stays in the data but does not count as a transceiver.
    return rowRange(24, 28);
}

QList<int> Va38002Model::transmitLevelRows() const
{
    return rowRange(FirstTxLevelRow, 62);
}

QList<int> Va38002Model::receiverRows() const
{
    // The new row goes at the end, after the base's receivers; receiveLevelRows adds its row the
    // same way, which leaves the two lists in matching order there.
    return Va38044Model::receiverRows() << UnswitchedRxRtRow;
}

QList<int> Va38002Model::receiveLevelRows() const
{
    return Va38044Model::receiveLevelRows() << UnswitchedRxLevelRow;
}
