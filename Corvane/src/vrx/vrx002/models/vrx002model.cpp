/*
 * Changes the answers of the VRX-001 model for certain rows and leaves its row layout alone. Three
 * pin rows have one fixed function: they offer a single choice, cannot be edited and read as 0.
 * The alert rows remain in place, so that the other rows keep their numbers, but they are marked
 * as not used, and the alert lists are empty. Each override handles its own rows, by table or by
 * range, and passes the others to the base.
 */
#include "vrx002model.h"

namespace {

// The J2 pins of fixed function, each with its one choice.
const struct
{
    int row;
    const char *label;
} Vrx002FixedPins[] = {
    {61, "PILOT COM1 SELECT &&& TX SELECT"},
    {62, "PILOT COM2 SELECT &&& TX SELECT"},
    {63, "COPILOT COM1 SELECT &&& TX SELECT"},
};
// Written as 0 whatever the row holds: the lines they would switch are the fixed pins'.
const int Vrx002ZeroRows[] = {61, 62, 63, 94, 96};
const int Vrx002UnselectableAlertLevels[] = {88, 89};

// Connector sheets (P2 and J2) and pins of the fixed functions; the J2 interconnect boxes.
enum Vrx002Connector { Vrx002SheetP2 = 1, Vrx002SheetJ2 = 4 };
const struct
{
    int pin;
    const char *text;
} Vrx002SelectPins[] = {
    {6, "PILOT COM1 SELECT & TX SELECT"},
    {11, "PILOT COM2 SELECT & TX SELECT"},
    {12, "COPILOT COM1 SELECT & TX SELECT"},
};
const struct
{
    int box;
    const char *text;
} Vrx002PowerBoxes[] = {{21, "+28 VDC POWER"}, {22, "AIRFRAME GROUND"}};

// The array size is deduced from the argument, so the row tables can grow without a count to
// maintain.
template <size_t N>
bool vrx002Listed(const int (&rows)[N], int row)
{
    for (int listed : rows) {
        if (listed == row)
            return true;
    }
    return false;
}

// Doubles as the test for a fixed pin: null means that the row is an ordinary one.
const char *vrx002FixedLabel(int row)
{
    for (const auto &pin : Vrx002FixedPins) {
        if (pin.row == row)
            return pin.label;
    }
    return nullptr;
}

} // namespace

Vrx002Model::Vrx002Model(QObject *parent)
    : Vrx001Model(parent)
{
    setObjectName(QStringLiteral("Vrx002Model"));
}

QVariant Vrx002Model::data(const QModelIndex &index, int role) const
{
    const QVariant answer = Vrx001Model::data(index, role);
    if (!index.isValid() || index.model() != this || role != LookupValuesRole)
        return answer;
    // The list has to have one entry, to match the single flag from buttonsEnableRole(). Row 62,
    // for example, offers only its COM2 text; the value 0 passed along has no effect on a fixed
    // row's label.
    if (vrx002FixedLabel(index.row()))
        return QStringList{labelDisplayRole(index.row(), 0).toString()};
    return answer;
}

QVariant Vrx002Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Vertical || role != Qt::DisplayRole)
        return Vrx001Model::headerData(section, orientation, role);
    if (section == AlertsStoreInFileRow)
        return QStringLiteral("AlertsStoreInFile (Not Used)");
    // Each range ends just before the first row of the next group, so these tests rely on the
    // order of the rows in the model. Numbering starts at 0: the first file row is
    // AlertAudioFile_0.
    if (section >= FirstAlertAudioFileRow && section < FirstAlertLevelRow)
        return QStringLiteral("AlertAudioFile_%1 (Not Used)").arg(section - FirstAlertAudioFileRow);
    if (section >= FirstAlertLevelRow && section < ThirdCrewTxRow)
        return QStringLiteral("Alert Level %1 (Not Used)").arg(section - FirstAlertLevelRow);
    if (section >= FirstAlertDataRow && section <= LastAlertDataRow)
        return QStringLiteral("AlertAudioData_%1 (Not Used)").arg(section - FirstAlertDataRow);
    return Vrx001Model::headerData(section, orientation, role);
}

