/*
 * Holds the first-revision settings as a flat table with one row per setting. RowTable gives a row
 * its key, address, default and caption, and the methods add whatever depends on other rows. Edits
 * enter through setData(), and onDataChanged() carries a changed row's effects to its dependents
 * with setRowValue() and notifyRow(). fromEmbedded() and toEmbedded() translate between product
 * bytes and row values, while valueEditRole() derives the pin-enable rows from the connector
 * choices. readModelData() has to load the level tables and the legend conversion before level
 * defaults or legend bytes can be worked out.
 */
#include "va39001model.h"

#include "cvnwav.h"
#include "legendsconverttablemodel.h"
#include "logger.h"
#include "lookuptable.h"
#include "rtstablemodel.h"

#include <QSettings>

namespace {

// defaultValue() switches on this. The two radio kinds read the RT row at the time of the call, so
// their result changes with the assigned radio and onDataChanged() applies it again.
enum DefaultKind {
    DefaultText,    // the text as given
    DefaultNumber,  // the text read as an integer
    DefaultTable,   // the default entry of the row's level table
    DefaultRxLevel, // the table entry nearest to the receive level of the radio in the RT row
    DefaultTxLevel  // the same for its transmit level
};

// nameDisplayRole() switches on this. Captions built from a legend follow edits of a button, which
// is why onDataChanged() announces the name column of the rows concerned.
enum CaptionKind {
    CaptionNone,
    CaptionText,    // the text as given
    CaptionLegend,  // the text with the legend of the button row given
    CaptionRtLegend // the text with the legend of the button that names the RT row given
};

// Bits that a row may combine; the derived and audio data rows 91 to 100 have neither.
enum RowFlag { HasWidget = 0x01, EffectsConnectors = 0x02 };

// An entry's place in RowTable is its model row. Inserting one shifts the rows named in rtRow and
// captionRow, and also the literal rows and offsets in the methods below, such as the 13 between
// an RT row and its receive level.
struct RowSpec
{
    const char *key;     // data-file key and vertical header
    const char *address; // first board revision; empty for a row not stored in the product
    DefaultKind defaultKind;
    const char *defaultText;
    int rtRow; // the RT row of the radio behind a level row; -1 for none
    CaptionKind captionKind;
    const char *caption;
    // A button row for CaptionLegend, an RT row for CaptionRtLegend, and -1 for the other kinds.
    int captionRow;
    int flags;
};

// One line per row; texts are UTF-8.
const RowSpec RowTable[Va39001Model::RowCount] = {
    /*   0 */ {"Comments", "", DefaultText, "", -1, CaptionNone, "", -1, HasWidget},
    /*   1 */ {"Button_0", "E:1.A8.00.04", DefaultText, "COM1", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*   2 */ {"Button_1", "E:1.A8.04.04", DefaultText, "COM2", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*   3 */ {"Button_2", "E:1.A8.08.04", DefaultText, "AUX", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*   4 */ {"Button_3", "E:1.A8.0C.04", DefaultText, "FM1", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*   5 */ {"Button_4", "E:1.A8.10.04", DefaultText, "FM2", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*   6 */ {"Button_5", "E:1.A8.14.04", DefaultText, "NAV1", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*   7 */ {"Button_6", "E:1.A8.18.04", DefaultText, "ADF1", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*   8 */ {"Button_7", "E:1.A8.1C.04", DefaultText, "MKR", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*   9 */ {"Button_8", "E:1.A8.20.04", DefaultText, "NAV2", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*  10 */ {"Button_9", "E:1.A8.24.04", DefaultText, "ADF2", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*  11 */ {"Button_10", "E:1.A8.28.04", DefaultText, "DME", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*  12 */ {"Button_11", "E:1.A8.2C.04", DefaultText, "EMER", -1, CaptionNone, "", -1, HasWidget},
    /*  13 */ {"Button_12", "E:1.A8.30.04", DefaultText, "XMIT", -1, CaptionNone, "", -1, HasWidget},
    /*  14 */ {"Button_13", "E:1.A8.34.04", DefaultText, "\u266B/io", -1, CaptionNone, "", -1, HasWidget},
    /*  15 */ {"Button_14", "E:1.A8.38.04", DefaultText, "CALL", -1, CaptionNone, "", -1, HasWidget},
    /*  16 */ {"Button_15", "E:1.A8.3C.04", DefaultText, "NORM", -1, CaptionNone, "", -1, HasWidget},
    /*  17 */ {"Button_16", "E:1.AA.00.04", DefaultText, "ICS", -1, CaptionNone, "", -1, HasWidget},
    /*  18 */ {"Button_17", "E:1.AA.04.04", DefaultText, "TX", -1, CaptionNone, "", -1, HasWidget},
    /*  19 */ {"Button_18", "E:1.AA.08.04", DefaultText, "PA", -1, CaptionNone, "", -1, HasWidget|EffectsConnectors},
    /*  20 */ {"Rt_0", "B:0.A2.04", DefaultNumber, "1", -1, CaptionRtLegend, "%1:", 20, HasWidget|EffectsConnectors},
    /*  21 */ {"Rt_1", "B:0.A2.05", DefaultNumber, "1", -1, CaptionRtLegend, "%1:", 21, HasWidget|EffectsConnectors},
    /*  22 */ {"Rt_2", "B:0.A2.06", DefaultNumber, "1", -1, CaptionRtLegend, "%1:", 22, HasWidget|EffectsConnectors},
    /*  23 */ {"Rt_3", "B:0.A2.07", DefaultNumber, "1", -1, CaptionRtLegend, "%1:", 23, HasWidget|EffectsConnectors},
    /*  24 */ {"Rt_4", "B:0.A2.08", DefaultNumber, "1", -1, CaptionRtLegend, "%1:", 24, HasWidget|EffectsConnectors},
    /*  25 */ {"Rt_5", "B:0.A2.09", DefaultNumber, "2", -1, CaptionRtLegend, "%1:", 25, HasWidget|EffectsConnectors},
    /*  26 */ {"Rt_6", "B:0.A2.0A", DefaultNumber, "2", -1, CaptionRtLegend, "%1:", 26, HasWidget|EffectsConnectors},
    /*  27 */ {"Rt_7", "B:0.A2.0B", DefaultNumber, "2", -1, CaptionRtLegend, "%1:", 27, HasWidget|EffectsConnectors},
    /*  28 */ {"Rt_8", "B:0.A2.0C", DefaultNumber, "2", -1, CaptionRtLegend, "%1:", 28, HasWidget|EffectsConnectors},
    /*  29 */ {"Rt_9", "B:0.A2.0D", DefaultNumber, "2", -1, CaptionRtLegend, "%1:", 29, HasWidget|EffectsConnectors},
    /*  30 */ {"Rt_10", "B:0.A2.0E", DefaultNumber, "2", -1, CaptionRtLegend, "%1:", 30, HasWidget|EffectsConnectors},
    /*  31 */ {"Rt_11", "B:0.A4.04", DefaultNumber, "2", -1, CaptionText, "DIRECT:", -1, HasWidget|EffectsConnectors},
    /*  32 */ {"Rt_12", "B:0.A4.05", DefaultNumber, "3", -1, CaptionRtLegend, "%1:", 32, HasWidget|EffectsConnectors},
    /*  33 */ {"RxInputLevel_0", "D:0.A2.00", DefaultRxLevel, "", 20, CaptionRtLegend, "%1", 20, HasWidget},
    /*  34 */ {"RxInputLevel_1", "D:0.A2.01", DefaultRxLevel, "", 21, CaptionRtLegend, "%1", 21, HasWidget},
    /*  35 */ {"RxInputLevel_2", "D:0.A2.02", DefaultRxLevel, "", 22, CaptionRtLegend, "%1", 22, HasWidget},
    /*  36 */ {"RxInputLevel_3", "D:0.A2.03", DefaultRxLevel, "", 23, CaptionRtLegend, "%1", 23, HasWidget},
    /*  37 */ {"RxInputLevel_4", "D:0.A4.00", DefaultRxLevel, "", 24, CaptionRtLegend, "%1", 24, HasWidget},
    /*  38 */ {"RxInputLevel_5", "D:0.A4.01", DefaultRxLevel, "", 25, CaptionRtLegend, "%1", 25, HasWidget},
    /*  39 */ {"RxInputLevel_6", "D:0.A4.03", DefaultRxLevel, "", 26, CaptionRtLegend, "%1", 26, HasWidget},
    /*  40 */ {"RxInputLevel_7", "D:0.A6.02", DefaultRxLevel, "", 27, CaptionRtLegend, "%1", 27, HasWidget},
    /*  41 */ {"RxInputLevel_8", "D:0.A4.02", DefaultRxLevel, "", 28, CaptionRtLegend, "%1", 28, HasWidget},
    /*  42 */ {"RxInputLevel_9", "D:0.A6.00", DefaultRxLevel, "", 29, CaptionRtLegend, "%1", 29, HasWidget},
    /*  43 */ {"RxInputLevel_10", "D:0.A6.01", DefaultRxLevel, "", 30, CaptionRtLegend, "%1", 30, HasWidget},
    /*  44 */ {"RxInputLevel_11", "D:0.A6.03", DefaultRxLevel, "", 31, CaptionText, "DIRECT", -1, HasWidget},
    /*  45 */ {"RxAudioDetectorLevel", "D:0.A8.01", DefaultTable, "", -1, CaptionText, "Level:", -1, HasWidget},
    /*  46 */ {"RxCompositeOutputLevel", "D:0.A8.02", DefaultTable, "", -1, CaptionText, "Receive Composite:", -1, HasWidget},
    /*  47 */ {"TxLevel_0", "D:1.A2.00", DefaultTxLevel, "", 20, CaptionRtLegend, "%1", 20, HasWidget},
    /*  48 */ {"TxLevel_1", "D:1.A2.01", DefaultTxLevel, "", 21, CaptionRtLegend, "%1", 21, HasWidget},
    /*  49 */ {"TxLevel_2", "D:1.A2.02", DefaultTxLevel, "", 22, CaptionRtLegend, "%1", 22, HasWidget},
    /*  50 */ {"TxLevel_3", "D:1.A2.03", DefaultTxLevel, "", 23, CaptionRtLegend, "%1", 23, HasWidget},
    /*  51 */ {"TxLevel_4", "D:1.A4.00", DefaultTxLevel, "", 24, CaptionRtLegend, "%1", 24, HasWidget},
    /*  52 */ {"TxLevel_5", "D:1.A4.01", DefaultTxLevel, "", 32, CaptionLegend, "%1", 19, HasWidget},
    /*  53 */ {"TxSettingTimeout", "I:1.A8.00", DefaultNumber, "0", -1, CaptionText, "Transmit Time-out (90 Sec.)", -1, HasWidget},
    /*  54 */ {"TxSettingFM2Duplex", "I:1.A8.05.LE", DefaultNumber, "0", -1, CaptionLegend, "%1 Duplex", 5, HasWidget},
    /*  55 */ {"SideToneRxLevel", "D:0.A8.00", DefaultTable, "", -1, CaptionText, "COM1 thru FM2 RX input Level on PHN output:", -1, HasWidget},
    /*  56 */ {"SideTonePaLevel", "D:1.A4.02", DefaultTable, "", -1, CaptionLegend, "%1 MIC output signal Level on PHN output:", 19, HasWidget},
    /*  57 */ {"MultiFunctionSwitch", "", DefaultNumber, "0", -1, CaptionText, "Switch Operation:", -1, HasWidget|EffectsConnectors},
    /*  58 */ {"J1Pin14", "I:0.A0.04", DefaultNumber, "0", -1, CaptionText, "Pin 14/33:", -1, HasWidget|EffectsConnectors},
    /*  59 */ {"J1Pin15", "", DefaultNumber, "0", -1, CaptionText, "Pin 15/34:", -1, HasWidget|EffectsConnectors},
    /*  60 */ {"J1Pin16", "", DefaultNumber, "0", -1, CaptionText, "Pin 16/35:", -1, HasWidget|EffectsConnectors},
    /*  61 */ {"J2Pin6", "", DefaultNumber, "0", -1, CaptionText, "Pin 6:", -1, HasWidget|EffectsConnectors},
    /*  62 */ {"J2Pin11", "", DefaultNumber, "0", -1, CaptionText, "Pin 11:", -1, HasWidget|EffectsConnectors},
    /*  63 */ {"J2Pin12", "", DefaultNumber, "0", -1, CaptionText, "Pin 12:", -1, HasWidget|EffectsConnectors},
    /*  64 */ {"J2Pin13", "", DefaultNumber, "0", -1, CaptionText, "Pin 13:", -1, HasWidget|EffectsConnectors},
    /*  65 */ {"MuteAudioRx", "I:0.A0.00", DefaultNumber, "1", -1, CaptionText, "Mute RX Audio", -1, HasWidget},
    /*  66 */ {"MuteAudioIcs", "I:1.A8.04", DefaultNumber, "1", -1, CaptionText, "Mute ICS Audio", -1, HasWidget},
    /*  67 */ {"MuteAudioAlert", "I:1.A8.03.LE", DefaultNumber, "0", -1, CaptionText, "Mute Alert Audio", -1, HasWidget},
    /*  68 */ {"MuteAudioMusic", "", DefaultNumber, "1", -1, CaptionText, "Mute Music Audio (Note: always enabled)", -1, HasWidget},
    /*  69 */ {"CvrRt", "B:0.A4.06", DefaultNumber, "4", -1, CaptionText, "CVR:", -1, HasWidget|EffectsConnectors},
    /*  70 */ {"CvrOutputLevel", "D:0.A8.03", DefaultTxLevel, "", 69, CaptionText, "Receive Only", -1, HasWidget},
    /*  71 */ {"CvrOutputLevelDouble", "", DefaultTable, "", 69, CaptionText, "Pilot Mic Only", -1, HasWidget},
    /*  72 */ {"CvrOutputLevelHalf", "", DefaultTable, "", 69, CaptionText, "Music Only", -1, HasWidget},
    /*  73 */ {"MusicOutputLevel", "D:1.A6.02", DefaultTable, "", -1, CaptionText, "Output Level:", -1, HasWidget},
    /*  74 */ {"MusicAttenuationLevel", "D:1.A0.02", DefaultTable, "", -1, CaptionText, "Attenuation Level (During Mute Function):", -1, HasWidget},
    /*  75 */ {"MusicDme1RearMusicSelector", "I:0.A0.05", DefaultNumber, "0", -1, CaptionLegend, "Configure %1 Switch as Rear Music Selector", 11, HasWidget},
    /*  76 */ {"MusicLeftInputLevel", "", DefaultText, "0.400", -1, CaptionText, "Music Left (Front Panel & Rear Connector):", -1, HasWidget},
    /*  77 */ {"MusicRightInputLevel", "", DefaultText, "0.400", -1, CaptionText, "Music Right (Front Panel & Rear Connector):", -1, HasWidget},
    /*  78 */ {"IcsType", "I:1.AA.08", DefaultNumber, "1", -1, CaptionText, "Rated Input and Output Levels:", -1, HasWidget},
    /*  79 */ {"IcsType1Loads", "D:1.A0.03", DefaultTable, "", -1, CaptionText, "Type 1 External Loads:", -1, HasWidget},
    /*  80 */ {"IcsType2Loads", "D:1.A0.01", DefaultTable, "", -1, CaptionText, "Type 2 External Loads:", -1, HasWidget},
    /*  81 */ {"LightingInputLevel", "D:1.A4.03", DefaultTable, "", -1, CaptionText, "Rated Input Level:", -1, HasWidget|EffectsConnectors},
    /*  82 */ {"VoxOffDelayTime", "D:1.A0.00", DefaultTable, "", -1, CaptionText, "VOX OFF Delay Time:", -1, HasWidget},
    /*  83 */ {"VoxPaxDropCordMode", "I:1.AA.07.LE", DefaultNumber, "0", -1, CaptionText, "PAX Drop Cord Enable. (Sets VOX Threshold for passengers to a minimum level when VOX Pot is set to maximum.)", -1, HasWidget},
    /*  84 */ {"AlertsStoreInFile", "", DefaultNumber, "0", -1, CaptionText, "Store alerts in data file", -1, HasWidget},
    /*  85 */ {"AlertAudioFile_0", "", DefaultText, "", -1, CaptionText, "Alert 1 (6s max):", -1, HasWidget},
    /*  86 */ {"AlertAudioFile_1", "", DefaultText, "", -1, CaptionText, "Alert 2 (6s max):", -1, HasWidget},
    /*  87 */ {"AlertAudioFile_2", "", DefaultText, "", -1, CaptionText, "Alert 3 (6s max):", -1, HasWidget},
    /*  88 */ {"AlertLevel_0", "D:1.A6.00", DefaultTable, "", -1, CaptionText, "Alert 1:", -1, HasWidget},
    /*  89 */ {"AlertLevel_1", "D:1.A6.01", DefaultTable, "", -1, CaptionText, "Alert 2:", -1, HasWidget},
    /*  90 */ {"AlertLevel_2", "D:1.A6.03", DefaultTable, "", -1, CaptionText, "Alert 3:", -1, HasWidget},
    /*  91 */ {"ThirdCrewTx", "I:1.A8.07", DefaultText, "No Value", -1, CaptionNone, "", -1, 0},
    /*  92 */ {"FourthCrew", "I:1.A8.08", DefaultText, "No Value", -1, CaptionNone, "", -1, 0},
    /*  93 */ {"ThirdCrewIcs", "I:1.AA.00", DefaultText, "No Value", -1, CaptionNone, "", -1, 0},
    /*  94 */ {"Alert2Enable", "I:1.AA.01.LE", DefaultText, "No Value", -1, CaptionNone, "", -1, 0},
    /*  95 */ {"Mfsw2Enable", "I:1.AA.02", DefaultText, "No Value", -1, CaptionNone, "", -1, 0},
    /*  96 */ {"CallEnable", "I:1.AA.03.LE", DefaultText, "No Value", -1, CaptionNone, "", -1, 0},
    /*  97 */ {"PAPttEnable", "I:1.AA.04", DefaultText, "No Value", -1, CaptionNone, "", -1, 0},
    /*  98 */ {"AlertAudioData_0", "", DefaultText, "", -1, CaptionNone, "", -1, 0},
    /*  99 */ {"AlertAudioData_1", "", DefaultText, "", -1, CaptionNone, "", -1, 0},
    /* 100 */ {"AlertAudioData_2", "", DefaultText, "", -1, CaptionNone, "", -1, 0},
};

// Legend list (a key of the legends group) of each button row 1 to 19.
const int LegendGroups[Va39001Model::LastButtonRow] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 1};

// Stands for no legend: setData() lets several buttons carry it without a note, and
// legendChoices() offers it alone when there is no list.
const char *const NoLegend = "----";
const char *const NoValue = "No Value";
const char *const UndefinedLabel = "Undefined Label";
// The size given to legendToEmbedded() for each button, and the length that legendLength()
// reports.
const int LegendBytes = 4;

// A row of the VA39-001 table; a variant's rows past it get the model base's answers.
bool isRow(const int &row)
{
    return row >= 0 && row < Va39001Model::RowCount;
}

// Defaults may hold characters outside Latin-1, such as the music sign of row 14, so Latin-1
// decoding would garble them.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

Va39001Model::Va39001Model(QObject *parent)
    : CvnModel(parent)
    , m_legendsGroupName(QString::fromLatin1(DefaultLegendsGroup))
{
    setObjectName(QStringLiteral("Va39001Model"));
    // The values are rows of this model. The J1 map reaches the RT rows 20 to 31 and the CVR row
    // 69 once each, but not in row order: 7 leads to 28 and 8 to 26. The J2 map reaches the
    // transceiver rows 20 to 24 and the PA row 32.
    m_j1InterfaceMap = {{1, 20}, {2, 21}, {3, 22}, {4, 23}, {5, 24}, {6, 25}, {7, 28},
                        {8, 26}, {9, 29}, {10, 30}, {11, 27}, {12, 31}, {13, 69}};
    m_j2InterfaceMap = {{1, 20}, {2, 21}, {3, 22}, {4, 23}, {5, 24}, {17, 32}};
}

Va39001Model::~Va39001Model() = default;

int Va39001Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

int Va39001Model::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Answers the roles that need knowledge of these rows and leaves the rest to the base. The row is
// checked against rowCount() rather than the table size, so a variant with more rows passes too.
QVariant Va39001Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();

    switch (role) {
    case Qt::EditRole:
        if (index.column() == EmbeddedValueColumn) {
            // The bytes to send are worked out on each request, so they follow the current
            // choices. The audio data rows have none and show a fixed text.
            if (row < firstAlertAudioDataRow())
                return QVariant(toEmbedded(row));
            return QString::fromLatin1(NoValue);
        }
        break;
    case Qt::ToolTipRole:
        if (row == TxDuplexRow)
            return tr("Check to set the transmit mode of the %1 transceiver to Duplex.").arg(legend(5));
        if (row == AlertsStoreInFileRow)
            return tr("Check to have the alerts stored in the data file. Note that this can increase "
                      "the size of the data file substantially.");
        break;
    case LookupValuesRole:
        if (CvnModel::rowInRange(row, FirstButtonRow, LastButtonRow))
            return legendChoices(row);
        // The counts given to labels() must match the number of texts in labelDisplayRole(): these
        // rows have two choices, the pins 11 to 13 and the lighting row three.
        if (CvnModel::rowInRange(row, MultiFunctionSwitchRow, J2Pin6Row) || row == IcsTypeRow)
            return labels(row, 2);
        if (CvnModel::rowInRange(row, J2Pin11Row, J2Pin13Row) || row == LightingInputLevelRow)
            return labels(row, 3);
        // The load choices have no names, so the list is just the numbers, "0" to "3" here and "0"
        // to "7" for type 2.
        if (row == IcsType1LoadsRow)
            return labels(row, 4);
        if (row == IcsType2LoadsRow)
            return labels(row, 8);
        break;
    case MinimumValueDisplayRole:
    case MaximumValueDisplayRole:
        if (row == MusicLeftInputLevelRow || row == MusicRightInputLevelRow)
            return role == MinimumValueDisplayRole ? QStringLiteral("0.10 Vrms") : QStringLiteral("1.00 Vrms");
        break;
    case LegendGroupRole:
        // Group numbers start with button row 1, hence the subtraction: row 6 reads entry 5, which
        // is group 2.
        if (CvnModel::rowInRange(row, FirstButtonRow, LastButtonRow))
            return LegendGroups[row - FirstButtonRow];
        return QVariant();
    default:
        break;
    }
    return CvnModel::data(index, role);
}

// Checks an edit before the base stores it. It returns false when nothing is stored: an invalid
// index, another role, an unchanged value or an audio data row.
bool Va39001Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return false;
    // Received bytes and the other columns keep the base's handling.
    if (index.column() != CurrentValueColumn)
        return CvnModel::setData(index, value, role);
    if (role != Qt::EditRole)
        return false;
    const int row = index.row();
    // Unchanged values stop here. Rows that set each other in onDataChanged() depend on this, as
    // do callers that write a default that is already held.
    if (sameValue(value, data(index, Qt::EditRole)))
        return false;

    if (CvnModel::rowInRange(row, FirstButtonRow, LastButtonRow)) {
        const QString text = value.toString();
        if (text != QLatin1String(NoLegend)) {
            // The search skips the edited row and ends at the first match, so an edit gives one
            // note at most, however many buttons share the legend.
            for (int other = FirstButtonRow; other <= LastButtonRow; ++other) {
                if (other != row && legend(other) == text) {
                    // A note only: the same legend on two buttons is allowed.
                    warnUser(tr("Duplicate Labels"), tr("Note: The label %1 has already been assigned.").arg(text));
                    break;
                }
            }
        }
    }

    if (row < firstAlertAudioDataRow())
        return CvnModel::setData(index, value, role);
    // Recorded alerts come from their audio objects, never from an edit.
    return false;
}

// The vertical header is the data-file key, so changing a key also changes what a view shows
// there.
QVariant Va39001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && isRow(section))
        return QString::fromLatin1(RowTable[section].key);
    return CvnModel::headerData(section, orientation, role);
}

// Greys out settings that have no effect under the current choices. The conditions read other
// rows, so onDataChanged() has to announce a row whenever a row it depends on changes; otherwise a
// view keeps the old state.
Qt::ItemFlags Va39001Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn || !isRow(index.row()))
        return result;
    const int row = index.row();
    // Used where another setting rules this one out, or where the row can never be edited.
    auto disableWhen = [&result](bool condition) {
        if (condition)
            result &= ~Qt::ItemIsEnabled;
    };
    // Used for levels whose radio row holds id 0; the row stays enabled unless disableWhen() is
    // applied as well.
    auto unselectableWhen = [&result](bool condition) {
        if (condition)
            result &= ~Qt::ItemIsSelectable;
    };

    // The level rows run parallel to the RT rows: receive level 33 belongs to RT row 20 (less 13)
    // and transmit level 47 to the same row (less 27). The PA level 52 breaks the pattern, as 52
    // less 27 is 25 and not the PA row 32, so it has its own branch. An alert level is enabled
    // only while its J2 pin is set to that alert's key input: value 1 on pin 11, value 0 on pins
    // 12 and 13.
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastRxInputLevelRow))
        unselectableWhen(rowInteger(row - 13) == 0);
    else if (row == RxCompositeOutputLevelRow)
        disableWhen(rowInteger(J1Pin14Row) != 1);
    else if (CvnModel::rowInRange(row, FirstTxLevelRow, PaTxLevelRow - 1))
        unselectableWhen(rowInteger(row - 27) == 0);
    else if (row == PaTxLevelRow)
        unselectableWhen(rowInteger(PaRtRow) == 0);
    else if (row == TxTimeoutRow)
        disableWhen(rowInteger(TxDuplexRow) == 1);
    else if (row == TxDuplexRow)
        disableWhen(rowInteger(TxTimeoutRow) == 1);
    else if (row == CvrOutputLevelRow)
        unselectableWhen(rowInteger(CvrRtRow) == 0);
    else if (row == CvrOutputLevelDoubleRow || row == CvrOutputLevelHalfRow) {
        // These two levels follow the first CVR level and are not edited by themselves.
        disableWhen(true);
        unselectableWhen(rowInteger(CvrRtRow) == 0);
    } else if (row == MuteAudioMusicRow || row == MusicLeftInputLevelRow || row == MusicRightInputLevelRow)
        disableWhen(true);
    else if (row == IcsType1LoadsRow)
        disableWhen(rowInteger(IcsTypeRow) != 0);
    else if (row == IcsType2LoadsRow)
        disableWhen(rowInteger(IcsTypeRow) != 1);
    else if (row == VoxPaxDropCordRow)
        disableWhen(rowInteger(J2Pin11Row) == 0 || rowInteger(J2Pin13Row) == 2);
    else if (row == FirstAlertLevelRow)
        disableWhen(rowInteger(J2Pin11Row) != 1);
    else if (row == FirstAlertLevelRow + 1)
        disableWhen(rowInteger(J2Pin12Row) != 0);
    else if (row == FirstAlertLevelRow + 2)
        disableWhen(rowInteger(J2Pin13Row) != 0);
    return result;
}

// Makes one audio object per alert, owned by the model. To be called once, as a second call would
// append further objects and break the match between list position and alert.
void Va39001Model::afterCreated()
{
    CvnModel::afterCreated();
    for (int alert = 0; alert < alertCount(); ++alert)
        m_alertAudio.append(new CvnWav(this));
}

// Rows past the last pin-enable row are not stored in the product and have no address, and neither
// has a variant's row beyond the table.
QString Va39001Model::memoryDotAddress(const int &row) const
{
    if (!isRow(row) || row > PaPttEnableRow)
        return QString();
    return QString::fromLatin1(RowTable[row].address);
}

QString Va39001Model::productDescription() const
{
    return QStringLiteral("Seven User - 5 Transceivers + PA - Audio Controller");
}

int Va39001Model::modelVersion() const
{
    return 1;
}

QString Va39001Model::productType() const
{
    return QStringLiteral("Product Type Not Specified");
}

QString Va39001Model::productFamily() const
{
    return QStringLiteral("Product Family Not Specified");
}

QString Va39001Model::productModel() const
{
    return QStringLiteral("VA39-001");
}

// Follows productModel(), so a variant that changes the model name also asks for its own picture.
QString Va39001Model::renderingPixMapName() const
{
    return productModel();
}

// The first call has to pass true, because only then is the legend conversion table made that
// every call reads. Later calls read the data again into the same table object.
void Va39001Model::readModelData(const bool &initial)
{
    const QString path = productDataFileName(QString::fromLatin1(LevelTableFile));
    setProductDataFile(path);
    // Each table keeps its own file: the second revision points some at another one.
    readLevelTables(initial, path, {
        {"RxInputLevels", rowRange(33, 44)},
        {"RxDetectThresholdLevels", {45}},
        {"RxCompositeOutputLevels", {46}},
        {"TxMicOutputLevels", rowRange(47, 52)},
        {"RxSideToneLevels", {55}},
        {"PASideToneLevels", {56}},
        {"AlertAudioLevels", rowRange(88, 90)},
        {"CvrOutputLevels", {70}},
        {"CvrOutputLevels2", {71}},
        {"CvrOutputLevels3", {72}},
        {"MusicOutputLevels", {73}},
        {"MusicAttenuationLevels", {74}},
        {"VoxDelayLevels", {82}},
        {"BacklightingLevels", {81}},
        {"Type1ExternalLoads", {79}},
        {"Type2ExternalLoads", {80}},
    });
    if (initial)
        m_legendsConvert = new LegendsConvertTableModel(this);
    m_legendsConvert->readData();
}

// Reads the flag from the table for its own rows; a variant's extra rows are left to the base.
bool Va39001Model::rowEffectsConnectors(const int &row) const
{
    if (!isRow(row))
        return CvnModel::rowEffectsConnectors(row);
    return RowTable[row].flags & EffectsConnectors;
}

// Starts from the base conversion and replaces its result for table rows, button legends and the
// ICS type. Empty input counts as a first byte of 0.
QVariant Va39001Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    QVariant value = CvnModel::fromEmbedded(row, bytes);
    const unsigned char first = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));

