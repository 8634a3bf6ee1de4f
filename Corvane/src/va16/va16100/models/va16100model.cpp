/*
 * Holds the product's settings as rows of a flat table, with keys, captions, addresses and
 * defaults taken from va16100RowTable. A change arrives in onDataChanged, which signals or sets
 * the rows that depend on it; the mute, cross level and backup rows get their values in
 * valueEditRole from the rows they follow. fromEmbedded and toEmbedded stand between the levels
 * and the device bytes, and treat threshold 3 and the cross levels specially according to group
 * mode and priority. The source and audio system rows hold record ids, which are looked up in
 * AudioSystemsModel for display.
 */
#include "va16100model.h"

#include "audiosystemsmodel.h"

namespace {

enum Va16DefaultKind {
    Va16DefaultBase, // the level table's default, or the base's "No Value"
    Va16DefaultEmpty,
    Va16DefaultOne,
    Va16DefaultZero
};

struct Va16100RowSpec
{
    const char *key;       // data-file key and vertical header; stored files use these spellings
    const char *caption;   // null: no caption
    const char *address;   // first hardware; empty: no device place
    const char *addressv2; // second hardware; null: as the first
    Va16DefaultKind defaultKind;
};

// Indexed directly by row number, so an entry's position has to equal its value in the model's row
// enum. Rows 37 and 38 show the registers that trade places between the boards: 37 is register 1
// of A8 on the first hardware but register 3 of 54 on the second.
const Va16100RowSpec va16100RowTable[Va16100Model::RowCount] = {
    /*  0 */ {"Comments", nullptr, "", nullptr, Va16DefaultEmpty},
    /*  1 */ {"SOURCE 1 SELECTION:", "SOURCE 1 SELECTION:", "B:0.A0.38", nullptr, Va16DefaultOne},
    /*  2 */ {"SOURCE 2 SELECTION:", "SOURCE 2 SELECTION:", "B:0.A0.39", nullptr, Va16DefaultOne},
    /*  3 */ {"SOURCE 3 SELECTION:", "SOURCE 3 SELECTION:", "B:0.A0.3A", nullptr, Va16DefaultOne},
    /*  4 */ {"SOURCE 4 SELECTION:", "SOURCE 4 SELECTION:", "B:0.A0.3B", nullptr, Va16DefaultOne},
    /*  5 */ {"SOURCE 5 SELECTION:", "SOURCE 5 SELECTION:", "B:0.A0.3C", nullptr, Va16DefaultOne},
    /*  6 */ {"SOURCE 6 SELECTION:", "SOURCE 6 SELECTION:", "B:0.A0.3D", nullptr, Va16DefaultOne},
    /*  7 */ {"AIRCRAFT AUDIO SYSTEM SELECTION:", "AIRCRAFT AUDIO SYSTEM SELECTION:", "B:0.A0.3E", nullptr, Va16DefaultOne},
    /*  8 */ {"INPUT 1 LEVEL:", "INPUT 1 LEVEL:", "D:0.AE.00", "D:0.50.00", Va16DefaultBase},
    /*  9 */ {"INPUT 2 LEVEL:", "INPUT 2 LEVEL:", "D:0.AE.01", "D:0.50.01", Va16DefaultBase},
    /* 10 */ {"INPUT 3 LEVEL:", "INPUT 3 LEVEL:", "D:0.AE.02", "D:0.50.02", Va16DefaultBase},
    /* 11 */ {"INPUT 4 LEVEL:", "INPUT 4 LEVEL:", "D:0.AE.03", "D:0.50.03", Va16DefaultBase},
    /* 12 */ {"INPUT 5 LEVEL:", "INPUT 5 LEVEL:", "D:0.A2.00", "D:0.58.00", Va16DefaultBase},
    /* 13 */ {"INPUT 6 LEVEL:", "INPUT 6 LEVEL:", "D:0.A2.01", "D:0.58.01", Va16DefaultBase},
    /* 14 */ {"THRESHOLD 1 LEVEL:", "THRESHOLD 1 LEVEL:", "D:0.A4.00", "D:0.52.00", Va16DefaultBase},
    /* 15 */ {"THRESHOLD 2 LEVEL:", "THRESHOLD 2 LEVEL:", "D:0.A4.01", "D:0.52.01", Va16DefaultBase},
    /* 16 */ {"THRESHOLD 3 LEVEL:", "THRESHOLD 3 LEVEL:", "D:0.A4.02", "D:0.52.02", Va16DefaultBase},
    /* 17 */ {"THRESHOLD 4 LEVEL:", "THRESHOLD 4 LEVEL:", "D:0.A4.03", "D:0.52.03", Va16DefaultBase},
    /* 18 */ {"THRESHOLD 5 LEVEL:", "THRESHOLD 5 LEVEL:", "D:0.A6.00", "D:0.56.00", Va16DefaultBase},
    /* 19 */ {"OUTPUT 1 LEVEL:", "OUTPUT 1 LEVEL:", "D:0.A8.00", "D:0.54.00", Va16DefaultBase},
    /* 20 */ {"OUTPUT 2 LEVEL:", "OUTPUT 2 LEVEL:", "D:0.A8.02", "D:0.54.02", Va16DefaultBase},
    /* 21 */ {"GROUP 1 MUTE DEPTH:", "GROUP 1 MUTE DEPTH:", "D:0.A2.02", "D:0.58.02", Va16DefaultBase},
    /* 22 */ {"GROUP 2 MUTE DEPTH:", "GROUP 2 MUTE DEPTH:", "D:0.A2.03", "D:0.58.03", Va16DefaultBase},
    /* 23 */ {"GROUP 1 PRIORITY:", "GROUP 1 PRIORITY:", "I:0.A0.00", nullptr, Va16DefaultZero},
    /* 24 */ {"GROUP 2 PRIORITY:", "GROUP 2 PRIORITY:", "I:0.A0.01", nullptr, Va16DefaultZero},
    /* 25 */ {"DETECTOR OFF DELAY:", "DETECTOR OFF DELAY:", "D:0.A6.01", "D:0.56.01", Va16DefaultBase},
    /* 26 */ {"GRPOUP MODE:", "GRPOUP MODE:", "I:0.A0.04.LE", nullptr, Va16DefaultZero},
    /* 27 */ {"AUDIO 1 OUTPUT LEVEL", "AUDIO 1 OUTPUT:", "", nullptr, Va16DefaultBase},
    /* 28 */ {"AUDIO 2 OUTPUT LEVEL", "AUDIO 2 OUTPUT:", "", nullptr, Va16DefaultBase},
    /* 29 */ {"AUDIO 3 OUTPUT LEVEL", "AUDIO 3 OUTPUT:", "", nullptr, Va16DefaultBase},
    /* 30 */ {"AUDIO 4 OUTPUT LEVEL", "AUDIO 4 OUTPUT:", "", nullptr, Va16DefaultBase},
    /* 31 */ {"AUDIO 5 OUTPUT LEVEL", "AUDIO 5 OUTPUT:", "", nullptr, Va16DefaultBase},
    /* 32 */ {"AUDIO 6 OUTPUT LEVEL", "AUDIO 6 OUTPUT:", "", nullptr, Va16DefaultBase},
    /* 33 */ {"AIRCRAFT AUDIO 1 INPUT LEVEL", "DIRECT 1 INPUT:", "", nullptr, Va16DefaultBase},
    /* 34 */ {"AIRCRAFT AUDIO 2 INPUT LEVEL", "DIRECT 2 INPUT:", "", nullptr, Va16DefaultBase},
    /* 35 */ {"OUTPUT 1 GROUP 2 MUTE", nullptr, "I:0.A0.02", nullptr, Va16DefaultBase},
    /* 36 */ {"OUTPUT 2 GROUP 1 MUTE", nullptr, "I:0.A0.03", nullptr, Va16DefaultBase},
    /* 37 */ {"OUTPUT 1 GROUP 2 LEVEL", nullptr, "D:0.A8.01", "D:0.54.03", Va16DefaultBase},
    /* 38 */ {"OUTPUT 2 GROUP 1 LEVEL", nullptr, "D:0.A8.03", "D:0.54.01", Va16DefaultBase},
    /* 39 */ {"THRESHOLD 3 BACKUP LEVEL", nullptr, "B:0.A0.3F", nullptr, Va16DefaultBase},
};

// The first hardware's level tables; the second reads its own file over them.
const char *const va16100LevelFile = "va16100/va16100.dat";

// Has to pass before the table is indexed: it refuses both -1, the row of an invalid index, and
// RowCount itself.
bool va16100IsRow(const int &row)
{
    return row >= 0 && row < Va16100Model::RowCount;
}

// Rows whose values are the two labels of labelDisplayRole.
bool va16100IsLabelRow(const int &row)
{
    return row == Va16100Model::Group1PriorityRow || row == Va16100Model::Group2PriorityRow
           || row == Va16100Model::GroupModeRow || row == Va16100Model::Output1Group2MuteRow
           || row == Va16100Model::Output2Group1MuteRow;
}

// The audio-systems record of an id, or an invalid index.
QModelIndex va16100System(const QVariant &id)
{
    // An id that is not a number becomes 0 in toUInt and is looked up as such.
    AudioSystemsModel *systems = AudioSystemsModel::instance();
    return systems ? systems->locate(id.toUInt()) : QModelIndex();
}

// A column of the record an id names, as the table shows it; invalid when there is no record.
QVariant va16100SystemCell(const QVariant &id, int column)
{
    const QModelIndex record = va16100System(id);
    if (!record.isValid())
        return QVariant();
    return record.model()->index(record.row(), column).data(Qt::DisplayRole);
}

} // namespace

