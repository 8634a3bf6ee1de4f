/*
 * Extends the VA39-002's table of rows with the virtual front panel, the alert audio data and two
 * reinstated rows, and gives it the VA41-001's own names and legends. A single table describes the
 * panel rows, and names, defaults, shown texts and limits are all read from it. The overrides
 * handle their own rows first and pass the rest to Va39002Model, though the reinstated rows go
 * past it to Va39001Model in places. Legend texts feed into other rows' names and values, so
 * onDataChanged() must notify those rows when a legend changes.
 */
#include "va41001model.h"

namespace {

// How a virtual-panel row shows its value.
enum Va41001ShownAs {
    ShownEnabled,   // 1 "Enabled", else "Disabled"
    ShownNumber,    // the value
    ShownSelector,  // the legend of the position (value + 1)
    ShownOffSwitch, // 0 the first legend, else "OFF"
    ShownThreeWay,  // 0 the first legend, 1 the second, else "OFF"
    ShownTwoWay     // 0 the first legend, else the second
};

// The virtual front panel's rows. A caption's %1 and %2 are the texts of the legends named;
// a value runs from 0 to `maximum`.
struct Va41001PanelRow
{
    int row;
    const char *key;
    const char *caption;
    // A legend's row number, or -1 where the caption has no placeholder; nameDisplayRole() tests
    // for values above 0.
    int firstLegend;
    int secondLegend;
    // Switches with an OFF position start in it: 1 for ShownOffSwitch, 2 for ShownThreeWay. Row
    // 115 has no OFF, and its 1 is the second legend.
    int defaultValue;
    int maximum;
    // Picks the branch of valueDisplayRole() that turns the number into text.
    Va41001ShownAs shownAs;
};

// One line per row.
const Va41001PanelRow Va41001PanelRows[] = {
    {101, "LockButtonLegends", "Lock Button Legends", -1, -1, 0, 1, ShownEnabled},
    {102, "RxVolumeKnob", "RX Volume", -1, -1, 0, 255, ShownNumber},
    {103, "VoxVolumeKnob", "VOX Volume", -1, -1, 0, 255, ShownNumber},
    {104, "IcsVolumeKnob", "ICS Volume", -1, -1, 0, 255, ShownNumber},
    {105, "TxRotaryKnob", "TX Selector", -1, -1, 0, 5, ShownSelector},
    {106, "ToggleSwitch_0", "%1 Switch", 1, -1, 1, 1, ShownOffSwitch},
    {107, "ToggleSwitch_1", "%1 Switch", 2, -1, 1, 1, ShownOffSwitch},
    {108, "ToggleSwitch_2", "%1 Switch", 3, -1, 1, 1, ShownOffSwitch},
    {109, "ToggleSwitch_3", "%1 Switch", 4, -1, 1, 1, ShownOffSwitch},
    {110, "ToggleSwitch_4", "%1 Switch", 5, -1, 1, 1, ShownOffSwitch},
    {111, "ToggleSwitch_5", "%1 Switch", 6, -1, 1, 1, ShownOffSwitch},
    {112, "ToggleSwitch_6", "%1-%2 Switch", 7, 10, 2, 2, ShownThreeWay},
    {113, "ToggleSwitch_7", "%1-%2 Switch", 8, 11, 2, 2, ShownThreeWay},
    {114, "ToggleSwitch_8", "%1 Switch", 9, -1, 1, 1, ShownOffSwitch},
    {115, "ToggleSwitch_9", "%1-%2 Switch", 12, 16, 1, 1, ShownTwoWay},
    {116, "ToggleSwitch_10", "%1-%2 Switch", 13, 17, 2, 2, ShownThreeWay},
};

// Null means the row is not on the virtual panel; callers use that to go on to their other cases
// or the base. The pointer is into the constant table, so it stays valid.
const Va41001PanelRow *va41001PanelRow(const int &row)
{
    for (const Va41001PanelRow &spec : Va41001PanelRows) {
        if (spec.row == row)
            return &spec;
    }
    return nullptr;
}

// Default legends of buttons 3 to 11.
const char *const Va41001Legends[] = {"COM3", "COM4", "COM5", "COM6", "NAV1", "NAV3", "NAV5", "NAV2", "NAV4"};
// These bounds must fit the nine legends above: row 3 takes entry 0, row 7 entry 4 ("NAV1") and
// row 11 entry 8 ("NAV4").
const int Va41001FirstOwnLegend = 3;
const int Va41001LastOwnLegend = 11;

// Rows the VA39-002 leaves unused that are in use again.
const int Va41001Legend9Row = 9;
const int Va41001PaSideToneRow = 56;
const char *const Va41001PaSideToneAddress = "D:1.A4.02";
const int Va41001SixthLegend = 6;
const int Va41001LightingRow = 81;

// Connector sheets whose receiver pins name legends 9 and 11 (P1 and J1).
const int Va41001SheetP1 = 0;
const int Va41001SheetJ1 = 3;

const char *const Va41001Off = "OFF";
const char *const Va41001AlertDataKey = "AlertAudioData_%1";

} // namespace