    if (const LookUpTable *table = lookupTable(row)) {
        // The byte is looked up among the table's codes, and the display value at the same
        // position is the result. A code that is not in the table gives -1, which is raised to 0,
        // the first entry.
        int position = qMax(0, table->values().indexOf(char(first)));
        // The loads row of the ICS type not in use was written as its last entry. The type is
        // the pin's edit value: a variant may derive it from other rows.
        if ((row == IcsType1LoadsRow && pinSetting(IcsTypeRow) == 1)
            || (row == IcsType2LoadsRow && pinSetting(IcsTypeRow) == 0))
            position = 0;
        value = table->displayValues().value(position);
    }
    if (CvnModel::rowInRange(row, FirstButtonRow, LastButtonRow)) {
        value = legendFromEmbedded(bytes, m_legendsConvert);
    } else if (row == IcsTypeRow) {
        // The product holds the type inverted: byte 0 is read as 1 (Type 2), and any other byte as
        // 0 (Type 1). toEmbedded() turns it back.
        value = QString::number(first == 0 ? 1 : 0);
    }
    return value;
}

// The counterpart of fromEmbedded(): the base result stands except for legends, the ICS type and
// the loads row of the type not in use.
QByteArray Va39001Model::toEmbedded(const int &row) const
{
    QByteArray bytes = CvnModel::toEmbedded(row);
    const QString value = data(index(row, CurrentValueColumn), Qt::EditRole).toString();

    // Only one loads row counts at a time. The idle one is sent as its table's last code whatever
    // value it holds, so the value held in it never reaches the product.
    if (row == IcsType1LoadsRow && pinSetting(IcsTypeRow) == 1)
        bytes = lastEntryCode(row);
    else if (row == IcsType2LoadsRow && pinSetting(IcsTypeRow) == 0)
        bytes = lastEntryCode(row);
    else if (CvnModel::rowInRange(row, FirstButtonRow, LastButtonRow)) {
        // The same conversion table as for reading, so that a legend written to the product comes
        // back as the same text.
        bytes = legendToEmbedded(value, LegendBytes, m_legendsConvert);
    } else if (row == IcsTypeRow) {
        // Inverted to match fromEmbedded(): value 0 is sent as 1, any other value as 0.
        bytes = QByteArray(1, char(value.toInt() == 0 ? 1 : 0));
    }
    return bytes;
}