Va16100Model::Va16100Model(QObject *parent)
    : CvnModel(parent)
{
    setObjectName(QStringLiteral("Va16100Model"));
    setProductDataFile(productDataFileName(QLatin1String(va16100LevelFile)));
}

Va16100Model::~Va16100Model() = default;

int Va16100Model::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : RowCount;
}

QVariant Va16100Model::data(const QModelIndex &index, int role) const
{
    // The labels stand in value order, so a label's position in the list is the value it means:
    // for the group mode, Combined is 0 and Split is 1.
    if (index.isValid() && index.model() == this && role == LookupValuesRole && va16100IsLabelRow(index.row()))
        return QStringList{labelDisplayRole(index.row(), 0).toString(), labelDisplayRole(index.row(), 1).toString()};
    return CvnModel::data(index, role);
}

QVariant Va16100Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The header carries the key, not the caption, and the two can differ: row 27 is AUDIO 1
    // OUTPUT LEVEL here but AUDIO 1 OUTPUT: as a caption.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && va16100IsRow(section))
        return QString::fromLatin1(va16100RowTable[section].key);
    return CvnModel::headerData(section, orientation, role);
}

// Levels are disabled while the priority that uses them is off: thresholds 1 and 2 and the first
// mute depth follow group 1, thresholds 4 and 5 and the second mute depth follow group 2. Views
// learn of this only through the refresh calls in onDataChanged, so a new dependency here needs a
// matching refresh there.
Qt::ItemFlags Va16100Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn)
        return flags;
    bool enabled = true;
    switch (index.row()) {
    case Threshold1LevelRow:
    case Threshold1LevelRow + 1:
    case Group1MuteDepthRow:
        enabled = rowInteger(Group1PriorityRow) != 0;
        break;
    case Threshold3LevelRow + 1:
    case Threshold5LevelRow:
    case Group2MuteDepthRow:
        enabled = rowInteger(Group2PriorityRow) != 0;
        break;
    case Threshold3LevelRow:
        // The third detector serves both groups: only while they are combined and both have
        // priority.
        enabled = rowInteger(GroupModeRow) == 0 && rowInteger(Group1PriorityRow) == 1
                  && rowInteger(Group2PriorityRow) == 1;
        break;
    default:
        return flags;
    }
    // Sets or clears the flag outright, whatever the base class answered for it.
    return enabled ? flags | Qt::ItemIsEnabled : flags & ~Qt::ItemIsEnabled;
}