Va41001Model::Va41001Model(QObject *parent)
    : Va39002Model(parent)
{
    setObjectName(QStringLiteral("Va41001Model"));
    setLegendsGroupName(QString::fromLatin1(LegendsGroup));
}

bool Va41001Model::isVirtualPanelRow(const int &row)
{
    return row >= LockButtonLegendsRow && row <= LastToggleSwitchRow;
}

int Va41001Model::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent has no rows under it.
    return parent.isValid() ? 0 : Va41001RowCount;
}

QVariant Va41001Model::data(const QModelIndex &index, int role) const
{
    // An index from another model, such as a proxy, is left to the base.
    if (role == Qt::ToolTipRole && index.isValid() && index.model() == this && index.row() == LockButtonLegendsRow)
        return tr("Check to prevent the Button Labels on the Faceplate from being changed.");
    return Va39002Model::data(index, role);
}

QVariant Va41001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
        // The vertical header serves as the row's key: section 102 gives "RxVolumeKnob", and the
        // first alert data row "AlertAudioData_0".
        if (const Va41001PanelRow *spec = va41001PanelRow(section))
            return QString::fromLatin1(spec->key);
        if (section >= FirstAlertDataRow && section <= LastAlertDataRow)
            return QString::fromLatin1(Va41001AlertDataKey).arg(section - FirstAlertDataRow);
        // These two skip the VA39-002, which treats them as unused, and take the VA39-001's key.
        if (section == Va41001Legend9Row || section == Va41001PaSideToneRow)
            return Va39001Model::headerData(section, orientation, role);
    }
    return Va39002Model::headerData(section, orientation, role);
}

Qt::ItemFlags Va41001Model::flags(const QModelIndex &index) const
{
    // The VA41-001 takes no lighting voltage.
    if (index.isValid() && index.row() == Va41001LightingRow && index.column() == CurrentValueColumn)
        return Qt::NoItemFlags;
    return Va39002Model::flags(index);
}

QString Va41001Model::connectorText(const int &connector, const int &pin) const
{
    // Pins 11 and 30 are the HI and LO of one receiver, 12 and 31 of the other. With the default
    // legends pin 11 reads "NAV4 RX HI" and pin 12 "NAV5 RX HI", and they follow when a legend is
    // edited.
    if (connector == Va41001SheetP1 || connector == Va41001SheetJ1) {
        switch (pin) {
        case 11:
            return legendText(11) + QStringLiteral(" RX HI");
        case 12:
            return legendText(9) + QStringLiteral(" RX HI");
        case 19:
            return QStringLiteral("SPARE");
        case 30:
            return legendText(11) + QStringLiteral(" RX LO");
        case 31:
            return legendText(9) + QStringLiteral(" RX LO");
        default:
            break;
        }
    }
    return Va39002Model::connectorText(connector, pin);
}

QString Va41001Model::memoryDotAddress(const int &row) const
{
    if (row == Va41001PaSideToneRow)
        return QString::fromLatin1(Va41001PaSideToneAddress);
    return Va39002Model::memoryDotAddress(row);
}

QString Va41001Model::productDescription() const
{
    return QStringLiteral("Remote Mount Audio Controller");
}

QString Va41001Model::productModel() const
{
    return QStringLiteral("VA41-001");
}

QByteArray Va41001Model::toEmbedded(const int &row) const
{
    // Encoded the VA39-001's way, past the VA39-002 that leaves the row unused.
    if (row == Va41001PaSideToneRow)
        return Va39001Model::toEmbedded(row);
    return Va39002Model::toEmbedded(row);
}

QVariant Va41001Model::defaultValue(const int &row) const
{
    if (row >= Va41001FirstOwnLegend && row <= Va41001LastOwnLegend)
        return QString::fromLatin1(Va41001Legends[row - Va41001FirstOwnLegend]);
    if (const Va41001PanelRow *spec = va41001PanelRow(row))
        return spec->defaultValue;
    if (row >= FirstAlertDataRow && row <= LastAlertDataRow)
        return QString();
    return Va39002Model::defaultValue(row);
}

QVariant Va41001Model::nameDisplayRole(const int &row) const
{
    switch (row) {
    // Rows 28 and 30 map to legends 8 and 9, so by default they read "NAV3:" and "NAV5:".
    case 28:
    case 30:
        return legendText(rtButtonModelRow(row)) + QLatin1Char(':');
    case 41:
    case 43:
        // These rows lie 13 after the ones above: 41 becomes 28 and so legend 8, 43 becomes 30 and
        // so legend 9. onDataChanged() uses the same offset.
        return legendText(rtButtonModelRow(row - 13));
    case Va41001PaSideToneRow:
        return legendText(Va41001SixthLegend);
    case MusicLeftInputLevelRow:
        return QStringLiteral("Music Left:");
    case MusicRightInputLevelRow:
        return QStringLiteral("Music Right:");
    default:
        break;
    }
    if (const Va41001PanelRow *spec = va41001PanelRow(row)) {
        const QString caption = QString::fromLatin1(spec->caption);
        // Row 112 reads "NAV1-NAV2 Switch" by default. Passing both texts in one arg() call keeps
        // a "%2" typed into the first legend from being replaced.
        if (spec->secondLegend > 0)
            return caption.arg(legendText(spec->firstLegend), legendText(spec->secondLegend));
        return spec->firstLegend > 0 ? caption.arg(legendText(spec->firstLegend)) : caption;
    }
    if (row >= FirstAlertDataRow)
        return QVariant();
    return Va39002Model::nameDisplayRole(row);
}