// Gives the code that belongs to the last display entry, so with four entries the code at position
// 3.
QByteArray Va39001Model::lastEntryCode(const int &row) const
{
    const LookUpTable *table = lookupTable(row);
    const int entries = table ? table->displayValues().size() : 0;
    // A missing or empty table, or one with fewer codes than entries, gives a single zero byte, so
    // the row still sends one byte.
    if (entries == 0 || table->values().size() < entries)
        return QByteArray(1, '\0');
    return QByteArray(1, table->values().at(entries - 1));
}

// One flag per choice, in the order of the texts in labelDisplayRole(). The second choice of J1
// pins 15 and 16 is not offered, and pins 6 and 11 of J2 offer their switch output only while the
// multi function switch drives it. Other rows get an empty list.
QVariant Va39001Model::buttonsEnableRole(const int &row) const
{
    const bool switchOutputs = rowInteger(MultiFunctionSwitchRow) != 0;
    QList<bool> enabled;
    if (row == J1Pin15Row || row == J1Pin16Row)
        enabled = {true, false};
    else if (row == J2Pin6Row)
        enabled = switchOutputs ? QList<bool>{false, true} : QList<bool>{true, false};
    else if (row == J2Pin11Row)
        enabled = switchOutputs ? QList<bool>{false, false, true} : QList<bool>{true, true, false};
    return QVariant::fromValue(enabled);
}