QString Va16100Model::memoryDotAddress(const int &row) const
{
    if (!va16100IsRow(row))
        return CvnModel::memoryDotAddress(row);
    return QString::fromLatin1(va16100RowTable[row].address);
}

// An empty answer does not mean that the row has no device place. Source 1 gives an empty string
// here because both boards keep it at B:0.A0.38, so the caller has to fall back on the first
// hardware's address.
QString Va16100Model::secondHardwareAddress(const int &row)
{
    if (!va16100IsRow(row) || !va16100RowTable[row].addressv2)
        return QString();
    return QString::fromLatin1(va16100RowTable[row].addressv2);
}

QString Va16100Model::productDescription() const
{
    return QStringLiteral("Audio Summing Amplifier - Remote Mount");
}

QString Va16100Model::productModel() const
{
    return QStringLiteral("VA16-100");
}

void Va16100Model::readModelData(const bool &initial)
{
    // Each named table goes to the rows that take their levels from it. The threshold 3 backup
    // shares the thresholds' table because fromEmbedded decodes its byte in place of a cleared
    // threshold 3.
    readLevelTables(initial, productDataFileName(QLatin1String(va16100LevelFile)),
                    {{"DetectorOffDelayLevels", {DetectorOffDelayRow}},
                     {"GroupMuteLevels", {Group1MuteDepthRow, Group2MuteDepthRow}},
                     {"InputLevels", rowRange(Input1LevelRow, Input6LevelRow)},
                     {"InputThresholdLevels", rowRange(Threshold1LevelRow, Threshold5LevelRow) << Threshold3BackupLevelRow},
                     {"OutputLevels", {Output1LevelRow, Output2LevelRow, Output1Group2LevelRow, Output2Group1LevelRow}}});
}