void Va41001Model::onDataChanged(const int &row, const QVariant &value)
{
    Va39002Model::onDataChanged(row, value);
    // Only legend rows have other rows depending on them.
    if (row < FirstButtonRow || row > LastButtonRow)
        return;
    // Legends name the RT and receive-level rows mapped to them, the PA sidetone level and the
    // virtual panel's switches, and show the transmit selector's and switches' positions.
    for (int rtRow = FirstRtRow; rtRow <= PaRtRow; ++rtRow) {
        // The mapping is searched backwards, from each RT row to its legend, so it stays defined
        // in rtButtonModelRow() alone.
        if (rtButtonModelRow(rtRow) == row) {
            notifyRow(rtRow, NameColumn);
            notifyRow(rtRow + 13, NameColumn);
        }
    }
    if (row == Va41001SixthLegend)
        notifyRow(Va41001PaSideToneRow, NameColumn);
    // Starts at the selector, since rows 101 to 104 show no legend. Name and value are both
    // notified, because a switch carries the legend in its caption and in its position text. The
    // rows are not narrowed to those using the changed legend.
    for (int panelRow = TxRotaryKnobRow; panelRow <= LastToggleSwitchRow; ++panelRow) {
        notifyRow(panelRow, NameColumn);
        notifyRow(panelRow);
    }
}

bool Va41001Model::rowHasWidget(const int &row) const
{
    if (isVirtualPanelRow(row))
        return true;
    if (row >= FirstAlertDataRow)
        return false;
    return Va39002Model::rowHasWidget(row);
}

QVariant Va41001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (row == Va41001Legend9Row)
        return value;
    if (row == Va41001PaSideToneRow)
        return Va39001Model::valueDisplayRole(row, value);
    const Va41001PanelRow *spec = va41001PanelRow(row);
    if (!spec)
        return Va39002Model::valueDisplayRole(row, value);
    const int position = value.toInt();
    // With no default case, a compiler can warn when a new Va41001ShownAs value is not handled
    // here.
    switch (spec->shownAs) {
    case ShownEnabled:
        return position == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    case ShownNumber:
        return QString::number(position);
    case ShownSelector:
        // Positions count from 0 and legends from 1: position 0 shows legend 1, position 5 legend
        // 6.
        return legendText(position + 1);
    case ShownOffSwitch:
        return position == 0 ? legendText(spec->firstLegend) : QString::fromLatin1(Va41001Off);
    case ShownThreeWay:
        if (position == 0)
            return legendText(spec->firstLegend);
        // Row 113 at 1 shows legend 11, at 2 "OFF".
        return position == 1 ? legendText(spec->secondLegend) : QString::fromLatin1(Va41001Off);
    case ShownTwoWay:
        return legendText(position == 0 ? spec->firstLegend : spec->secondLegend);
    }
    return value;
}

QVariant Va41001Model::valueEditRole(const int &row, const QVariant &value) const
{
    if (row == Va41001Legend9Row)
        return value;
    // Panel values are handed out as numbers; text that is no number becomes 0.
    if (isVirtualPanelRow(row))
        return value.toInt();
    return Va39002Model::valueEditRole(row, value);
}

bool Va41001Model::acceptsValue(const int &row, const QString &text) const
{
    const Va41001PanelRow *spec = va41001PanelRow(row);
    if (!spec)
        return Va39002Model::acceptsValue(row, text);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Comparing with the number written back refuses spellings that toInt() would take, such as
    // "007". For row 105 "5" passes and "6" does not.
    return ok && text == QString::number(value) && value >= 0 && value <= spec->maximum;
}

int Va41001Model::firstAlertAudioDataRow() const
{
    return FirstAlertDataRow;
}

int Va41001Model::lastAlertAudioDataRow() const
{
    return LastAlertDataRow;
}

// Gives the legend row that names an RT row. Up to 26 the two run in step, 26 being legend 7; then
// 27 to 30 give 10, 8, 11 and 9. Rows 31 and 32 have no legend and give -1, and a row outside the
// mapping comes back unchanged.
int Va41001Model::rtButtonModelRow(const int &row) const
{
    if (row >= FirstRtRow && row <= 26)
        return row - 19;
    switch (row) {
    case 27:
        return 10;
    case 28:
        return 8;
    case 29:
        return 11;
    case 30:
        return 9;
    case 31:
    case 32:
        return -1;
    default:
        return row;
    }
}

QString Va41001Model::legendText(const int &legend) const
{
    // Lets callers pass the -1 of rtButtonModelRow() or of the panel table and get an empty text.
    if (legend < FirstButtonRow || legend > LastButtonRow)
        return QString();
    return editText(legend);
}