// The default of a level depends on other rows, so the result holds only for the radios and the
// ICS type set at the moment of the call.
QVariant Va39001Model::defaultValue(const int &row) const
{
    // Rows outside the table go to the base if they exist in a variant; anything else has no
    // default.
    if (!isRow(row))
        return row >= 0 && row < rowCount() ? CvnModel::defaultValue(row) : QVariant();
    const RowSpec &spec = RowTable[row];
    switch (spec.defaultKind) {
    case DefaultText:
        return utf8(spec.defaultText);
    case DefaultNumber:
        return QString::fromLatin1(spec.defaultText).toInt();
    case DefaultTable:
        // The loads of the ICS type not in use are sent as a fixed code and read back as the
        // first entry, where a change of type puts them too: a new file starts them there.
        if ((row == IcsType1LoadsRow && pinSetting(IcsTypeRow) == 1)
            || (row == IcsType2LoadsRow && pinSetting(IcsTypeRow) == 0)) {
            if (const LookUpTable *table = lookupTable(row))
                return table->displayValues().value(0);
        }
        return CvnModel::defaultValue(row);
    case DefaultRxLevel:
        // The spec's RT row names the radio: receive level 33 takes the receive level of the radio
        // in row 20.
        return radioLevelEntry(row, spec.rtRow, false);
    case DefaultTxLevel:
        // The CVR level 70 uses this too, with the radio in row 69.
        return radioLevelEntry(row, spec.rtRow, true);
    }
    return QVariant();
}

