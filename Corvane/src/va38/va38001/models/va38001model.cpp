/*
 * Holds the product's settings as one row each and works out what a row shows, defaults to and
 * stores. A constant table gives each row its key, address, default and caption, while two smaller
 * tables link legends, radios and levels by row number. A change spreads to dependent rows in
 * onDataChanged through setRowValue, and such a chain ends because setData drops a value equal to
 * the present one. The expander rows are computed from other rows when read. The static helpers
 * with a leading underscore take the model as an argument, so they also work for another model.
 */
#include "va38001model.h"

#include "legendsconverttablemodel.h"
#include "logger.h"
#include "lookuptable.h"
#include "rtstablemodel.h"

#include <QSettings>

namespace {

// Tells defaultValue where a row's default comes from. The last three kinds do not look at
// defaultText.
enum Va38001DefaultKind {
    Va38001DefaultText,    // the text as given
    Va38001DefaultNumber,  // the text read as an integer
    Va38001DefaultTable,   // the default entry of the row's level table
    Va38001DefaultRxLevel, // the table entry nearest to the receive level of the row's radio
    Va38001DefaultTxLevel  // the same for its transmit level
};

// Tells nameDisplayRole how to fill the caption pattern. The caption row means different things:
// for the legend of a radio it is a radio row, as 28 for COM5 Duplex, while for the legend row
// kind it is the label row itself, as 6 for the COM6 sidetone.
enum Va38001CaptionKind {
    Va38001CaptionNone,
    Va38001CaptionText,      // the text as given
    Va38001CaptionRtLegend,  // the pattern with rtButtonLegend of the caption row (-1: the row's radio row)
    Va38001CaptionLegendRow  // the pattern with the value of the caption row (-1: the legend row of the row's radio)
};

// The row number is the index into the table below, so a line inserted or removed moves all later
// rows, and with them the numbers used in the relation tables and the switches. Fewer lines than
// RowCount would leave null pointers at the end.
struct Va38001RowSpec
{
    const char *key;      // data-file key and vertical header
    // The stored legends follow each other in steps of four, the size of one legend, with
    // hexadecimal offsets: 00, 04, 08, 0C, 10.
    const char *address;  // first board revision; empty for a row not stored in the product
    Va38001DefaultKind defaultKind;
    const char *defaultText;
    Va38001CaptionKind captionKind;
    const char *caption;
    int captionRow;
};

// One line per row.
const Va38001RowSpec va38001RowTable[Va38001Model::RowCount] = {
    /*   0 */ {"Comments", "", Va38001DefaultText, "", Va38001CaptionNone, "", -1},
    /*   1 */ {"COM1 Label L", "E:1.A8.00.04", Va38001DefaultText, "COM1", Va38001CaptionNone, "", -1},
    /*   2 */ {"COM2 Label L", "E:1.A8.04.04", Va38001DefaultText, "COM2", Va38001CaptionNone, "", -1},
    /*   3 */ {"COM3 Label L", "E:1.A8.08.04", Va38001DefaultText, "COM3", Va38001CaptionNone, "", -1},
    /*   4 */ {"COM4 Label L", "E:1.A8.0C.04", Va38001DefaultText, "COM4", Va38001CaptionNone, "", -1},
    /*   5 */ {"COM5 Label", "E:1.A8.10.04", Va38001DefaultText, "COM5", Va38001CaptionNone, "", -1},
    /*   6 */ {"COM6 Label", "E:1.A8.14.04", Va38001DefaultText, "COM6", Va38001CaptionNone, "", -1},
    /*   7 */ {"NAV1 Label L", "E:1.A8.18.04", Va38001DefaultText, "NAV1", Va38001CaptionNone, "", -1},
    /*   8 */ {"NAV2 Label L", "E:1.A8.1C.04", Va38001DefaultText, "NAV2", Va38001CaptionNone, "", -1},
    /*   9 */ {"NAV3 Label L", "E:1.A8.20.04", Va38001DefaultText, "NAV3", Va38001CaptionNone, "", -1},
    /*  10 */ {"NAV4 Label L", "E:1.A8.24.04", Va38001DefaultText, "NAV4", Va38001CaptionNone, "", -1},
    /*  11 */ {"RX/IC Label L", "E:1.A8.28.04", Va38001DefaultText, "RX/IC", Va38001CaptionNone, "", -1},
    /*  12 */ {"TX Label L", "E:1.A8.2C.04", Va38001DefaultText, "TX", Va38001CaptionNone, "", -1},
    /*  13 */ {"EMER Label", "E:1.A8.30.04", Va38001DefaultText, "EMER", Va38001CaptionNone, "", -1},
    /*  14 */ {"COM1 Label R", "", Va38001DefaultText, "COM1", Va38001CaptionNone, "", -1},
    /*  15 */ {"COM2 Label R", "", Va38001DefaultText, "COM2", Va38001CaptionNone, "", -1},
    /*  16 */ {"COM3 Label R", "", Va38001DefaultText, "COM3", Va38001CaptionNone, "", -1},
    /*  17 */ {"COM4 Label R", "", Va38001DefaultText, "COM4", Va38001CaptionNone, "", -1},
    /*  18 */ {"NAV1 Label R", "", Va38001DefaultText, "NAV1", Va38001CaptionNone, "", -1},
    /*  19 */ {"NAV2 Label R", "", Va38001DefaultText, "NAV2", Va38001CaptionNone, "", -1},
    /*  20 */ {"NAV3 Label R", "", Va38001DefaultText, "NAV3", Va38001CaptionNone, "", -1},
    /*  21 */ {"NAV4 Label R", "", Va38001DefaultText, "NAV4", Va38001CaptionNone, "", -1},
    /*  22 */ {"RX/IC Label R", "", Va38001DefaultText, "RX/IC", Va38001CaptionNone, "", -1},
    /*  23 */ {"TX Label R", "", Va38001DefaultText, "TX", Va38001CaptionNone, "", -1},
    /*  24 */ {"COM1", "B:0.A2.04", Va38001DefaultNumber, "1", Va38001CaptionRtLegend, "%1:", -1},
    /*  25 */ {"COM2", "B:0.A2.05", Va38001DefaultNumber, "1", Va38001CaptionRtLegend, "%1:", -1},
    /*  26 */ {"COM3", "B:0.A2.06", Va38001DefaultNumber, "1", Va38001CaptionRtLegend, "%1:", -1},
    /*  27 */ {"COM4", "B:0.A2.07", Va38001DefaultNumber, "1", Va38001CaptionRtLegend, "%1:", -1},
    /*  28 */ {"COM5", "B:0.A2.08", Va38001DefaultNumber, "1", Va38001CaptionRtLegend, "%1:", -1},
    /*  29 */ {"COM6", "B:0.A2.09", Va38001DefaultNumber, "1", Va38001CaptionRtLegend, "%1:", -1},
    /*  30 */ {"NAV1", "B:0.A2.0A", Va38001DefaultNumber, "2", Va38001CaptionRtLegend, "%1:", -1},
    /*  31 */ {"NAV2", "B:0.A2.0B", Va38001DefaultNumber, "2", Va38001CaptionRtLegend, "%1:", -1},
    /*  32 */ {"NAV3", "B:0.A2.0C", Va38001DefaultNumber, "2", Va38001CaptionRtLegend, "%1:", -1},
    /*  33 */ {"NAV4", "B:0.A2.0D", Va38001DefaultNumber, "2", Va38001CaptionRtLegend, "%1:", -1},
    /*  34 */ {"DIRECT1", "B:0.A4.04", Va38001DefaultNumber, "2", Va38001CaptionRtLegend, "%1:", -1},
    /*  35 */ {"DIRECT2", "B:0.A4.05", Va38001DefaultNumber, "2", Va38001CaptionRtLegend, "%1:", -1},
    /*  36 */ {"DIRECT3", "B:0.A4.06", Va38001DefaultNumber, "2", Va38001CaptionRtLegend, "%1:", -1},
    /*  37 */ {"CVR L", "B:0.A4.07", Va38001DefaultNumber, "4", Va38001CaptionRtLegend, "%1:", -1},
    /*  38 */ {"CVR R", "B:0.A4.08", Va38001DefaultNumber, "4", Va38001CaptionRtLegend, "%1:", -1},
    /*  39 */ {"COM1 Rx I/P Lvl", "D:0.A2.02", Va38001DefaultRxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  40 */ {"COM2 Rx I/P Lvl", "D:0.A2.01", Va38001DefaultRxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  41 */ {"COM3 Rx I/P Lvl", "D:0.A2.03", Va38001DefaultRxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  42 */ {"COM4 Rx I/P Lvl", "D:0.A2.00", Va38001DefaultRxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  43 */ {"COM5 Rx I/P Lvl", "D:0.A4.03", Va38001DefaultRxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  44 */ {"COM6 Rx I/P Lvl", "D:0.A4.02", Va38001DefaultRxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  45 */ {"NAV1 Rx I/P Lvl", "D:0.A6.02", Va38001DefaultRxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  46 */ {"NAV2 Rx I/P Lvl", "D:0.A6.03", Va38001DefaultRxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  47 */ {"NAV3 Rx I/P Lvl", "D:0.A6.00", Va38001DefaultRxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  48 */ {"NAV4 Rx I/P Lvl", "D:0.A6.01", Va38001DefaultRxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  49 */ {"DIRECT1 Rx I/P Lvl", "D:0.A4.00", Va38001DefaultRxLevel, "", Va38001CaptionText, "DIRECT1", -1},
    /*  50 */ {"DIRECT2 Rx I/P Lvl", "D:0.A4.01", Va38001DefaultRxLevel, "", Va38001CaptionText, "DIRECT2", -1},
    /*  51 */ {"DIRECT3 Rx I/P Lvl", "D:0.AE.00", Va38001DefaultRxLevel, "", Va38001CaptionText, "DIRECT3", -1},
    /*  52 */ {"Rx Audio Detector Lvl L", "D:0.A8.00", Va38001DefaultTable, "", Va38001CaptionText, "LEFT User Level:", -1},
    /*  53 */ {"Rx Audio Detector Lvl R", "D:0.AC.00", Va38001DefaultTable, "", Va38001CaptionText, "RIGHT User Level:", -1},
    /*  54 */ {"Rx Composite O/P Lvl L", "D:0.A8.01", Va38001DefaultTable, "", Va38001CaptionText, "LEFT User Level:", -1},
    /*  55 */ {"Rx Composite O/P Lvl R", "D:0.AC.03", Va38001DefaultTable, "", Va38001CaptionText, "RIGHT User Level:", -1},
    /*  56 */ {"Direct3 Enable L", "D:0.AE.02", Va38001DefaultNumber, "1", Va38001CaptionText, "DIRECT 3 Enabled for LEFT User", -1},
    /*  57 */ {"Direct3 Enable R", "D:0.AE.03", Va38001DefaultNumber, "1", Va38001CaptionText, "DIRECT 3 Enabled for RIGHT User", -1},
    /*  58 */ {"COM1 Tx Lvl", "D:1.A2.00", Va38001DefaultTxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  59 */ {"COM2 Tx Lvl", "D:1.A2.01", Va38001DefaultTxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  60 */ {"COM3 Tx Lvl", "D:1.A2.03", Va38001DefaultTxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  61 */ {"COM4 Tx Lvl", "D:1.A2.02", Va38001DefaultTxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  62 */ {"COM5 Tx Lvl", "D:1.A4.03", Va38001DefaultTxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  63 */ {"COM6 Tx Lvl", "D:1.A4.01", Va38001DefaultTxLevel, "", Va38001CaptionLegendRow, "%1", -1},
    /*  64 */ {"TX Timeout", "D:1.A0.01", Va38001DefaultNumber, "0", Va38001CaptionText, "Transmit Time-out (90 Sec.)", -1},
    /*  65 */ {"COM5 Duplex", "I:1.A8.05.LE", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1 Duplex", 28},
    /*  66 */ {"Rx Sidetone Lvl L", "D:0.A8.02", Va38001DefaultTable, "", Va38001CaptionText, "LEFT USER COM1 thru COM6 RX input Level on PHN output:", -1},
    /*  67 */ {"Rx Sidetone Lvl R", "D:0.AC.01", Va38001DefaultTable, "", Va38001CaptionText, "RIGHT USER COM1 thru COM6 RX input Level on PHN output:", -1},
    /*  68 */ {"COM6 Sidetone Lvl", "D:1.A4.02", Va38001DefaultTable, "", Va38001CaptionLegendRow, "%1 MIC output signal Level on PHN output:", 6},
    /*  69 */ {"CVR O/P Lvl L", "D:0.AE.01", Va38001DefaultTxLevel, "", Va38001CaptionText, "Receive Only", -1},
    /*  70 */ {"CVR O/P 2xLvl L", "", Va38001DefaultTable, "", Va38001CaptionText, "Pilot Mic Only", -1},
    /*  71 */ {"CVR O/P 1/2Lvl L", "", Va38001DefaultTable, "", Va38001CaptionText, "Music Only", -1},
    /*  72 */ {"CVR O/P Lvl R", "D:0.AC.02", Va38001DefaultTxLevel, "", Va38001CaptionText, "Receive Only", -1},
    /*  73 */ {"CVR O/P 2xLvl R", "", Va38001DefaultTable, "", Va38001CaptionText, "Pilot Mic Only", -1},
    /*  74 */ {"CVR O/P 1/2Lvl R", "", Va38001DefaultTable, "", Va38001CaptionText, "Music Only", -1},
    /*  75 */ {"ICS Type", "I:1.AA.08", Va38001DefaultNumber, "1", Va38001CaptionText, "Rated Input and Output Levels:", -1},
    /*  76 */ {"ICS Type1 Loads", "D:1.A0.03", Va38001DefaultTable, "", Va38001CaptionText, "Type 1 External Loads:", -1},
    /*  77 */ {"ICS Type2 Loads", "D:1.A0.02", Va38001DefaultTable, "", Va38001CaptionText, "Type 2 External Loads:", -1},
    /*  78 */ {"Lighting Voltage", "D:1.A4.00", Va38001DefaultTable, "", Va38001CaptionText, "Rated Input Level:", -1},
    /*  79 */ {"MUSIC O/P Lvl L", "D:1.A6.03", Va38001DefaultTable, "", Va38001CaptionText, "Output Level:", -1},
    /*  80 */ {"MUSIC O/P Lvl R", "D:1.A6.02", Va38001DefaultTable, "", Va38001CaptionText, "Output Level:", -1},
    /*  81 */ {"MUSIC Attenuation Lvl L", "D:1.A6.00", Va38001DefaultTable, "", Va38001CaptionText, "Attenuation Level (During Mute Function):", -1},
    /*  82 */ {"MUSIC Attenuation Lvl R", "D:1.A6.01", Va38001DefaultTable, "", Va38001CaptionText, "Attenuation Level (During Mute Function):", -1},
    /*  83 */ {"MUSIC Left I/P Lvl", "", Va38001DefaultText, "0.400", Va38001CaptionText, "Music Left (Front Panel & Rear Connector):", -1},
    /*  84 */ {"MUSIC Right I/P Lvl", "", Va38001DefaultText, "0.400", Va38001CaptionText, "Music Right (Front Panel & Rear Connector):", -1},
    /*  85 */ {"VOX Delay Time", "D:1.A0.00", Va38001DefaultTable, "", Va38001CaptionText, "VOX OFF Delay Time:", -1},
    /*  86 */ {"MUTE Rx", "I:0.A0.00.LE", Va38001DefaultNumber, "0", Va38001CaptionText, "Mute Rx Audio", -1},
    /*  87 */ {"MUTE ICS", "I:1.A8.04.LE", Va38001DefaultNumber, "0", Va38001CaptionText, "Mute ICS Audio", -1},
    /*  88 */ {"MUTE Music", "", Va38001DefaultNumber, "1", Va38001CaptionText, "Mute Music Audio (Note: always enabled)", -1},
    /*  89 */ {"COM1 Simulcast Lt", "I:1.A8.06", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1", -1},
    /*  90 */ {"COM2 Simulcast Lt", "I:1.A8.07", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1", -1},
    /*  91 */ {"COM3 Simulcast Lt", "I:1.A8.08", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1", -1},
    /*  92 */ {"COM4 Simulcast Lt", "I:1.AA.00", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1", -1},
    /*  93 */ {"COM5 Simulcast Lt", "I:1.AA.01", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1", -1},
    /*  94 */ {"COM6 Simulcast Lt", "", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1 Simulcast Enable Button", -1},
    /*  95 */ {"COM1 Simulcast Rt", "I:1.AA.02", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1", -1},
    /*  96 */ {"COM2 Simulcast Rt", "I:1.AA.03", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1", -1},
    /*  97 */ {"COM3 Simulcast Rt", "I:1.AA.04", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1", -1},
    /*  98 */ {"COM4 Simulcast Rt", "I:1.AA.05", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1", -1},
    /*  99 */ {"COM5 Simulcast Rt", "I:1.AA.06", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1", -1},
    /* 100 */ {"COM6 Simulcast Rt", "", Va38001DefaultNumber, "0", Va38001CaptionRtLegend, "%1 Simulcast Enable Button", -1},
    /* 101 */ {"Simulcast Label", "", Va38001DefaultText, "No Value", Va38001CaptionNone, "", -1},
    /* 102 */ {"PAX User Assignment", "I:1.A8.02", Va38001DefaultNumber, "1", Va38001CaptionText, "Passenger Assignment:", -1},
    /* 103 */ {"PAX Rx Audio Enable", "I:1.A8.03.LE", Va38001DefaultNumber, "1", Va38001CaptionText, "Passengers Listen to Receive Audio", -1},
    /* 104 */ {"PAX Legacy ICS Mode", "D:0.A8.03", Va38001DefaultNumber, "0", Va38001CaptionText, "Legacy Passenger ICS Mode", -1},
    /* 105 */ {"J1Pin1/20", "B:0.A4.09", Va38001DefaultNumber, "0", Va38001CaptionText, "Pin 1/20:", -1},
    /* 106 */ {"J1Pin13/32", "B:0.A4.0A", Va38001DefaultNumber, "0", Va38001CaptionText, "Pin 13/32:", -1},
    /* 107 */ {"J1Pin14/33", "I:0.A0.04", Va38001DefaultNumber, "0", Va38001CaptionText, "Pin 14/33:", -1},
    /* 108 */ {"J1Pin15/34", "", Va38001DefaultNumber, "0", Va38001CaptionText, "Pin 15/34:", -1},
    /* 109 */ {"J2Pin6", "I:1.AA.07.LE", Va38001DefaultNumber, "0", Va38001CaptionText, "Pin 6:", -1},
    /* 110 */ {"J2Pin23", "", Va38001DefaultNumber, "0", Va38001CaptionText, "Pin 23:", -1},
    /* 111 */ {"J2Pin40", "", Va38001DefaultNumber, "0", Va38001CaptionText, "Pin 40:", -1},
    /* 112 */ {"J3Pin15", "", Va38001DefaultNumber, "0", Va38001CaptionText, "Pin 15:", -1},
    /* 113 */ {"DIR Audio Routing", "B:0.A4.0B", Va38001DefaultNumber, "0", Va38001CaptionText, "Routing:", -1},
    /* 114 */ {"DEV0 I/O_1", "", Va38001DefaultText, "No Value", Va38001CaptionNone, "", -1},
    /* 115 */ {"DEV0 I/O_2", "", Va38001DefaultText, "No Value", Va38001CaptionNone, "", -1},
    /* 116 */ {"DEV0 I/O_3", "I:0.A0.03", Va38001DefaultText, "No Value", Va38001CaptionNone, "", -1},
    /* 117 */ {"DEV0 I/O_5", "", Va38001DefaultText, "No Value", Va38001CaptionNone, "", -1},
    /* 118 */ {"DEV0 I/O_6", "", Va38001DefaultText, "No Value", Va38001CaptionNone, "", -1},
    /* 119 */ {"DEV0 I/O_7", "", Va38001DefaultText, "No Value", Va38001CaptionNone, "", -1},
    /* 120 */ {"DEV0 I/O_8", "", Va38001DefaultText, "No Value", Va38001CaptionNone, "", -1},
    /* 121 */ {"DEV12 I/O_0", "I:1.A8.00", Va38001DefaultText, "No Value", Va38001CaptionNone, "", -1},
    /* 122 */ {"DEV12 I/O_1", "I:1.A8.01", Va38001DefaultText, "No Value", Va38001CaptionNone, "", -1},
};

// Relations of the legend and radio rows: row, its radio (RT) row, its buddy, its legend list.
struct Va38001Relation
{
    int row;
    // -1 for a legend that belongs to no radio, such as TX or EMER.
    int rt;
    // The label of the same button on the other side, or -1 if there is none. The two must name
    // each other, as 1 and 14 do.
    int buddy;
    // Number of the list, within the legends group of the product data, that offers the choices; 0
    // for a row that is no legend.
    int legendList;
};

// Rows 14 to 23 have no address in the row table; they take the value of their left-hand buddy,
// which is the one stored.
const Va38001Relation va38001Relations[] = {
    {1, 24, 14, 1}, {2, 25, 15, 1}, {3, 26, 16, 1}, {4, 27, 17, 1}, {5, 28, -1, 1}, {6, 29, -1, 1},
    {7, 30, 18, 2}, {8, 31, 19, 2}, {9, 32, 20, 2}, {10, 33, 21, 2},
    {11, -1, 22, 5}, {12, -1, 23, 4}, {13, -1, -1, 3},
    {14, 24, 1, 1}, {15, 25, 2, 1}, {16, 26, 3, 1}, {17, 27, 4, 1},
    {18, 30, 7, 2}, {19, 31, 8, 2}, {20, 32, 9, 2}, {21, 33, 10, 2},
    {22, -1, 11, 5}, {23, -1, 12, 4},
    {68, 29, -1, 0},
};

// Radio (RT) row of the level, CVR and simulcast rows: [first, last] serve rt + (row - first).
struct Va38001RtRange
{
    int first;
    int last;
    int rt; // RT row of the first row
    bool same; // every row of the range belongs to the same RT row
};

// Row 41 is the third of its range, so it belongs to radio row 24 + 2 = 26, COM3. The three left
// CVR outputs, 69 to 71, all belong to row 37. Rows 64 to 68 are in no range: COM5 Duplex names
// its radio through its caption row, and the COM6 sidetone is found in the relations above.
const Va38001RtRange va38001RtRanges[] = {
    {24, 38, 24, false}, {39, 51, 24, false}, {58, 63, 24, false},
    {69, 71, 37, true}, {72, 74, 38, true}, {89, 94, 24, false}, {95, 100, 24, false},
};

// The entry for a button without a legend. It may stand on several buttons without a note and is
// the sole choice when no legend list can be read.
const char *const va38001NoLegend = "----";
const char *const va38001UndefinedLabel = "Undefined Label";
const int va38001LegendBytes = 4;

// Must hold before a row is used as an index into the row table, which has no check of its own.
bool va38001IsRow(const int &row)
{
    return row >= 0 && row < Va38001Model::RowCount;
}

// Gives null for a row without a relation, so callers have to test the result.
const Va38001Relation *va38001Relation(const int &row)
{
    for (const Va38001Relation &relation : va38001Relations) {
        if (relation.row == row)
            return &relation;
    }
    return nullptr;
}

const Va38001Model::IcsRows va38001IcsRows{Va38001Model::IcsTypeRow, Va38001Model::IcsType1LoadsRow,
                                           Va38001Model::IcsType2LoadsRow};

// A row's edit value read as an integer (0 for none).
int va38001EditInteger(const CvnModel *model, const int &row)
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// The code of the last entry of the row's level table; 0 when the table has fewer codes.
QByteArray va38001LastEntryCode(const CvnModel *model, const int &row)
{
    const LookUpTable *table = model->lookupTable(row);
    // The display texts set the length of the table. The code list is checked against it because a
    // shorter one has no code at the last position.
    const int entries = table ? table->displayValues().size() : 0;
    if (entries == 0 || table->values().size() < entries)
        return QByteArray(1, '\0');
    return QByteArray(1, table->values().at(entries - 1));
}

} // namespace

Va38001Model::Va38001Model(QObject *parent)
    : CvnModel(parent)
    , m_legendsGroupName(QString::fromLatin1(DefaultLegendsGroup))
{
    setObjectName(QStringLiteral("Va38001Model"));
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFile)));
    // The values are radio rows: 34 is DIRECT1 and 25 is COM2. The six transceiver rows, 24 to 29,
    // occur in both maps, while the CVR rows 37 and 38 are in neither.
    m_j1InterfaceRows = {{1, 34}, {2, 35}, {3, 25}, {4, 24}, {5, 26}, {6, 27}, {7, 28},
                         {8, 30}, {9, 31}, {10, 32}, {11, 33}, {12, 36}, {13, 29}};
    m_j2InterfaceRows = {{1, 25}, {2, 24}, {3, 26}, {4, 27}, {5, 28}, {6, 29}};
}

Va38001Model::~Va38001Model() = default;

int Va38001Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

int Va38001Model::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Answers the roles for which this model has its own lists, limits or legend numbers, and passes
// the rest to the base class. A row without an entry in the switch falls through to the base in
// the same way.
QVariant Va38001Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();

    switch (role) {
    case LookupValuesRole:
        if (CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow))
            return legendChoices(row);
        switch (row) {
        case IcsTypeRow:
        case PaxAssignmentRow:
        case J1Pin1Row:
        case J1Pin13Row:
        case J1Pin14Row:
        case J1Pin15Row:
        case J2Pin6Row:
        case J2Pin23Row:
        case J2Pin40Row:
        case DirectAudioRoutingRow:
            // The count must match the number of states labelDisplayRole knows for the row,
            // because the list is made by asking it for the values 0 up to count - 1.
            return labels(row, 2);
        case LightingVoltageRow:
        case J3Pin15Row:
            return labels(row, 3);
        case IcsType1LoadsRow:
            return labels(row, 4);
        case IcsType2LoadsRow:
            return labels(row, 8);
        default:
            break;
        }
        break;
    case MinimumValueRole:
        // The two music input levels are the rows limited here, to 0.1 up to 1.0.
        if (row == MusicLeftInputLevelRow || row == MusicRightInputLevelRow)
            return 0.1;
        break;
    case MaximumValueRole:
        if (row == MusicLeftInputLevelRow || row == MusicRightInputLevelRow)
            return 1.0;
        break;
    case LegendListRole:
        if (CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow)) {
            const Va38001Relation *relation = va38001Relation(row);
            return relation ? relation->legendList : 0;
        }
        break;
    default:
        break;
    }
    return CvnModel::data(index, role);
}

// Writes one cell. Returns false without writing for a foreign index, for a role other than edit
// and for an unchanged current value. Legend rows may raise a note first, which does not stop the
// write.
bool Va38001Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    LOG_DEBUG() << "Va38001Model::setData" << index << value << role;
    if (!index.isValid() || index.model() != this || role != Qt::EditRole)
        return false;
    // Other columns skip the comparison and the legend check.
    if (index.column() != CurrentValueColumn)
        return CvnModel::setData(index, value, Qt::EditRole);
    const int row = index.row();
    // This also ends the mutual updates. J1 pin 14 set to 1 sets pin 15 to 1, whose own change
    // tries to set pin 14 to 1 again and stops here.
    if (sameValue(value, data(index, Qt::EditRole)))
        return false;

    if (CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow)) {
        const QString text = value.toString();
        if (text != QLatin1String(va38001NoLegend)) {
            const int buddy = buddyRow(row);
            for (int other = FirstLegendRow; other <= LastLegendRow; ++other) {
                // The buddy is left out because it carries the same legend by design. The search
                // stops at the first match, so one change gives at most one note.
                if (other != row && other != buddy && rowText(other) == text) {
                    // A note only: the same legend on two buttons is allowed.
                    warnUser(tr("Duplicate Labels"), tr("Note: The label %1 has already been assigned.").arg(text));
                    break;
                }
            }
        }
    }
    return CvnModel::setData(index, value, Qt::EditRole);
}

QVariant Va38001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    return _headerData(this, section, orientation, role);
}

QVariant Va38001Model::_headerData(const Va38001Model *model, int section, Qt::Orientation orientation, int role)
{
    // The vertical header shows the key under which the row is kept in a data file, so changing a
    // key text changes both.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && va38001IsRow(section))
        return QString::fromLatin1(va38001RowTable[section].key);
    // The qualified call is needed: a plain headerData would come back here through the override
    // without end.
    return model->CvnModel::headerData(section, orientation, role);
}

Qt::ItemFlags Va38001Model::flags(const QModelIndex &index) const
{
    return _flags(this, index);
}

// Takes the base flags and removes some according to other rows. Because the result depends on
// those rows, a change of one of them must be followed by a notification of the dependent row,
// which onDataChanged sends.
Qt::ItemFlags Va38001Model::_flags(const Va38001Model *model, const QModelIndex &index)
{
    Qt::ItemFlags result = model->CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn)
        return result;
    const int row = index.row();
    auto disableWhen = [&result](bool condition) {
        if (condition)
            result &= ~Qt::ItemIsEnabled;
    };

    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastRxInputLevelRow) || CvnModel::rowInRange(row, FirstTxLevelRow, LastTxLevelRow)
        || row == LeftCvrOutputLevelRow || row == RightCvrOutputLevelRow) {
        // Radio 0 takes away selectable but leaves enabled as it was. assignedRt can give -1,
        // which rowInteger reads as 0, so a row without a radio would be treated alike.
        if (model->rowInteger(model->assignedRt(row)) == 0) {
            result &= ~Qt::ItemIsSelectable;
            return result;
        }
        // DIRECT1 and DIRECT2 lose their level when J1 pins 1 and 13 both carry CVR. One such pin
        // alone is not enough. toEmbedded uses the same condition to store 0 for these levels.
        if (row == 49 || row == 50)
            disableWhen(model->rowInteger(J1Pin1Row) == 1 && model->rowInteger(J1Pin13Row) == 1);
        return result;
    }
    switch (row) {
    case TxTimeoutRow:
        // Time-out and COM5 duplex exclude each other: the one that is on locks the other.
        // onDataChanged also clears the other, so both should not stay on after a change.
        disableWhen(model->rowInteger(Com5DuplexRow) == 1);
        break;
    case Com5DuplexRow:
        disableWhen(model->rowInteger(TxTimeoutRow) == 1);
        break;
    // Rows 70, 71, 73 and 74 follow the Receive Only level of their side through copyCvrPosition,
    // and row 88 is fixed at enabled, so the user cannot edit them.
    case 70:
    case 71:
    case 73:
    case 74:
    case MusicLeftInputLevelRow:
    case MusicRightInputLevelRow:
    case 88:
        disableWhen(true);
        break;
    case IcsType1LoadsRow:
        // The value 0 stands for Type 1 and 1 for Type 2, so just the loads of the chosen type
        // stay open.
        disableWhen(model->rowInteger(IcsTypeRow) != 0);
        break;
    case IcsType2LoadsRow:
        disableWhen(model->rowInteger(IcsTypeRow) != 1);
        break;
    default:
        // The selections of a side are open only while its enable row is on.
        if (CvnModel::rowInRange(row, 89, 93))
            disableWhen(model->rowInteger(LeftSimulcastEnableRow) == 0);
        else if (CvnModel::rowInRange(row, 95, 99))
            disableWhen(model->rowInteger(RightSimulcastEnableRow) == 0);
        break;
    }
    return result;
}

// Transmit levels depend on the unit's serial number: numbers up to LastEarlySerialNumber use the
// table kept under EarlyTxLevelsKey. Without a header, or with a serial number that is not
// decimal, the row's normal table is used. Defaults and stored codes taken from this table
// therefore follow the serial number too.
LookUpTable *Va38001Model::lookupTable(const int &row) const
{
    if (!transmitLevelRows().contains(row))
        return CvnModel::lookupTable(row);
    // The header is asked on each call, so a new serial number takes effect without reading the
    // tables again.
    const ProductDataHeader *header = productDataHeader(ProductDataHeader::CurrentHeader);
    bool number = false;
    const qlonglong serial = header ? header->serialNumber().toLongLong(&number, 10) : 0;
    if (number && serial <= LastEarlySerialNumber)
        return CvnModel::lookupTable(EarlyTxLevelsKey);
    return CvnModel::lookupTable(row);
}

QString Va38001Model::memoryDotAddress(const int &row) const
{
    if (!va38001IsRow(row))
        return QString();
    // The text comes straight from the row table. The caller gets a null string for a number that
    // is no row.
    return QString::fromLatin1(va38001RowTable[row].address);
}

QString Va38001Model::productDescription() const
{
    return QStringLiteral("Eight User - 6 Transceivers - Dual Audio Controller");
}

int Va38001Model::modelVersion() const
{
    return 1;
}

QString Va38001Model::productType() const
{
    return QStringLiteral("Product Type Not Specified");
}

QString Va38001Model::productFamily() const
{
    return QStringLiteral("Product Family Not Specified");
}

QString Va38001Model::productModel() const
{
    return QStringLiteral("VA38-001");
}

QString Va38001Model::renderingPixMapName() const
{
    return productModel();
}

// Loads the level tables and the legend conversion. The first call must pass true for initial,
// because that is where the conversion table is created and the last step uses it in any case.
// Later calls reuse the object and read its data again.
void Va38001Model::readModelData(const bool &initial)
{
    // The three CVR output tables must list their entries in the same order, since copyCvrPosition
    // carries a position from the first table over to the other two.
    const QString path = productDataFileName(QString::fromLatin1(LevelTableFile));
    setProductDataFile(path);
    // Each table keeps its own file: the second revision points some at another one;
    // EarlyTxLevelsKey binds a key that is no row.
    readLevelTables(initial, path, {
        {"RxInputLevels", receiveLevelRows()},
        {"RxAudioDetectLevels", {52, 53}},
        {"RxCompositeOutputLevels", {54, 55}},
        {"TxLevels", transmitLevelRows()},
        {"TxLevels-3018", {EarlyTxLevelsKey}},
        {"RxSideToneLevels", {66, 67}},
        {"Com6SideToneLevels", {68}},
        {"CvrOutputLevels", {69, 72}},
        {"CvrOutputLevels2", {70, 73}},
        {"CvrOutputLevels3", {71, 74}},
        {"MusicOutputLevels", {79, 80}},
        {"MusicAttenuationLevels", {81, 82}},
        {"VoxDelayLevels", {85}},
        {"BacklightingLevels", {78}},
        {"Type1ExternalLoads", {76}},
        {"Type2ExternalLoads", {77}},
        {"Direct3EnabledLevels", {56, 57}},
        {"TxTimeoutLevels", {64}},
        {"LegacyPassengerIcsModeLevels", {104}},
    });
    if (initial)
        m_legendsConvert = new LegendsConvertTableModel(this);
    m_legendsConvert->readData();
}

// Names the rows that make the connector drawing out of date: stored legends, radios, lighting
// voltage, the J1 and J2 pin choices and the direct audio routing. Levels and simulcast selections
// are not among them, nor is J3 pin 15.
bool Va38001Model::rowEffectsConnectors(const int &row) const
{
    return CvnModel::rowInRange(row, FirstLegendRow, LastStoredLegendRow) || CvnModel::rowInRange(row, FirstRtRow, RightCvrRtRow)
           || row == LightingVoltageRow || CvnModel::rowInRange(row, J1Pin1Row, J2Pin40Row) || row == DirectAudioRoutingRow;
}

// Turns received bytes into a row value. Legends are converted and then matched to the list of
// choices, because a long one comes back cut. Other rows pass through the ICS helper, which
// returns the base value unchanged unless the row is one of its three.
QVariant Va38001Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    const QVariant value = CvnModel::fromEmbedded(row, bytes);
    if (CvnModel::rowInRange(row, FirstLegendRow, LastStoredLegendRow)) {
        return choiceOfStoredLegend(row, legendFromEmbedded(bytes, m_legendsConvert));
    }
    return _icsFromEmbedded(this, va38001IcsRows, row, bytes, value);
}

// The counterpart of fromEmbedded. The base result is kept for rows that need nothing special.
QByteArray Va38001Model::toEmbedded(const int &row) const
{
    const QByteArray bytes = CvnModel::toEmbedded(row);
    // Right-hand legends are outside this range and are not converted here; their left-hand
    // buddies stand for them.
    if (CvnModel::rowInRange(row, FirstLegendRow, LastStoredLegendRow))
        return legendToEmbedded(rowText(row), va38001LegendBytes, m_legendsConvert);
    // With both pins used for CVR there is no direct audio input, so its level is written as 0
    // whatever the row holds.
    if ((row == 49 || row == 50) && rowInteger(J1Pin1Row) == 1 && rowInteger(J1Pin13Row) == 1)
        return QByteArray(1, '\0');
    return _icsToEmbedded(this, va38001IcsRows, row, bytes);
}

// Stores the ICS type inverted: value 0, Type 1, is written as 1, and value 1 as 0. For the loads
// of the type not chosen it writes the last code of their table in place of the row's own value,
// and _icsFromEmbedded reads that code back as the first entry. The two methods must be changed
// together.
QByteArray Va38001Model::_icsToEmbedded(const CvnModel *model, const IcsRows &rows, const int &row, const QByteArray &bytes)
{
    if (row == rows.type)
        return QByteArray(1, char(va38001EditInteger(model, row) == 0 ? 1 : 0));
    const int type = va38001EditInteger(model, rows.type);
    if ((row == rows.type1Loads && type == 1) || (row == rows.type2Loads && type == 0)) {
        // Without a level table there is no last code to take, and the bytes of the base class are
        // kept.
        if (model->lookupTable(row))
            return va38001LastEntryCode(model, row);
    }
    return bytes;
}

// Undoes _icsToEmbedded for the type and both load rows and returns value as it came for any other
// row.
QVariant Va38001Model::_icsFromEmbedded(const CvnModel *model, const IcsRows &rows, const int &row, const QByteArray &bytes,
                                        const QVariant &value)
{
    // Missing bytes count as 0, so an empty reading of the type gives 1, which is Type 2.
    const unsigned char first = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
    if (row == rows.type)
        return QString::number(first == 0 ? 1 : 0);
    if (row == rows.type1Loads || row == rows.type2Loads) {
        if (const LookUpTable *table = model->lookupTable(row)) {
            // The last entry is the code of the loads of the type not chosen: it reads as the first.
            int position = table->values().indexOf(char(first));
            // A code that is not in the table is treated like the last one. In a table of five
            // entries, positions 0 to 3 stand for themselves, while position 4 and an unknown code
            // both read as entry 0.
            if (position < 0 || position == table->displayValues().size() - 1)
                position = 0;
            return table->displayValues().value(position);
        }
    }
    return value;
}

// The loads of the type not chosen default to the first entry of their table, which is also what
// they read back as. The chosen type keeps the default passed in.
QVariant Va38001Model::_icsDefault(const CvnModel *model, const IcsRows &rows, const int &row, const QVariant &value)
{
    const int type = va38001EditInteger(model, rows.type);
    if ((row == rows.type1Loads && type == 1) || (row == rows.type2Loads && type == 0)) {
        if (const LookUpTable *table = model->lookupTable(row))
            return table->displayValues().value(0);
    }
    return value;
}

// Gives one flag per button, in the order of the button values. Rows other than the two handled
// here get an empty list.
QVariant Va38001Model::buttonsEnableRole(const int &row) const
{
    QList<bool> enabled;
    if (row == PaxAssignmentRow) {
        const int isolated = rowInteger(J3Pin15Row);
        // The passengers cannot be assigned to the isolated user. Mode 0 isolates the left user,
        // which leaves the second button, RIGHT; mode 1 leaves the first; crew isolation leaves
        // both.
        if (isolated == 0)
            enabled = {false, true};
        else if (isolated == 1)
            enabled = {true, false};
        else
            enabled = {true, true};
    } else if (row == DirectAudioRoutingRow) {
        // With CVR on both pins no direct audio is left to route, and labelDisplayRole then shows
        // N/A for both buttons.
        const bool both = rowInteger(J1Pin1Row) == 1 && rowInteger(J1Pin13Row) == 1;
        enabled = {!both, !both};
    }
    return QVariant::fromValue(enabled);
}

// Finds a default by the kind given in the row table. Level defaults depend on the radio assigned
// at the moment of the call, so they have to be asked for again after a radio has changed.
QVariant Va38001Model::defaultValue(const int &row) const
{
    if (!va38001IsRow(row))
        return CvnModel::defaultValue(row);
    const Va38001RowSpec &spec = va38001RowTable[row];
    switch (spec.defaultKind) {
    case Va38001DefaultText:
        return QString::fromLatin1(spec.defaultText);
    case Va38001DefaultNumber:
        return QString::fromLatin1(spec.defaultText).toInt();
    case Va38001DefaultTable:
        // The base supplies the default of the level table. Then the ICS rule may replace it for
        // the loads of the type not chosen; other rows keep it.
        return _icsDefault(this, va38001IcsRows, row, CvnModel::defaultValue(row));
    case Va38001DefaultRxLevel:
        return _radioLevelEntry(this, row, assignedRt(row), false);
    case Va38001DefaultTxLevel:
        return _radioLevelEntry(this, row, assignedRt(row), true);
    }
    return QVariant();
}

// Picks the entry of the row's table that lies nearest to the radio's level. A position outside
// the table gives an empty text.
QString Va38001Model::_radioLevelEntry(const CvnModel *model, const int &row, const int &rtRow, const bool &transmit)
{
    const LookUpTable *table = model->lookupTable(row);
    // The base version is named on purpose: defaultValue calls this helper, so a plain call would
    // lead back here.
    if (!table)
        return model->CvnModel::defaultValue(row).toString();
    // The level is read from the radio row through a role of its own, so the radio must already be
    // stored there when the default is asked for.
    const double level = model->data(model->index(rtRow, CurrentValueColumn), transmit ? RtTxLevelRole : RtRxLevelRole).toDouble();
    return table->displayValues().value(table->displayValueIndex(level));
}

// Turns a stored number into the words the user sees. It is also the source for the choice lists
// built by labels, so the position of a text and its value are the same number.
QVariant Va38001Model::labelDisplayRole(const int &row, const int &value) const
{
    // The value is the index into texts, and everything outside gets the other text. Rows with a
    // single text are thus two-state: 0 gives the first wording and any other number the second,
    // so J1 pin 1 shows LEFT CVR for 1 and for 5 alike.
    auto pick = [&value](std::initializer_list<const char *> texts, const char *other) -> QVariant {
        if (value >= 0 && value < int(texts.size()))
            return QString::fromLatin1(*(texts.begin() + value));
        return QString::fromLatin1(other);
    };
    switch (row) {
    case IcsTypeRow:
        return pick({"Type 1 (NAT Original: 340 mVrms)", "Type 2 (NAT Super Tie: 1.2 Vrms)"}, va38001UndefinedLabel);
    case IcsType1LoadsRow:
    // Loads are shown as the bare number, which is why their choice lists read 0 to 3 and 0 to 7.
    case IcsType2LoadsRow:
        return QString::number(value);
    case LightingVoltageRow:
        return pick({"+5 Vdc", "+14 Vdc", "+28 Vdc"}, va38001UndefinedLabel);
    case PaxAssignmentRow:
        return pick({"Passengers &&& Rear Hand Mic Assigned to LEFT USER's Controls"},
                    "Passengers &&& Rear Hand Mic Assigned to RIGHT USER's Controls");
    case J1Pin1Row:
        return pick({"DIRECT AUDIO 1"}, "LEFT CVR");
    case J1Pin13Row:
        return pick({"DIRECT AUDIO 2"}, "RIGHT CVR");
    case J1Pin14Row:
        return pick({"MUSIC LEFT HI/LO INPUT"}, "LEFT RX COMP OUT");
    case J1Pin15Row:
        return pick({"MUSIC RIGHT HI/LO INPUT"}, "RIGHT RX COMP OUT");
    case J2Pin6Row:
        return pick({"REAR HAND PTT"}, "PAX 6 TX PTT");
    case J2Pin23Row:
        return pick({"REAR HAND MIC HI"}, "PAX 6 MIC HI");
    case J2Pin40Row:
        return pick({"REAR HAND MIC LO"}, "PAX 6 MIC LO");
    case J3Pin15Row:
        return pick({"LEFT USER ICS ISOLATE MODE", "RIGHT USER ICS ISOLATE MODE"}, "CREW ICS ISOLATE MODE");
    case DirectAudioRoutingRow: {
        // The wording depends on what the two pins carry, where 0 means direct audio. With pin 1
        // at 0, pin 13 at 1 and routing 0, the text speaks of DIRECT 1 to both users. A change of
        // either pin must therefore refresh this row.
        const int a = rowInteger(J1Pin1Row);
        const int b = rowInteger(J1Pin13Row);
        const bool first = value == 0;
        if (a == 0 && b == 0)
            return first ? QStringLiteral("DIRECT 1 and 2 to Both LEFT and RIGHT USER")
                         : QStringLiteral("DIRECT 1 to LEFT USER and DIRECT 2 to RIGHT USER");
        if (a == 1 && b == 1)
            return QStringLiteral("N/A");
        if (a == 0)
            return first ? QStringLiteral("DIRECT 1 to Both LEFT and RIGHT USER")
                         : QStringLiteral("DIRECT 1 to LEFT USER Only");
        if (b == 0)
            return first ? QStringLiteral("DIRECT 2 to Both LEFT and RIGHT USER")
                         : QStringLiteral("DIRECT 2 to RIGHT USER Only");
        // Reached when neither pin is 0 and at least one holds something other than 1.
        return QString::fromLatin1(va38001UndefinedLabel);
    }
    default:
        return QString::fromLatin1(va38001UndefinedLabel);
    }
}

QVariant Va38001Model::nameDisplayRole(const int &row) const
{
    // This check also keeps the index into the row table in range. The label rows before the
    // radios and the expander rows after the routing have no caption.
    if (!CvnModel::rowInRange(row, FirstRtRow, DirectAudioRoutingRow))
        return QVariant();
    const Va38001RowSpec &spec = va38001RowTable[row];
    const QString pattern = QString::fromLatin1(spec.caption);
    switch (spec.captionKind) {
    case Va38001CaptionText:
        return pattern;
    case Va38001CaptionRtLegend:
        // Row 89 has no caption row: its radio is row 24, whose button label is row 1, so it is
        // named after the text of row 1. COM5 Duplex goes straight to radio row 28.
        return pattern.arg(rtButtonLegend(spec.captionRow >= 0 ? spec.captionRow : assignedRt(row)));
    case Va38001CaptionLegendRow:
        // Row 39 reaches the label text by way of its radio, 39 to 24 to 1, whereas the COM6
        // sidetone names label row 6 directly.
        return pattern.arg(rowText(spec.captionRow >= 0 ? spec.captionRow : rtButtonLabelRow(assignedRt(row))));
    case Va38001CaptionNone:
        break;
    }
    return QVariant();
}

// Gives the name and model of the radio behind a level row as a second caption. It covers receive,
// transmit and CVR levels, the last including the two outputs that follow each CVR level.
QVariant Va38001Model::name2DisplayRole(const int &row) const
{
    if (!(CvnModel::rowInRange(row, FirstRxInputLevelRow, LastRxInputLevelRow) || CvnModel::rowInRange(row, FirstTxLevelRow, LastTxLevelRow)
          || CvnModel::rowInRange(row, LeftCvrOutputLevelRow, 74)))
        return QVariant();
    const RtsTableModel *radios = RtsTableModel::instance();
    const QModelIndex radio = radios->locateRtId(unsigned(rowInteger(assignedRt(row))));
    return QStringLiteral("%1 %2:").arg(radios->rtName(radio), radios->rtModel(radio));
}

// Passes a change on to the rows that depend on it. Some rows get a new value, others are only
// announced again because their text or flags are computed from this one. Nested changes come from
// setRowValue and end when a row already has the value.
void Va38001Model::onDataChanged(const int &row, const QVariant &value)
{
    LOG_DEBUG() << "Va38001Model::onDataChanged" << row << value;
    // The buddy is written through the base class, which avoids the duplicate check of this class
    // and so a second note for the same legend.
    const int buddy = buddyRow(row);
    if (buddy >= 0)
        CvnModel::setData(index(buddy, CurrentValueColumn), value, Qt::EditRole);

    // Used for the choice rows. A text that is no number, such as a legend, gives 0.
    const int newValue = value.toInt();
    if (CvnModel::rowInRange(row, 1, 10) || CvnModel::rowInRange(row, 14, 21)) {
        const int rt = assignedRt(row);
        notifyRow(rt, NameColumn);
        // Fixed distances link a radio to its rows. For COM1, row 24, they lead to receive level
        // 39, transmit level 58, left simulcast 89 and right simulcast 95. The last three exist
        // for the transceivers, 24 to 29, alone, hence the check that follows.
        notifyRow(rt + 15, NameColumn);
        if (CvnModel::rowInRange(rt, 24, 29)) {
            notifyRow(rt + 34, NameColumn);
            notifyRow(rt + 65, NameColumn);
            notifyRow(rt + 71, NameColumn);
        }
        // The captions of these rows contain the COM5 or COM6 legend but lie outside the distances
        // above. The simulcast note quotes the COM6 legend in its value, so there the value is
        // announced and not a name.
        if (row == 5)
            notifyRow(Com5DuplexRow, NameColumn);
        if (row == 6) {
            notifyRow(Com6SideToneRow, NameColumn);
            notifyRow(SimulcastLabelRow);
        }
        return;
    }
    // A new radio resets its levels to the entries nearest to that radio's own. A level the user
    // had set is lost. NAV and DIRECT rows have no transmit level and stop after the receive
    // level.
    if (CvnModel::rowInRange(row, FirstRtRow, 36)) {
        notifyRow(row + 15, Name2Column);
        setRowValue(row + 15, defaultValue(row + 15));
        if (row <= 29) {
            notifyRow(row + 34, Name2Column);
            setRowValue(row + 34, defaultValue(row + 34));
        }
        return;
    }

    switch (row) {
    case LeftCvrRtRow:
    case RightCvrRtRow: {
        // The names of both sides are announced, but a new default is set just for the side that
        // changed. The other two outputs of that side follow when the level row reports its own
        // change.
        notifyRows(LeftCvrOutputLevelRow, 74, Name2Column);
        const int level = row == LeftCvrRtRow ? LeftCvrOutputLevelRow : RightCvrOutputLevelRow;
        setRowValue(level, defaultValue(level));
        break;
    }
    case TxTimeoutRow:
        // Turning one on clears the other; turning it off leaves the other at its value. The
        // notification is sent in both cases because the flags of the other row have changed.
        if (rowInteger(TxTimeoutRow) == 1)
            setRowValue(Com5DuplexRow, 0);
        notifyRow(Com5DuplexRow);
        break;
    case Com5DuplexRow:
        if (rowInteger(Com5DuplexRow) == 1)
            setRowValue(TxTimeoutRow, 0);
        notifyRow(TxTimeoutRow);
        break;
    case LeftCvrOutputLevelRow:
    case RightCvrOutputLevelRow:
        copyCvrPosition(row, value);
        break;
    case IcsTypeRow:
        // The loads of the type not chosen go back to 0. Both load rows are announced, since one
        // has just been closed and the other opened.
        if (newValue == 1)
            setRowValue(IcsType1LoadsRow, 0);
        else
            setRowValue(IcsType2LoadsRow, 0);
        notifyRow(IcsType1LoadsRow);
        notifyRow(IcsType2LoadsRow);
        break;
    case LeftSimulcastEnableRow:
    case RightSimulcastEnableRow: {
        const int first = row == LeftSimulcastEnableRow ? 89 : 95;
        // Switching the enable off clears the five selections of that side, rows 89 to 93 or 95 to
        // 99. Switching it on selects nothing by itself but opens the rows.
        if (newValue == 0) {
            for (int simulcast = first; simulcast <= first + 4; ++simulcast)
                setRowValue(simulcast, 0);
        }
        notifyRows(first, first + 4);
        break;
    }
    case J1Pin1Row:
    case J1Pin13Row:
        // The routing texts and the flags of both DIRECT levels are computed from these two pins.
        notifyRow(DirectAudioRoutingRow);
        notifyRows(49, 50);
        break;
    case J1Pin14Row:
    case J1Pin15Row: {
        // Pins 14 and 15 change together, as the two music inputs or the two composite outputs.
        // Pin 14 alone has an address, so pin 15 must follow it to show the stored state.
        const int other = row == J1Pin14Row ? J1Pin15Row : J1Pin14Row;
        setRowValue(other, newValue);
        notifyRow(other);
        break;
    }
    case J2Pin6Row:
    case J2Pin23Row:
    case J2Pin40Row:
        // The three J2 pins form one connection, push-to-talk with the two microphone lines, and
        // share one setting. Pin 6 is the one with an address.
        for (int other : {J2Pin6Row, J2Pin23Row, J2Pin40Row}) {
            if (other != row) {
                setRowValue(other, newValue);
                notifyRow(other);
            }
        }
        break;
    case J3Pin15Row:
        // Keeps the passengers away from the isolated user. If the left user is isolated, mode 0,
        // while the assignment is LEFT, value 0, it moves to RIGHT. Crew isolation leaves the
        // assignment alone. buttonsEnableRole closes the same button that is avoided here.
        if (newValue == 0 && rowInteger(PaxAssignmentRow) == 0)
            setRowValue(PaxAssignmentRow, 1);
        else if (newValue == 1 && rowInteger(PaxAssignmentRow) == 1)
            setRowValue(PaxAssignmentRow, 0);
        notifyRow(PaxAssignmentRow);
        break;
    default:
        break;
    }
}

// Carries the chosen position of the Receive Only level over to the Pilot Mic Only and Music Only
// rows right after it. The third choice in row 69 selects the third in rows 70 and 71. The numbers
// themselves are not converted, so the tables must correspond entry by entry.
void Va38001Model::copyCvrPosition(const int &row, const QVariant &value)
{
    const int position = data(index(row, CurrentValueColumn), LookupValuesRole).toStringList().indexOf(value.toString());
    // A level in no list (an older file's) leaves the other two outputs as they are.
    if (position < 0)
        return;
    for (int other : {row + 1, row + 2}) {
        const QStringList choices = data(index(other, CurrentValueColumn), LookupValuesRole).toStringList();
        // A shorter table leaves its row unchanged.
        if (position < choices.size())
            setRowValue(other, choices.at(position));
    }
}

bool Va38001Model::rowHasWidget(const int &row) const
{
    // Excludes the expander rows, whose values are computed from other rows and not set by the
    // user.
    return row >= 0 && row < FirstExpanderRow;
}

QVariant Va38001Model::undoNameDisplayRole(const int &row) const
{
    return nameString(row);
}

// Formats the stored value for display without changing it. The checks run from top to bottom and
// the first match decides; a row that matches none shows its plain value.
QVariant Va38001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (CvnModel::rowInRange(row, FirstRtRow, RightCvrRtRow))
        return radioText(value.toInt());
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastRxInputLevelRow) || row == 54 || row == 55
        || row == MusicLeftInputLevelRow || row == MusicRightInputLevelRow)
        return QString::asprintf("%04.2f Vrms", double(value.toFloat()));
    if (CvnModel::rowInRange(row, FirstTxLevelRow, LastTxLevelRow) || CvnModel::rowInRange(row, LeftCvrOutputLevelRow, 74))
        return QString::asprintf("%05.3f Vrms", double(value.toFloat()));
    if (row == 52 || row == 53 || CvnModel::rowInRange(row, 66, 68) || CvnModel::rowInRange(row, 79, 82))
        return QStringLiteral("%1 dB").arg(value.toString());
    if (row == VoxDelayRow)
        return QString::asprintf("%4.2f s", double(value.toFloat()));
    if (CvnModel::rowInRange(row, IcsTypeRow, LightingVoltageRow) || row == PaxAssignmentRow
        || CvnModel::rowInRange(row, J1Pin1Row, DirectAudioRoutingRow))
        return labelDisplayRole(row, value.toInt());
    // The legend is put in when the text is asked for, so the note names the COM6 button as it is
    // labelled at that moment.
    if (row == SimulcastLabelRow)
        return QStringLiteral("<b>Note:</b> If Simulcast is enabled for a user, the VA38 Transmit Selector must be in "
                              "the <b>%1</b> position to start a Simulcast.")
            .arg(rtButtonLegend(29));
    if (row == 56 || row == 57 || row == TxTimeoutRow || row == Com5DuplexRow || CvnModel::rowInRange(row, 86, 100)
        || row == 103 || row == 104)
        return value.toInt() == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    return value;
}

// Computes the expander rows 114 to 122 from the settings they depend on and ignores what is
// stored in them. Rows 114, 115 and 117 to 120 come as ON and OFF pairs that always hold opposite
// values.
QVariant Va38001Model::valueEditRole(const int &row, const QVariant &value) const
{
    if (CvnModel::rowInRange(row, FirstRtRow, RightCvrRtRow))
        return value.toInt();
    switch (row) {
    case 114:
        return rowInteger(DirectAudioRoutingRow) == 1 ? 1 : 0;
    case 115:
    case 116:
        // Routing 0 sets both the OFF pin of the emergency crossover and the pin of the normal
        // crossover.
        return rowInteger(DirectAudioRoutingRow) != 0 ? 0 : 1;
    case 117:
        return rowInteger(J1Pin1Row) == 1 ? 1 : 0;
    case 118:
        return rowInteger(J1Pin1Row) == 1 ? 0 : 1;
    case 119:
        return rowInteger(J1Pin13Row) == 1 ? 1 : 0;
    case 120:
        return rowInteger(J1Pin13Row) == 1 ? 0 : 1;
    // Rows 121 and 122 split the isolate mode into two pins: mode 0 gives 1 and 0, mode 1 gives 0
    // and 1, mode 2 gives 1 and 1. Va38001::deriveReadRows turns the received pins back into the
    // mode, so the two must stay in step.
    case 121: {
        const int isolate = rowInteger(J3Pin15Row);
        return isolate == 0 || isolate == 2 ? 1 : 0;
    }
    case 122: {
        const int isolate = rowInteger(J3Pin15Row);
        return isolate == 1 || isolate == 2 ? 1 : 0;
    }
    default:
        return value;
    }
}

bool Va38001Model::acceptsValue(const int &row, const QString &text) const
{
    // The expander rows follow other rows: a file's text for them is never used.
    if (CvnModel::rowInRange(row, FirstExpanderRow, LastExpanderRow))
        return true;
    return CvnModel::acceptsValue(row, text);
}

void Va38001Model::fromJsonObject(const QJsonObject &)
{
}

QJsonObject Va38001Model::toJsonObject() const
{
    return QJsonObject();
}

// Finds the radio row a row belongs to, first among the relations and then in the ranges. Row 60
// gives 24 + (60 - 58) = 26. Radio rows give themselves. The result is -1 for a row without a
// radio, which rowText and rowInteger accept.
int Va38001Model::assignedRt(const int &row) const
{
    if (const Va38001Relation *relation = va38001Relation(row))
        return relation->rt;
    for (const Va38001RtRange &range : va38001RtRanges) {
        if (CvnModel::rowInRange(row, range.first, range.last))
            return range.same ? range.rt : range.rt + (row - range.first);
    }
    return -1;
}

int Va38001Model::buddyRow(const int &row) const
{
    const Va38001Relation *relation = va38001Relation(row);
    // -1 stands both for a row without a relation and for a legend that exists once.
    return relation ? relation->buddy : -1;
}

QList<int> Va38001Model::transceiverRows() const
{
    return rowRange(24, 29);
}

QList<int> Va38001Model::transmitLevelRows() const
{
    return rowRange(FirstTxLevelRow, LastTxLevelRow);
}

QList<int> Va38001Model::receiverRows() const
{
    // The radios without a transmit level: the four NAV and the three DIRECT inputs.
    return rowRange(30, 36);
}

QList<int> Va38001Model::receiveLevelRows() const
{
    return rowRange(FirstRxInputLevelRow, LastRxInputLevelRow);
}

QList<int> Va38001Model::cvrRows() const
{
    return {LeftCvrRtRow, RightCvrRtRow};
}

int Va38001Model::rtButtonLabelRow(const int &row) const
{
    // Rows 24 to 33 map to the left-hand labels 1 to 10. DIRECT and CVR rows have no label of
    // their own and give -1.
    return CvnModel::rowInRange(row, FirstRtRow, 33) ? row - 23 : -1;
}

// DIRECT and CVR have fixed names; the others use the text the user chose for the button. A row
// that is no radio row ends in an empty text, because the label row is then -1.
QString Va38001Model::rtButtonLegend(const int &row) const
{
    switch (row) {
    case 34:
        return QStringLiteral("DIRECT1");
    case 35:
        return QStringLiteral("DIRECT2");
    case 36:
        return QStringLiteral("DIRECT3");
    case LeftCvrRtRow:
        return QStringLiteral("LEFT CVR");
    case RightCvrRtRow:
        return QStringLiteral("RIGHT CVR");
    default:
        return rowText(rtButtonLabelRow(row));
    }
}

QString Va38001Model::legendsGroupName() const
{
    return m_legendsGroupName;
}

LegendsConvertTableModel *Va38001Model::legendsConvertTable() const
{
    return m_legendsConvert;
}

const QMap<int, int> &Va38001Model::j1InterfaceRows() const
{
    return m_j1InterfaceRows;
}

const QMap<int, int> &Va38001Model::j2InterfaceRows() const
{
    return m_j2InterfaceRows;
}

QMap<int, int> &Va38001Model::j1InterfaceRows()
{
    return m_j1InterfaceRows;
}

QMap<int, int> &Va38001Model::j2InterfaceRows()
{
    return m_j2InterfaceRows;
}

QString Va38001Model::rowText(const int &row) const
{
    // Callers may pass the -1 that the lookups return for nothing found, so an invalid row gives
    // an empty text here.
    if (row < 0 || row >= rowCount())
        return QString();
    return data(index(row, CurrentValueColumn), Qt::EditRole).toString();
}

int Va38001Model::rowInteger(const int &row) const
{
    // An invalid row counts as 0, the same as a row that holds 0.
    if (row < 0 || row >= rowCount())
        return 0;
    return data(index(row, CurrentValueColumn), Qt::EditRole).toInt();
}

// Goes through the full setData, with its comparison and follow-up changes. It returns false when
// the row already held the value.
bool Va38001Model::setRowValue(const int &row, const QVariant &value)
{
    return setData(index(row, CurrentValueColumn), value, Qt::EditRole);
}

// Announces a cell without changing it. The empty role list tells Qt that all roles may have
// changed, so views ask for text and choices afresh.
void Va38001Model::notifyRow(const int &row, const int &column)
{
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {});
}

void Va38001Model::notifyRows(const int &first, const int &last, const int &column)
{
    emit dataChanged(index(first, column), index(last, column), {});
}

QString Va38001Model::radioText(const int &radioId) const
{
    const RtsTableModel *radios = RtsTableModel::instance();
    const QModelIndex radio = radios->locateRtId(unsigned(radioId));
    return QStringLiteral("%1 %2").arg(radios->rtName(radio), radios->rtModel(radio));
}

// Builds the choices of a row from its display texts for 0 to count - 1. The routing texts follow
// the pins, so that list must not be kept after a pin has changed.
QStringList Va38001Model::labels(const int &row, const int &count) const
{
    QStringList texts;
    for (int value = 0; value < count; ++value)
        texts.append(labelDisplayRole(row, value).toString());
    return texts;
}

// Reads the legend choices of a row from the product data settings. Without settings, or without
// an entry for the list, the four dashes are the single choice.
QStringList Va38001Model::legendChoices(const int &row) const
{
    QSettings *settings = productDataSettings();
    const QStringList none{QString::fromLatin1(va38001NoLegend)};
    if (!settings)
        return none;
    // The key is the group name followed by the list number: the COM labels use list 1 and the NAV
    // labels list 2 of the same group.
    const QString key = QStringLiteral("%1/%2").arg(m_legendsGroupName).arg(data(index(row, 0), LegendListRole).toInt());
    return settings->value(key, none).toStringList();
}

QString Va38001Model::choiceOfStoredLegend(const int &row, const QString &legend) const
{
    // A choice longer than the legend's four bytes ("RX/IC") is stored cut: its stored
    // characters read as that choice.
    const QStringList choices = legendChoices(row);
    // Only a legend that fills all four places can have been cut. One that is itself a choice,
    // such as COM1, is kept as it is.
    if (legend.size() == va38001LegendBytes && !choices.contains(legend)) {
        for (const QString &choice : choices) {
            // RX/I is the beginning of RX/IC and becomes that choice. If several longer choices
            // begin alike, the first in the list is taken.
            if (choice.size() > va38001LegendBytes && choice.startsWith(legend))
                return choice;
        }
    }
    return legend;
}

QString Va38001Model::valueOfFileText(const int &row, const QString &text) const
{
    // Files saved from a read before the read knew the longer choices hold the cut legend.
    if (CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow))
        return choiceOfStoredLegend(row, text);
    return CvnModel::valueOfFileText(row, text);
}

QStringList Va38001Model::valueChoices(const int &row) const
{
    if (CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow))
        return legendChoices(row);
    return CvnModel::valueChoices(row);
}

int Va38001Model::legendLength(const int &row) const
{
    // The number of characters a legend can store, with 0 for a row that is no legend. The
    // right-hand labels get the same length as the left-hand ones they mirror.
    return CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow) ? va38001LegendBytes : 0;
}