QVariant Va16100Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    // A threshold 3 potentiometer at 0 was cleared by split mode or no priority: its level is
    // kept in the EEPROM backup byte.
    if (row == Threshold3LevelRow && !bytes.isEmpty() && bytes.at(0) == '\0')
        return fromEmbedded(Threshold3BackupLevelRow, rxEmbeddedValue(Threshold3BackupLevelRow));
    // The backup row ends up here too, so the call above goes only one step deep. Empty bytes also
    // come this way, since there is no first byte to test.
    return CvnModel::fromEmbedded(row, bytes);
}

QByteArray Va16100Model::toEmbedded(const int &row) const
{
    // What is sent can differ from the level shown. Testing group 1's priority is enough for
    // threshold 3, because combined groups share their priority; its real level still goes out
    // through the backup row.
    const int mode = rowInteger(GroupModeRow);
    if (row == Threshold3LevelRow && mode == 0 && rowInteger(Group1PriorityRow) == 0)
        return QByteArray(1, '\0');
    // Split groups send 0 for both cross levels, although their edit values go on following
    // outputs 1 and 2.
    if ((row == Output1Group2LevelRow || row == Output2Group1LevelRow) && mode == 1)
        return QByteArray(1, '\0');
    return CvnModel::toEmbedded(row);
}

QVariant Va16100Model::defaultValue(const int &row) const
{
    if (!va16100IsRow(row))
        return CvnModel::defaultValue(row);
    switch (va16100RowTable[row].defaultKind) {
    case Va16DefaultEmpty:
        return QString();
    case Va16DefaultOne:
        return 1;
    case Va16DefaultZero:
        return 0;
    // Leaves the switch for the base class's default, as rows outside the table do.
    case Va16DefaultBase:
        break;
    }
    return CvnModel::defaultValue(row);
}