// Turns a radio's own level into an entry of the row's table, so that the default is always one of
// the choices offered. Without a table or entries the text is empty.
QString Va39001Model::radioLevelEntry(const int &row, const int &rtRow, const bool &transmit) const
{
    const LookUpTable *table = lookupTable(row);
    if (!table || table->displayValues().isEmpty())
        return QString();
    const RtsTableModel *radios = RtsTableModel::instance();
    const QModelIndex radio = radios->locateRtId(unsigned(rowInteger(rtRow)));
    // An id that is not in the radio list counts as level 0, and the entry for 0 is chosen.
    double level = 0.0;
    if (radio.isValid())
        level = transmit ? radios->txLevel(radio) : radios->rxLevel(radio);
    return table->displayValues().value(table->displayValueIndex(level));
}

// The place of a text is the stored value of that choice, and flags(), onDataChanged() and
// valueEditRole() test these numbers. Reordering the texts would change the meaning of saved
// settings without any error.
QVariant Va39001Model::labelDisplayRole(const int &row, const int &value) const
{
    // A value without a text, such as 3 for a row with three choices, gives the undefined label
    // instead of reading past the list.
    auto pick = [&value](std::initializer_list<QString> texts) -> QVariant {
        if (value < 0 || value >= int(texts.size()))
            return QString::fromLatin1(UndefinedLabel);
        return *(texts.begin() + value);
    };
    switch (row) {
    // The first text depends on J2 pin 11 as well, so a change of that pin has to announce this
    // row.
    case MultiFunctionSwitchRow:
        return pick({rowInteger(J2Pin11Row) == 1 ? QStringLiteral("PILOT ICS PTT (TX Disabled)")
                                                 : QStringLiteral("PILOT TX and ICS PTT"),
                     QStringLiteral("MF SW OUTPUT PINS")});
    case J1Pin14Row:
        return pick({QStringLiteral("MUSIC LEFT HI/LO INPUT"), QStringLiteral("RX COMP HI/LO OUTPUT")});
    case J1Pin15Row:
        return pick({QStringLiteral("MUSIC RIGHT HI/LO INPUT"), QStringLiteral("DIGITAL TIE +/- INPUT")});
    case J1Pin16Row:
        return pick({QStringLiteral("ICS TIE HI/LO INPUT/OUTPUT"), QStringLiteral("DIGITAL TIE +/- OUTPUT")});
    case J2Pin6Row:
        // Texts with a button's legend in them change when that button, here row 13, is
        // relabelled; onDataChanged() refreshes the pin row then.
        return pick({QStringLiteral("PAX 1 TX PTT INPUT"), QStringLiteral("MF SW 2 OUTPUT (%1)").arg(legend(13))});
    case J2Pin11Row:
        return pick({QStringLiteral("PAX 1 ICS PTT INPUT"), QStringLiteral("ALERT 1 KEY INPUT"),
                     QStringLiteral("MF SW 1 OUTPUT (%1)").arg(legend(17))});
    case J2Pin12Row:
        return pick({QStringLiteral("ALERT 2 KEY INPUT"), QStringLiteral("%1 INPUT").arg(legend(15)),
                     QStringLiteral("PAX 2 TX PTT INPUT")});
    case J2Pin13Row:
        return pick({QStringLiteral("ALERT 3 KEY INPUT"), QStringLiteral("PA PTT OUTPUT"),
                     QStringLiteral("PAX 2 ICS PTT INPUT")});
    case IcsTypeRow:
        return pick({QStringLiteral("Type 1 (NAT Original: 340 mVrms)"),
                     QStringLiteral("Type 2 (NAT Super Tie: 1.2 Vrms)")});
    case LightingInputLevelRow:
        return pick({QStringLiteral("+5 Vdc"), QStringLiteral("+14 Vdc"), QStringLiteral("+28 Vdc")});
    case IcsType1LoadsRow:
    case IcsType2LoadsRow:
        // The loads have no names; the number itself is the label.
        return value;
    default:
        return QString::fromLatin1(UndefinedLabel);
    }
}