Qt::ItemFlags Vrx002Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = Vrx001Model::flags(index);
    if (!index.isValid() || index.model() != this || index.column() != CurrentValueColumn)
        return result;
    const int row = index.row();
    // Only the enabled flag is cleared for a fixed pin, and its other flags stay. The drop cord
    // row is enabled even where the base disables it, and rows 88 and 89 lose all flags.
    if (vrx002FixedLabel(row))
        result &= ~Qt::ItemIsEnabled;
    else if (row == VoxPaxDropCordRow)
        result |= Qt::ItemIsEnabled;
    else if (vrx002Listed(Vrx002UnselectableAlertLevels, row))
        result = Qt::NoItemFlags;
    return result;
}

QString Vrx002Model::connectorText(const int &connector, const int &pin) const
{
    // The same pins apply on both sheets: pin 11 gives the COM2 text on sheet 1 and on sheet 4.
    // Other pins fall through to the base.
    if (connector == Vrx002SheetP2 || connector == Vrx002SheetJ2) {
        for (const auto &select : Vrx002SelectPins) {
            if (select.pin == pin)
                return QString::fromLatin1(select.text);
        }
    }
    return Vrx001Model::connectorText(connector, pin);
}

QString Vrx002Model::interfaceText(const int &connector, const int &box) const
{
    // Boxes 21 and 22 are replaced on this sheet only; the same numbers elsewhere keep the base's
    // text.
    if (connector == Vrx002SheetJ2) {
        for (const auto &power : Vrx002PowerBoxes) {
            if (power.box == box)
                return QString::fromLatin1(power.text);
        }
    }
    return Vrx001Model::interfaceText(connector, box);
}

QString Vrx002Model::productDescription() const
{
    return QStringLiteral("Remote Audio Controller - Discrete COM Select & TX PTT");
}

QString Vrx002Model::productModel() const
{
    return QStringLiteral("VRX-002");
}

QString Vrx002Model::renderingPixMapName() const
{
    // Drawn as the VRX-001 it is built on.
    return QStringLiteral("VRX-001");
}

QVariant Vrx002Model::buttonsEnableRole(const int &row) const
{
    if (vrx002FixedLabel(row))
        return QVariant::fromValue(QList<bool>{true});
    return Vrx001Model::buttonsEnableRole(row);
}

QVariant Vrx002Model::defaultValue(const int &row) const
{
    // The default agrees with valueEditRole(), so a listed row does not differ from its default.
    if (vrx002Listed(Vrx002ZeroRows, row))
        return 0;
    return Vrx001Model::defaultValue(row);
}

QVariant Vrx002Model::labelDisplayRole(const int &row, const int &value) const
{
    if (const char *label = vrx002FixedLabel(row))
        return QString::fromLatin1(label);
    return Vrx001Model::labelDisplayRole(row, value);
}

QVariant Vrx002Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    // Replaces the display text only; the edit value of these rows still comes from the base.
    if (row >= firstAlertAudioDataRow() && row <= lastAlertAudioDataRow())
        return QStringLiteral("N/A");
    return Vrx001Model::valueDisplayRole(row, value);
}

QVariant Vrx002Model::valueEditRole(const int &row, const QVariant &value) const
{
    // The value passed in is ignored for the listed rows: a 1 held in row 94 is still given out as
    // 0.
    if (vrx002Listed(Vrx002ZeroRows, row))
        return 0;
    return Vrx001Model::valueEditRole(row, value);
}

QList<int> Vrx002Model::alertAudioFileRows() const
{
    return {};
}

QList<int> Vrx002Model::alertAudioLevelRows() const
{
    return {};
}

int Vrx002Model::alertCount() const
{
    // Has to agree with the two empty lists above: a count over 0 would promise alerts that have
    // no rows.
    return 0;
}