QVariant Va16100Model::labelDisplayRole(const int &row, const int &value) const
{
    const char *off = nullptr;
    const char *on = nullptr;
    // Tested before the general label rows, which include the group mode and would name it Off and
    // On.
    if (row == GroupModeRow) {
        off = "Combined";
        on = "Split";
    } else if (va16100IsLabelRow(row)) {
        off = "Off";
        on = "On";
    }
    if (off && value == 0)
        return QString::fromLatin1(off);
    if (on && value == 1)
        return QString::fromLatin1(on);
    // Reached by any value other than 0 and 1, and by rows without labels, for which both pointers
    // are still null.
    return QStringLiteral("Undefined Label");
}

QVariant Va16100Model::nameDisplayRole(const int &row) const
{
    // The comments row and rows 35 to 39 have no caption and give an invalid value rather than an
    // empty string.
    if (!va16100IsRow(row) || !va16100RowTable[row].caption)
        return QVariant();
    return QString::fromLatin1(va16100RowTable[row].caption);
}

// Brings the dependent rows up to date after a change. Rows that are worked out from others need
// only a signal, while rows with a value of their own are written with setData, which can lead
// back into this method.
void Va16100Model::onDataChanged(const int &row, const QVariant &value)
{
    if (rowInRange(row, Source1Row, Source6Row)) {
        // Maps a source to its output row: source 3 is row 3, and 3 + 27 - 1 = 29 is AUDIO 3
        // OUTPUT LEVEL, whose text comes from that source's record.
        refresh(row + Audio1OutputRow - Source1Row, row + Audio1OutputRow - Source1Row);
    } else if (row == AircraftAudioSystemRow) {
        refresh(Direct1InputRow, Direct2InputRow);
    } else if (row == Output1LevelRow) {
        // The cross level copies output 1 in valueEditRole, so a signal is enough.
        refresh(Output1Group2LevelRow, Output1Group2LevelRow);
    } else if (row == Output2LevelRow) {
        refresh(Output2Group1LevelRow, Output2Group1LevelRow);
    } else if (row == Group1PriorityRow) {
        // Combined groups share their priority.
        if (rowInteger(GroupModeRow) == 0)
            setData(index(Group2PriorityRow, CurrentValueColumn), value, Qt::EditRole);
        // These rows take their enabled state from this priority in flags.
        refresh(Threshold1LevelRow, Threshold3LevelRow);
        refresh(Group1MuteDepthRow, Group1MuteDepthRow);
    } else if (row == Group2PriorityRow) {
        // Mirrors the group 1 branch. The two set each other's row, so they rely on setting an
        // equal value not being reported as another change.
        if (rowInteger(GroupModeRow) == 0)
            setData(index(Group1PriorityRow, CurrentValueColumn), value, Qt::EditRole);
        refresh(Threshold3LevelRow + 1, Threshold5LevelRow);
        refresh(Group2MuteDepthRow, Group2MuteDepthRow);
    } else if (row == Threshold3BackupLevelRow) {
        // A read takes the potentiometer before the backup byte: a threshold 3 that fell back
        // on it is taken again now that the byte is in.
        const QByteArray wiper = rxEmbeddedValue(Threshold3LevelRow);
        // Setting the same 0 byte again has it decoded anew, now with the backup at hand. A
        // potentiometer not read yet, or one with a level of its own, is left alone.
        if (!wiper.isEmpty() && wiper.at(0) == '\0')
            setData(index(Threshold3LevelRow, EmbeddedValueColumn), wiper, Qt::EditRole);
    } else if (row == GroupModeRow) {
        // Both mute rows are worked out from the mode: 1 when combined, 0 when split.
        refresh(Output1Group2MuteRow, Output2Group1MuteRow);
        // Signals the embedded column because the mode changes the bytes that toEmbedded gives for
        // the cross levels, not their edit values.
        refresh(Output1Group2LevelRow, Output2Group1LevelRow, EmbeddedValueColumn);
        refresh(Threshold3LevelRow, Threshold3LevelRow);
        // On a return to combined, group 1 decides: with group 1 at 1 and group 2 at 0, both end
        // at 1.
        if (value.toInt() == 0)
            setData(index(Group2PriorityRow, CurrentValueColumn), rowInteger(Group1PriorityRow), Qt::EditRole);
    }
}