// Buttons and rows past the alert levels have no caption and return an invalid value.
QVariant Va39001Model::nameDisplayRole(const int &row) const
{
    if (!CvnModel::rowInRange(row, FirstRtRow, FirstAlertLevelRow + 2))
        return QVariant();
    const RowSpec &spec = RowTable[row];
    switch (spec.captionKind) {
    case CaptionText:
        return utf8(spec.caption);
    case CaptionLegend:
        return utf8(spec.caption).arg(legend(spec.captionRow));
    case CaptionRtLegend:
        // Goes from the RT row to its button: receive level 33 names RT row 20, that row belongs
        // to button row 1, and with the default legend the caption reads "COM1".
        return utf8(spec.caption).arg(legend(rtButtonModelRow(spec.captionRow)));
    case CaptionNone:
        break;
    }
    return QVariant();
}

// The second name is the name and model of the radio behind a level row, so it changes when
// another radio is assigned. Rows without a radio have none.
QVariant Va39001Model::name2DisplayRole(const int &row) const
{
    if (!isRow(row))
        return CvnModel::name2DisplayRole(row);
    if (RowTable[row].rtRow < 0)
        return QVariant();
    const RtsTableModel *radios = RtsTableModel::instance();
    const QModelIndex radio = radios->locateRtId(unsigned(rowInteger(RowTable[row].rtRow)));
    return QStringLiteral("%1 %2:").arg(radios->rtName(radio), radios->rtModel(radio));
}

// Spreads a change to the rows that depend on it, by value with setRowValue() or by display with
// notifyRow(). The changed row must already hold its new value, since defaults and conditions are
// read back from the model. Values set here can lead back into this method; the chains end because
// setData() refuses an unchanged value and the paired cases test the partner first.
void Va39001Model::onDataChanged(const int &row, const QVariant &value)
{
    const int newValue = value.toInt();

    // Buttons 1 to 11 name radios, and fixed offsets lead to the captions that use the legend.
    // Button row 5 refreshes RT row 24, receive level 37, transmit level 51 and the duplex row.
    if (CvnModel::rowInRange(row, FirstButtonRow, 11)) {
        notifyRow(row + 19, NameColumn);
        notifyRow(row + 32, NameColumn);
        if (row <= 5)
            notifyRow(row + 46, NameColumn);
        if (row == 5)
            notifyRow(TxDuplexRow, NameColumn);
        if (row == 11)
            notifyRow(MusicRearSelectorRow, NameColumn);
        return;
    }
    // A new radio brings its own levels: the second name is refreshed and the level is put back to
    // the default for that radio, which replaces a level the user had set. RT row 20 resets
    // receive level 33 and, as a transceiver, transmit level 47.
    if (CvnModel::rowInRange(row, FirstRtRow, DirectRtRow)) {
        notifyRow(row + 13, Name2Column);
        setRowValue(row + 13, defaultValue(row + 13));
        // Only the transceivers, rows 20 to 24, have a transmit level at this offset; for the
        // receivers it would hit unrelated rows.
        if (row <= 24) {
            notifyRow(row + 27, Name2Column);
            setRowValue(row + 27, defaultValue(row + 27));
        }
        return;
    }

    switch (row) {
    // These three legends appear in the choice texts of the J2 pins.
    case 13:
        notifyRow(J2Pin6Row);
        break;
    case 15:
        notifyRow(J2Pin12Row);
        break;
    case 17:
        notifyRow(J2Pin11Row);
        break;
    case LastButtonRow:
        notifyRow(SideTonePaLevelRow, NameColumn);
        notifyRow(PaRtRow, NameColumn);
        notifyRow(PaTxLevelRow, NameColumn);
        break;
    // The PA has a transmit level but no receive level, and its offset is 20 rather than 27, so
    // the general RT branch above does not fit it.
    case PaRtRow:
        notifyRow(PaTxLevelRow, Name2Column);
        setRowValue(PaTxLevelRow, defaultValue(PaTxLevelRow));
        break;
    case CvrRtRow: {
        const QModelIndex first = index(CvrOutputLevelRow, Name2Column);
        const QModelIndex last = index(CvrOutputLevelHalfRow, Name2Column);
        // One signal covers the second names of the three CVR levels. Only the first level is
        // reset here, as the other two take their values from it.
        emit dataChanged(first, last, {});
        setRowValue(CvrOutputLevelRow, defaultValue(CvrOutputLevelRow));
        break;
    }
    // Time-out and duplex exclude each other. Switching one on clears the other; the clearing
    // change comes back with 0 and goes no further. The partner is announced in either case,
    // because its enabled state depends on this row.
    case TxTimeoutRow:
        if (rowInteger(TxTimeoutRow) == 1)
            setRowValue(TxDuplexRow, 0);
        notifyRow(TxDuplexRow);
        break;
    case TxDuplexRow:
        if (rowInteger(TxDuplexRow) == 1)
            setRowValue(TxTimeoutRow, 0);
        notifyRow(TxTimeoutRow);
        break;
    // The switch row governs pins 6 and 11 of J2 together: with the outputs on they become 1 and
    // 2.
    case MultiFunctionSwitchRow:
        if (newValue != 0) {
            setRowValue(J2Pin6Row, 1);
            if (rowInteger(J2Pin11Row) != 2)
                setRowValue(J2Pin11Row, 2);
        } else {
            setRowValue(J2Pin6Row, 0);
            // Only the switch output is taken back. A pin 11 already set to the ICS key or the
            // alert key keeps its choice.
            if (rowInteger(J2Pin11Row) == 2)
                setRowValue(J2Pin11Row, 0);
        }
        break;
    case J1Pin14Row:
        notifyRow(RxCompositeOutputLevelRow);
        break;
    // Choice 0 rules out the drop cord mode, so that is cleared as well as disabled. The alert 1
    // level and the switch row are announced because their state or text reads this pin.
    case J2Pin11Row:
        if (newValue == 0)
            setRowValue(VoxPaxDropCordRow, 0);
        notifyRow(VoxPaxDropCordRow);
        notifyRow(FirstAlertLevelRow);
        notifyRow(MultiFunctionSwitchRow);
        break;
    // Choice 2 is the second passenger's and takes pins 12 and 13 together. Setting pin 12 to 2
    // moves pin 13 to 2, and that change finds pin 12 already there and stops. When pin 12 leaves
    // 2, pin 13 falls back to 0.
    case J2Pin12Row:
        if (newValue == 2) {
            if (rowInteger(J2Pin13Row) != 2)
                setRowValue(J2Pin13Row, 2);
        } else if (rowInteger(J2Pin13Row) == 2) {
            setRowValue(J2Pin13Row, 0);
        }
        notifyRow(FirstAlertLevelRow + 1);
        break;
    // The mirror of the pin 12 case, which also clears the drop cord mode at choice 2. If pin 13
    // goes from 2 to 1, pin 12 goes to 0, and pin 13 keeps its 1 because it is no longer at 2.
    case J2Pin13Row:
        if (newValue == 2) {
            if (rowInteger(J2Pin12Row) != 2)
                setRowValue(J2Pin12Row, 2);
            setRowValue(VoxPaxDropCordRow, 0);
        } else if (rowInteger(J2Pin12Row) == 2) {
            setRowValue(J2Pin12Row, 0);
        }
        notifyRow(VoxPaxDropCordRow);
        notifyRow(FirstAlertLevelRow + 2);
        break;
    case CvrOutputLevelRow: {
        // The three CVR lists belong together by position: choosing the third entry here sets the
        // third entry of each of the other two.
        const int position = data(index(CvrOutputLevelRow, CurrentValueColumn), LookupValuesRole)
                                 .toStringList()
                                 .indexOf(value.toString());
        // A level from an older file may be in no list; and the other two lists may be shorter.
        for (int other : {CvrOutputLevelDoubleRow, CvrOutputLevelHalfRow}) {
            const QStringList choices = data(index(other, CurrentValueColumn), LookupValuesRole).toStringList();
            if (position >= 0 && position < choices.size())
                setRowValue(other, choices.at(position));
        }
        break;
    }
    // The loads of the type just left are put back to 0, and both loads rows are announced because
    // their enabled state has swapped.
    case IcsTypeRow:
        if (newValue == 1)
            setRowValue(IcsType1LoadsRow, 0);
        else
            setRowValue(IcsType2LoadsRow, 0);
        notifyRow(IcsType1LoadsRow);
        notifyRow(IcsType2LoadsRow);
        break;
    default:
        break;
    }
}

bool Va39001Model::rowHasWidget(const int &row) const
{
    if (!isRow(row))
        return row >= 0 && row < rowCount() && CvnModel::rowHasWidget(row);
    return RowTable[row].flags & HasWidget;
}

// Gives an undo step a name that can be understood without the panel around it. Captions that
// already say enough are returned unchanged.
QVariant Va39001Model::undoNameDisplayRole(const int &row) const
{
    const QString name = nameString(row);
    if (CvnModel::rowInRange(row, FirstButtonRow, LastButtonRow))
        return QStringLiteral("Faceplate Button");
    if (CvnModel::rowInRange(row, FirstRtRow, PaRtRow))
        return name + QStringLiteral(" Assigned Radio");
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastRxInputLevelRow))
        return name + QStringLiteral(" Receive Input Level");
    if (CvnModel::rowInRange(row, FirstTxLevelRow, PaTxLevelRow))
        return name + QStringLiteral(" Transmit Level");
    if (CvnModel::rowInRange(row, J1Pin14Row, J1Pin16Row))
        return QStringLiteral("J1 ") + name;
    if (CvnModel::rowInRange(row, J2Pin6Row, J2Pin13Row))
        return QStringLiteral("J2 ") + name;
    if (CvnModel::rowInRange(row, CvrOutputLevelRow, CvrOutputLevelHalfRow))
        return QStringLiteral("CVR Output Level");
    if (CvnModel::rowInRange(row, IcsTypeRow, IcsType2LoadsRow))
        return QStringLiteral("ICS TIE ") + name;
    // Counts alerts from 1: file row 85 becomes Alert 1.
    if (CvnModel::rowInRange(row, FirstAlertAudioFileRow, FirstAlertAudioFileRow + 2))
        return QStringLiteral("Alert %1 Audio File").arg(row - 84);
    if (CvnModel::rowInRange(row, FirstAlertLevelRow, FirstAlertLevelRow + 2))
        return name + QStringLiteral(" Audio Level");
    switch (row) {
    case RxAudioDetectorLevelRow:
        return QStringLiteral("Receive Audio Detector Level");
    case RxCompositeOutputLevelRow:
        return QStringLiteral("Receive Composite Output Level");
    case TxTimeoutRow:
        return QStringLiteral("Transmit Time-out");
    case SideToneRxLevelRow:
        return QStringLiteral("Receive Sidetone Level");
    case SideTonePaLevelRow:
        return name + QStringLiteral(" Artificial Sidetone Level");
    case MultiFunctionSwitchRow:
        return QStringLiteral("Multi Function Switch Operation");
    case MuteAudioMusicRow:
        return QStringLiteral("Mute Music Audio");
    case CvrRtRow:
        return QStringLiteral("CVR Assigned Radio");
    case MusicOutputLevelRow:
    case MusicAttenuationLevelRow:
        return QStringLiteral("Music ") + name;
    case MusicLeftInputLevelRow:
    case MusicRightInputLevelRow:
        return name + QStringLiteral(" Input Level");
    case LightingInputLevelRow:
        return QStringLiteral("Lighting Voltage ") + name;
    case VoxPaxDropCordRow:
        return QStringLiteral("PAX Drop Cord Enable");
    case AlertsStoreInFileRow:
        return QStringLiteral("Store alerts in data file.");
    default:
        return name;
    }
}

// Adds units and words to a value for display only. The narrow cases come before the wide ranges,
// and a row that none of them covers shows its value as it is.
QVariant Va39001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    // The bytes of a recording are replaced by a fixed text, so that a view never has to show
    // them.
    if (CvnModel::rowInRange(row, firstAlertAudioDataRow(), lastAlertAudioDataRow()))
        return QStringLiteral("Audio Data");
    if (CvnModel::rowInRange(row, FirstRtRow, PaRtRow) || row == CvrRtRow)
        return rtText(value.toInt());
    switch (row) {
    case RxAudioDetectorLevelRow:
    case SideToneRxLevelRow:
    case SideTonePaLevelRow:
    case MusicOutputLevelRow:
    case MusicAttenuationLevelRow:
    case FirstAlertLevelRow:
    case FirstAlertLevelRow + 1:
    case FirstAlertLevelRow + 2:
        return QStringLiteral("%1 dB").arg(value.toString());
    case TxTimeoutRow:
    case TxDuplexRow:
    case MuteAudioRxRow:
    case MuteAudioIcsRow:
    case MuteAudioAlertRow:
    case MuteAudioMusicRow:
    case MusicRearSelectorRow:
    case VoxPaxDropCordRow:
    case AlertsStoreInFileRow:
        // Any value other than 1 reads as disabled.
        return value.toInt() == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    case VoxOffDelayTimeRow:
        return QString::asprintf("%4.2f s", value.toDouble());
    case RxCompositeOutputLevelRow:
    case MusicLeftInputLevelRow:
    case MusicRightInputLevelRow:
        // Two decimals, so the default music input 0.400 is shown as "0.40 Vrms".
        return QString::asprintf("%04.2f Vrms", value.toDouble());
    default:
        break;
    }
    if (CvnModel::rowInRange(row, FirstTxLevelRow, PaTxLevelRow) || CvnModel::rowInRange(row, CvrOutputLevelRow, CvrOutputLevelHalfRow))
        return QString::asprintf("%05.3f Vrms", value.toDouble());
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastRxInputLevelRow))
        return QString::asprintf("%04.2f Vrms", value.toDouble());
    if (CvnModel::rowInRange(row, MultiFunctionSwitchRow, J2Pin13Row) || CvnModel::rowInRange(row, IcsTypeRow, LightingInputLevelRow))
        return labelDisplayRole(row, value.toInt());
    return value;
}