bool Va16100Model::rowHasWidget(const int &row) const
{
    // The rows from 35 on follow other rows and are not set by hand.
    return row >= 0 && row < Output1Group2MuteRow;
}

QVariant Va16100Model::undoNameDisplayRole(const int &row) const
{
    if (row == AircraftAudioSystemRow)
        return QStringLiteral("Assigned Aircraft Audio System");
    return nameString(row);
}

QVariant Va16100Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (!va16100IsRow(row) || row == CommentsRow)
        return value;
    if (rowInRange(row, Source1Row, AircraftAudioSystemRow)) {
        const QModelIndex record = va16100System(value);
        // An id without a record is shown as the bare id.
        if (!record.isValid())
            return value;
        auto *systems = AudioSystemsModel::instance();
        return QStringLiteral("%1 %2").arg(systems->company(record), systems->model(record));
    }
    // Pads to four characters, so 1.5 is shown with a leading space and 12.5 without one.
    if (rowInRange(row, Input1LevelRow, Input6LevelRow))
        return QString::asprintf("%4.1f Vrms", value.toDouble());
    if (row == DetectorOffDelayRow)
        return QString::asprintf("%03.1f s", value.toDouble());
    if (va16100IsLabelRow(row))
        return labelDisplayRole(row, value.toInt());
    if (rowInRange(row, Audio1OutputRow, Audio6OutputRow)) {
        // The reverse of the mapping in onDataChanged: row 29 asks row 29 - 27 + 1 = 3 for its id.
        const QVariant cell = va16100SystemCell(editValue(row - Audio1OutputRow + Source1Row, CurrentValueColumn),
                                                BaseAudioSystemsModel::MicOutputColumn);
        return cell.isValid() ? cell : value;
    }
    if (rowInRange(row, Direct1InputRow, Direct2InputRow)) {
        // Both direct inputs read the same record and column, so they show the same level.
        const QVariant cell = va16100SystemCell(editValue(AircraftAudioSystemRow, CurrentValueColumn),
                                                BaseAudioSystemsModel::Level3Column);
        return cell.isValid() ? cell : value;
    }
    // Left for the thresholds, output levels, mute depths, cross levels and the backup. arg
    // replaces the lowest-numbered marker, so %2 works here as %1 would.
    return QStringLiteral("%2 dB").arg(value.toString());
}

QVariant Va16100Model::valueEditRole(const int &row, const QVariant &value) const
{
    if (rowInRange(row, Source1Row, AircraftAudioSystemRow))
        return value.toInt();
    // For the rows listed here the value passed in is ignored, so they cannot drift from the rows
    // they follow.
    switch (row) {
    case Output1Group2MuteRow:
    case Output2Group1MuteRow:
        // Split groups never mute each other's output.
        return rowInteger(GroupModeRow) != 0 ? 0 : 1;
    case Output1Group2LevelRow:
        return editValue(Output1LevelRow, CurrentValueColumn);
    case Output2Group1LevelRow:
        return editValue(Output2LevelRow, CurrentValueColumn);
    case Threshold3BackupLevelRow:
        // Keeps the level in the EEPROM byte while toEmbedded sends the potentiometer a 0.
        return editValue(Threshold3LevelRow, CurrentValueColumn);
    default:
        return value;
    }
}

int Va16100Model::rowInteger(const int &row) const
{
    // A missing value or one that is not a number counts as 0, that is Combined or Off.
    return editValue(row, CurrentValueColumn).toInt();
}

void Va16100Model::refresh(const int &first, const int &last, const int &column)
{
    // Stores nothing and only announces the cells, both ends included, so that views and listeners
    // such as Va16100 ask for them again.
    emit dataChanged(index(first, column), index(last, column));
}