// Replaces the held value for rows whose real value lies elsewhere: recordings come from the audio
// objects, and the seven pin-enable rows are worked out from the J2 pins. With pins 6, 11, 12 and
// 13 all at 0, ThirdCrewTx, ThirdCrewIcs and Alert2Enable are 1 and the other four 0.
// Va39001::mapFromEmbeddedData() inverts these rules after a read, so a change here needs the
// matching change there.
QVariant Va39001Model::valueEditRole(const int &row, const QVariant &value) const
{
    if (CvnModel::rowInRange(row, firstAlertAudioDataRow(), lastAlertAudioDataRow())) {
        const int alert = row - firstAlertAudioDataRow();
        const int fileRow = FirstAlertAudioFileRow + alert;
        // The recording counts only while the alert has a file name; otherwise the value held in
        // the row is given.
        if (!currentValue(fileRow).toString().isEmpty() && alert < m_alertAudio.size())
            return m_alertAudio.at(alert)->rawData();
        return value;
    }
    if (CvnModel::rowInRange(row, FirstRtRow, PaRtRow) || row == CvrRtRow)
        return value.toInt();
    switch (row) {
    case ThirdCrewTxRow:
        return pinSetting(J2Pin6Row) == 0 ? 1 : 0;
    case FourthCrewRow:
        // Needs both pins at 2, the state that onDataChanged() keeps them in as a pair.
        return pinSetting(J2Pin13Row) == 2 && pinSetting(J2Pin12Row) == 2 ? 1 : 0;
    case ThirdCrewIcsRow: {
        const int pin = pinSetting(J2Pin11Row);
        // Choices 1 and 2 are the alert key and the switch output; any other value counts as the
        // ICS key input.
        return pin != 1 && pin != 2 ? 1 : 0;
    }
    case Alert2EnableRow: {
        const int pin = pinSetting(J2Pin12Row);
        return pin != 1 && pin != 2 ? 1 : 0;
    }
    case Mfsw2EnableRow:
        return pinSetting(J2Pin6Row) == 1 ? 1 : 0;
    case CallEnableRow: {
        const int pin = pinSetting(J2Pin12Row);
        return pin == 0 || pin == 2 ? 0 : 1;
    }
    case PaPttEnableRow:
        // At choice 2 of pin 12, pin 13 belongs to the second passenger too and cannot be the PA
        // output.
        if (pinSetting(J2Pin12Row) == 2)
            return 0;
        return pinSetting(J2Pin13Row) == 1 ? 1 : 0;
    default:
        return value;
    }
}

void Va39001Model::fromJsonObject(const QJsonObject &)
{
}

QJsonObject Va39001Model::toJsonObject() const
{
    return QJsonObject();
}

// The radios that have both a receive and a transmit level.
QList<int> Va39001Model::transceiverRows() const
{
    return rowRange(20, 24);
}

// The receive-only radios, with the direct input in row 31 as the last.
QList<int> Va39001Model::receiverRows() const
{
    return rowRange(25, 31);
}

QList<int> Va39001Model::paRows() const
{
    return {PaRtRow};
}

QList<int> Va39001Model::cvrRows() const
{
    return {CvrRtRow};
}

QList<int> Va39001Model::alertAudioDataRows() const
{
    return rowRange(firstAlertAudioDataRow(), lastAlertAudioDataRow());
}

QList<int> Va39001Model::alertAudioFileRows() const
{
    return rowRange(FirstAlertAudioFileRow, FirstAlertAudioFileRow + 2);
}

QList<int> Va39001Model::alertAudioLevelRows() const
{
    return rowRange(FirstAlertLevelRow, FirstAlertLevelRow + 2);
}

int Va39001Model::firstAlertAudioDataRow() const
{
    return FirstAlertAudioDataRow;
}

int Va39001Model::lastAlertAudioDataRow() const
{
    return LastAlertAudioDataRow;
}

// Sets how many audio objects afterCreated() makes, so it has to agree with the three file, level
// and data rows.
int Va39001Model::alertCount() const
{
    return 3;
}

// Button rows 1 to 19.
int Va39001Model::buttonLegendCount() const
{
    return 19;
}

// Receive level rows 33 to 44, the direct input included.
int Va39001Model::receiveLevelCount() const
{
    return 12;
}

// RT rows 20 to 32; the CVR's radio in row 69 is not counted.
int Va39001Model::rtCount() const
{
    return 13;
}

// Transmit level rows 47 to 52: five transceivers and the PA.
int Va39001Model::transmitLevelCount() const
{
    return 6;
}

// Finds the button that names a radio: RT row 20 gives button row 1 and row 30 gives 11. The
// direct input in row 31 has no button and gives -1, and rows from the PA on give the last button.
int Va39001Model::rtButtonModelRow(const int &row) const
{
    if (CvnModel::rowInRange(row, FirstRtRow, 30))
        return row - 19;
    if (row >= PaRtRow)
        return LastButtonRow;
    return -1;
}

QString Va39001Model::legendsGroupName() const
{
    return m_legendsGroupName;
}

void Va39001Model::setLegendsGroupName(const QString &name)
{
    m_legendsGroupName = name;
}

LegendsConvertTableModel *Va39001Model::legendsConvertTable() const
{
    return m_legendsConvert;
}

QList<CvnWav *> Va39001Model::alertAudio() const
{
    return m_alertAudio;
}

// Gives the map itself and not a copy, so a caller can change its entries; the const overload is
// for reading.
QMap<int, int> &Va39001Model::j1InterfaceMap()
{
    return m_j1InterfaceMap;
}

QMap<int, int> &Va39001Model::j2InterfaceMap()
{
    return m_j2InterfaceMap;
}

const QMap<int, int> &Va39001Model::j1InterfaceMap() const
{
    return m_j1InterfaceMap;
}

const QMap<int, int> &Va39001Model::j2InterfaceMap() const
{
    return m_j2InterfaceMap;
}

// A row outside the model gives an empty text, which covers the -1 that rtButtonModelRow() returns
// for a radio without a button.
QString Va39001Model::legend(const int &row) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    return currentValue(row).toString();
}

// Reads the value held in the row, without the derivations that valueEditRole() makes;
// pinSetting() is the call that reads the edit value.
int Va39001Model::rowInteger(const int &row) const
{
    return currentValue(row).toInt();
}

int Va39001Model::pinSetting(const int &row) const
{
    return editValue(row, CurrentValueColumn).toInt();
}

// Goes through setData() like an edit by the user, so the same checks apply, and false can simply
// mean that the value was already held.
bool Va39001Model::setRowValue(const int &row, const QVariant &value)
{
    return setData(index(row, CurrentValueColumn), value, Qt::EditRole);
}

// The empty role list tells views that every role may have changed, so texts, choices and enabled
// state are all read again.
void Va39001Model::notifyRow(const int &row, const int &column)
{
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {});
}

QString Va39001Model::rtText(const int &radioId) const
{
    const RtsTableModel *radios = RtsTableModel::instance();
    const QModelIndex radio = radios->locateRtId(unsigned(radioId));
    return QStringLiteral("%1 %2").arg(radios->rtName(radio), radios->rtModel(radio));
}

// Collects the texts of the values 0 to count - 1. A count larger than the row's list of texts
// would add undefined labels to the choices.
QStringList Va39001Model::labels(const int &row, const int &count) const
{
    QStringList texts;
    for (int value = 0; value < count; ++value)
        texts.append(labelDisplayRole(row, value).toString());
    return texts;
}

// Takes the list from the product data settings, or offers only the placeholder when the settings
// or the key are missing.
QStringList Va39001Model::legendChoices(const int &row) const
{
    const QStringList none{QString::fromLatin1(NoLegend)};
    QSettings *settings = productDataSettings();
    if (!settings)
        return none;
    // The key is the group name and the row's list number, so button row 6 reads the entry "2" of
    // the group. The number is asked for through data(), so an override of that role changes the
    // list used.
    const QString key = QStringLiteral("%1/%2").arg(m_legendsGroupName).arg(data(index(row, 0), LegendGroupRole).toInt());
    if (!settings->contains(key))
        return none;
    return settings->value(key).toStringList();
}

// Differs from legendChoices() only for a default legend that is not in the list: it is added at
// the end, so that the default always counts as a valid value.
QStringList Va39001Model::valueChoices(const int &row) const
{
    if (!CvnModel::rowInRange(row, FirstButtonRow, LastButtonRow))
        return CvnModel::valueChoices(row);
    // A button's own legend (a fixed one of a variant's front panel) is a legend it holds too.
    QStringList choices = legendChoices(row);
    const QString own = defaultValue(row).toString();
    if (!choices.contains(own))
        choices.append(own);
    return choices;
}

// 0 stands for a row that is not a button.
int Va39001Model::legendLength(const int &row) const
{
    return CvnModel::rowInRange(row, FirstButtonRow, LastButtonRow) ? LegendBytes : 0;
}
