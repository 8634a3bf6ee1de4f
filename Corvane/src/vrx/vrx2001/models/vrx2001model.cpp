/*
 * Holds the settings of a two-user audio controller as 235 numbered rows. A table gives each row
 * its key, product address and default, and fixed offsets between row ranges tie a radio to its
 * legends, switches, knobs and levels. Edits enter through setData, and onDataChanged carries
 * their effects to dependent rows, partly by calling setData again. fromEmbedded and toEmbedded
 * replace the base conversion for legends and for the ICS loads not in use. readModelData has to
 * load the level tables before level defaults can be worked out. Row numbers appear as literals in
 * many methods, so moving a row means changing them all.
 */
#include "vrx2001model.h"

#include "cvnwav.h"
#include "legendsconverttablemodel.h"
#include "logger.h"
#include "lookuptable.h"

#include <QSettings>

namespace {

// The kind tells defaultValue how to work out a row's default. The two level kinds follow the
// radio found through assignedRtRow, so their default changes when another radio is chosen.
enum Vrx2001DefaultKind {
    DefaultNone,    // the model base's answer: the level table's default, or "No Value"
    DefaultText,    // the text as given
    DefaultNumber,  // the text read as an integer
    DefaultRxLevel, // the table entry nearest to the receive level of the radio in the RT row
    DefaultTxLevel  // the same for its transmit level
};

// An entry's position in the table is its row number and nothing inside the entry repeats it, so
// the order of the lines is the mapping. The strings are literals and stay valid for the whole
// run.
struct Vrx2001RowSpec
{
    const char *key;     // data-file key and vertical header
    const char *address; // version 1 place; empty for a row not stored in the product
    // Also decides whether defaultText is read at all: the level kinds and DefaultNone ignore it,
    // which is why their text is empty.
    Vrx2001DefaultKind defaultKind;
    const char *defaultText;
};

// Has to match the number of table lines. One line too many does not compile, but one too few
// does, and leaves the last rows with null pointers for key and address.
constexpr int vrx2001RowCount = 235;

// One line per row.
const Vrx2001RowSpec vrx2001RowTable[vrx2001RowCount] = {
    /*   0 */ {"Comments", "", DefaultText, ""},
    /*   1 */ {"USER1 COM1 Label", "E:1.AA.00.04", DefaultText, "COM1"},
    /*   2 */ {"USER1 COM2 Label", "E:1.AA.04.04", DefaultText, "COM2"},
    /*   3 */ {"USER1 COM3 Label", "E:1.AA.08.04", DefaultText, "COM3"},
    /*   4 */ {"USER1 COM4 Label", "E:1.AA.0C.04", DefaultText, "COM4"},
    /*   5 */ {"USER1 COM5 Label", "E:1.AA.10.04", DefaultText, "COM5"},
    /*   6 */ {"USER1 COM6 Label", "E:1.AA.14.04", DefaultText, "COM6"},
    /*   7 */ {"USER1 COM7 Label", "E:1.AA.18.04", DefaultText, "COM7"},
    /*   8 */ {"USER1 COM8 Label", "E:1.AA.1C.04", DefaultText, "COM8"},
    /*   9 */ {"USER1 COM9 Label", "E:1.AA.20.04", DefaultText, "COM9"},
    /*  10 */ {"USER1 COM10 Label", "E:1.AA.24.04", DefaultText, "CM10"},
    /*  11 */ {"USER1 NAV1 Label", "E:1.AA.28.04", DefaultText, "NAV1"},
    /*  12 */ {"USER1 NAV2 Label", "E:1.AA.2C.04", DefaultText, "NAV2"},
    /*  13 */ {"USER1 NAV3 Label", "E:1.AA.30.04", DefaultText, "NAV3"},
    /*  14 */ {"USER1 NAV4 Label", "E:1.AA.34.04", DefaultText, "NAV4"},
    /*  15 */ {"USER1 EMER Label", "E:1.AA.38.04", DefaultText, "EMER"},
    /*  16 */ {"USER1 NORM Label", "E:1.AA.3C.04", DefaultText, "NORM"},
    /*  17 */ {"USER1 XMIT Label", "E:1.AE.00.04", DefaultText, "XMIT"},
    /*  18 */ {"USER1 ICS Label", "E:1.AE.04.04", DefaultText, "ICS"},
    /*  19 */ {"USER1 TX ANNUNCIATOR Label", "E:1.AE.08.04", DefaultText, "TX"},
    /*  20 */ {"USER2 COM1 Label", "", DefaultText, "COM1"},
    /*  21 */ {"USER2 COM2 Label", "", DefaultText, "COM2"},
    /*  22 */ {"USER2 COM3 Label", "", DefaultText, "COM3"},
    /*  23 */ {"USER2 COM4 Label", "", DefaultText, "COM4"},
    /*  24 */ {"USER2 COM5 Label", "", DefaultText, "COM5"},
    /*  25 */ {"USER2 COM6 Label", "", DefaultText, "COM6"},
    /*  26 */ {"USER2 COM7 Label", "", DefaultText, "COM7"},
    /*  27 */ {"USER2 COM8 Label", "", DefaultText, "COM8"},
    /*  28 */ {"USER2 COM9 Label", "", DefaultText, "COM9"},
    /*  29 */ {"USER2 COM10 Label", "", DefaultText, "CM10"},
    /*  30 */ {"USER2 NAV1 Label", "", DefaultText, "NAV1"},
    /*  31 */ {"USER2 NAV2 Label", "", DefaultText, "NAV2"},
    /*  32 */ {"USER2 NAV3 Label", "", DefaultText, "NAV3"},
    /*  33 */ {"USER2 NAV4 Label", "", DefaultText, "NAV4"},
    /*  34 */ {"USER2 EMER Label", "", DefaultText, "EMER"},
    /*  35 */ {"USER2 NORM Label", "", DefaultText, "NORM"},
    /*  36 */ {"USER2 XMIT Label", "", DefaultText, "XMIT"},
    /*  37 */ {"USER2 ICS Label", "", DefaultText, "ICS"},
    /*  38 */ {"USER2 TX ANNUNCIATOR Label", "", DefaultText, "TX"},
    /*  39 */ {"USER1 COM1 ToggleSwitch", "", DefaultNone, ""},
    /*  40 */ {"USER1 COM2 ToggleSwitch", "", DefaultNone, ""},
    /*  41 */ {"USER1 COM3 ToggleSwitch", "", DefaultNone, ""},
    /*  42 */ {"USER1 COM4 ToggleSwitch", "", DefaultNone, ""},
    /*  43 */ {"USER1 COM5 ToggleSwitch", "", DefaultNone, ""},
    /*  44 */ {"USER1 COM6 ToggleSwitch", "", DefaultNone, ""},
    /*  45 */ {"USER1 COM7 ToggleSwitch", "", DefaultNone, ""},
    /*  46 */ {"USER1 COM8 ToggleSwitch", "", DefaultNone, ""},
    /*  47 */ {"USER1 COM9 ToggleSwitch", "", DefaultNone, ""},
    /*  48 */ {"USER1 COM10 ToggleSwitch", "", DefaultNone, ""},
    /*  49 */ {"USER1 NAV1 ToggleSwitch", "", DefaultNone, ""},
    /*  50 */ {"USER1 NAV2 ToggleSwitch", "", DefaultNone, ""},
    /*  51 */ {"USER1 NAV3 ToggleSwitch", "", DefaultNone, ""},
    /*  52 */ {"USER1 NAV4 ToggleSwitch", "", DefaultNone, ""},
    /*  53 */ {"USER1 EMER ToggleSwitch", "", DefaultNumber, "1"},
    /*  54 */ {"USER1 XMIT ToggleSwitch", "", DefaultNumber, "2"},
    /*  55 */ {"USER2 COM1 ToggleSwitch", "", DefaultNone, ""},
    /*  56 */ {"USER2 COM2 ToggleSwitch", "", DefaultNone, ""},
    /*  57 */ {"USER2 COM3 ToggleSwitch", "", DefaultNone, ""},
    /*  58 */ {"USER2 COM4 ToggleSwitch", "", DefaultNone, ""},
    /*  59 */ {"USER2 COM5 ToggleSwitch", "", DefaultNone, ""},
    /*  60 */ {"USER2 COM6 ToggleSwitch", "", DefaultNone, ""},
    /*  61 */ {"USER2 COM7 ToggleSwitch", "", DefaultNone, ""},
    /*  62 */ {"USER2 COM8 ToggleSwitch", "", DefaultNone, ""},
    /*  63 */ {"USER2 COM9 ToggleSwitch", "", DefaultNone, ""},
    /*  64 */ {"USER2 COM10 ToggleSwitch", "", DefaultNone, ""},
    /*  65 */ {"USER2 NAV1 ToggleSwitch", "", DefaultNone, ""},
    /*  66 */ {"USER2 NAV2 ToggleSwitch", "", DefaultNone, ""},
    /*  67 */ {"USER2 NAV3 ToggleSwitch", "", DefaultNone, ""},
    /*  68 */ {"USER2 NAV4 ToggleSwitch", "", DefaultNone, ""},
    /*  69 */ {"USER2 EMER ToggleSwitch", "", DefaultNumber, "1"},
    /*  70 */ {"USER2 XMIT ToggleSwitch", "", DefaultNumber, "2"},
    /*  71 */ {"USER1 COM1 RxVolumeKnob", "", DefaultNone, ""},
    /*  72 */ {"USER1 COM2 RxVolumeKnob", "", DefaultNone, ""},
    /*  73 */ {"USER1 COM3 RxVolumeKnob", "", DefaultNone, ""},
    /*  74 */ {"USER1 COM4 RxVolumeKnob", "", DefaultNone, ""},
    /*  75 */ {"USER1 COM5 RxVolumeKnob", "", DefaultNone, ""},
    /*  76 */ {"USER1 COM6 RxVolumeKnob", "", DefaultNone, ""},
    /*  77 */ {"USER1 COM7 RxVolumeKnob", "", DefaultNone, ""},
    /*  78 */ {"USER1 COM8 RxVolumeKnob", "", DefaultNone, ""},
    /*  79 */ {"USER1 COM9 RxVolumeKnob", "", DefaultNone, ""},
    /*  80 */ {"USER1 COM10 RxVolumeKnob", "", DefaultNone, ""},
    /*  81 */ {"USER1 NAV1 RxVolumeKnob", "", DefaultNone, ""},
    /*  82 */ {"USER1 NAV2 RxVolumeKnob", "", DefaultNone, ""},
    /*  83 */ {"USER1 NAV3 RxVolumeKnob", "", DefaultNone, ""},
    /*  84 */ {"USER1 NAV4 RxVolumeKnob", "", DefaultNone, ""},
    /*  85 */ {"USER1 ICS RxVolumeKnob", "", DefaultNone, ""},
    /*  86 */ {"USER1 MASTER RxVolumeKnob", "", DefaultNone, ""},
    /*  87 */ {"USER1 VOX RxVolumeKnob", "", DefaultNone, ""},
    /*  88 */ {"USER1 TxRotaryKnob", "", DefaultNone, ""},
    /*  89 */ {"USER2 COM1 RxVolumeKnob", "", DefaultNone, ""},
    /*  90 */ {"USER2 COM2 RxVolumeKnob", "", DefaultNone, ""},
    /*  91 */ {"USER2 COM3 RxVolumeKnob", "", DefaultNone, ""},
    /*  92 */ {"USER2 COM4 RxVolumeKnob", "", DefaultNone, ""},
    /*  93 */ {"USER2 COM5 RxVolumeKnob", "", DefaultNone, ""},
    /*  94 */ {"USER2 COM6 RxVolumeKnob", "", DefaultNone, ""},
    /*  95 */ {"USER2 COM7 RxVolumeKnob", "", DefaultNone, ""},
    /*  96 */ {"USER2 COM8 RxVolumeKnob", "", DefaultNone, ""},
    /*  97 */ {"USER2 COM9 RxVolumeKnob", "", DefaultNone, ""},
    /*  98 */ {"USER2 COM10 RxVolumeKnob", "", DefaultNone, ""},
    /*  99 */ {"USER2 NAV1 RxVolumeKnob", "", DefaultNone, ""},
    /* 100 */ {"USER2 NAV2 RxVolumeKnob", "", DefaultNone, ""},
    /* 101 */ {"USER2 NAV3 RxVolumeKnob", "", DefaultNone, ""},
    /* 102 */ {"USER2 NAV4 RxVolumeKnob", "", DefaultNone, ""},
    /* 103 */ {"USER2 ICS RxVolumeKnob", "", DefaultNone, ""},
    /* 104 */ {"USER2 MASTER RxVolumeKnob", "", DefaultNone, ""},
    /* 105 */ {"USER2 VOX RxVolumeKnob", "", DefaultNone, ""},
    /* 106 */ {"USER2 TxRotaryKnob", "", DefaultNone, ""},
    /* 107 */ {"LockButtonLegends", "", DefaultNumber, "0"},
    /* 108 */ {"COM1", "B:1.AC.00", DefaultNumber, "1"},
    /* 109 */ {"COM2", "B:1.AC.01", DefaultNumber, "1"},
    /* 110 */ {"COM3", "B:1.AC.02", DefaultNumber, "1"},
    /* 111 */ {"COM4", "B:1.AC.03", DefaultNumber, "1"},
    /* 112 */ {"COM5", "B:1.AC.04", DefaultNumber, "1"},
    /* 113 */ {"COM6", "B:1.AC.05", DefaultNumber, "1"},
    /* 114 */ {"COM7", "B:1.AC.06", DefaultNumber, "1"},
    /* 115 */ {"COM8", "B:1.AC.07", DefaultNumber, "1"},
    /* 116 */ {"COM9", "B:1.AC.08", DefaultNumber, "1"},
    /* 117 */ {"COM10", "B:1.AC.09", DefaultNumber, "1"},
    /* 118 */ {"NAV1", "B:1.AC.0A", DefaultNumber, "2"},
    /* 119 */ {"NAV2", "B:1.AC.0B", DefaultNumber, "2"},
    /* 120 */ {"NAV3", "B:1.AC.0C", DefaultNumber, "2"},
    /* 121 */ {"NAV4", "B:1.AC.0D", DefaultNumber, "2"},
    /* 122 */ {"DIRECT1", "B:1.AC.0E", DefaultNumber, "2"},
    /* 123 */ {"DIRECT2", "B:1.AC.0F", DefaultNumber, "2"},
    /* 124 */ {"DIRECT3", "B:1.AC.10", DefaultNumber, "2"},
    /* 125 */ {"DIRECT4", "B:1.AC.11", DefaultNumber, "2"},
    /* 126 */ {"USER1 CVR", "B:1.AC.12", DefaultNumber, "4"},
    /* 127 */ {"USER2 CVR", "B:1.AC.13", DefaultNumber, "4"},
    /* 128 */ {"COM1 Rx I/P Lvl", "D:0.A2.00", DefaultRxLevel, ""},
    /* 129 */ {"COM2 Rx I/P Lvl", "D:0.A2.01", DefaultRxLevel, ""},
    /* 130 */ {"COM3 Rx I/P Lvl", "D:0.A2.02", DefaultRxLevel, ""},
    /* 131 */ {"COM4 Rx I/P Lvl", "D:0.A2.03", DefaultRxLevel, ""},
    /* 132 */ {"COM5 Rx I/P Lvl", "D:0.A4.00", DefaultRxLevel, ""},
    /* 133 */ {"COM6 Rx I/P Lvl", "D:0.A4.01", DefaultRxLevel, ""},
    /* 134 */ {"COM7 Rx I/P Lvl", "D:0.A4.02", DefaultRxLevel, ""},
    /* 135 */ {"COM8 Rx I/P Lvl", "D:0.A4.03", DefaultRxLevel, ""},
    /* 136 */ {"COM9 Rx I/P Lvl", "D:0.A6.00", DefaultRxLevel, ""},
    /* 137 */ {"COM10 Rx I/P Lvl", "D:0.A6.01", DefaultRxLevel, ""},
    /* 138 */ {"NAV1 Rx I/P Lvl", "D:0.A6.02", DefaultRxLevel, ""},
    /* 139 */ {"NAV2 Rx I/P Lvl", "D:0.A6.03", DefaultRxLevel, ""},
    /* 140 */ {"NAV3 Rx I/P Lvl", "D:0.A8.00", DefaultRxLevel, ""},
    /* 141 */ {"NAV4 Rx I/P Lvl", "D:0.A8.01", DefaultRxLevel, ""},
    /* 142 */ {"DIRECT1 Rx I/P Lvl", "D:0.AE.00", DefaultRxLevel, ""},
    /* 143 */ {"DIRECT2 Rx I/P Lvl", "D:0.AE.01", DefaultRxLevel, ""},
    /* 144 */ {"DIRECT3 Rx I/P Lvl", "D:0.AE.02", DefaultRxLevel, ""},
    /* 145 */ {"DIRECT4 Rx I/P Lvl", "D:0.AE.03", DefaultRxLevel, ""},
    /* 146 */ {"COM1 Tx Lvl", "D:1.A2.00", DefaultTxLevel, ""},
    /* 147 */ {"COM2 Tx Lvl", "D:1.A2.01", DefaultTxLevel, ""},
    /* 148 */ {"COM3 Tx Lvl", "D:1.A4.00", DefaultTxLevel, ""},
    /* 149 */ {"COM4 Tx Lvl", "D:1.A4.01", DefaultTxLevel, ""},
    /* 150 */ {"COM5 Tx Lvl", "D:1.A4.02", DefaultTxLevel, ""},
    /* 151 */ {"COM6 Tx Lvl", "D:1.A4.03", DefaultTxLevel, ""},
    /* 152 */ {"COM7 Tx Lvl", "D:1.A6.00", DefaultNone, ""},
    /* 153 */ {"COM8 Tx Lvl", "D:1.A6.01", DefaultNone, ""},
    /* 154 */ {"COM9 Tx Lvl", "D:1.A6.02", DefaultNone, ""},
    /* 155 */ {"COM10 Tx Lvl", "D:1.A6.03", DefaultNone, ""},
    /* 156 */ {"Rx Audio Detector Lvl", "D:0.AA.01", DefaultNone, ""},
    /* 157 */ {"USER1 Rx Composite O/P Lvl", "D:0.AA.02", DefaultNone, ""},
    /* 158 */ {"USER2 Rx Composite O/P Lvl", "D:0.AC.02", DefaultNone, ""},
    /* 159 */ {"USER1 DIR Rx Volume", "D:0.A8.02", DefaultNone, ""},
    /* 160 */ {"USER2 DIR Rx Volume", "D:0.A8.03", DefaultNone, ""},
    /* 161 */ {"COM7 Duplex", "I:1.AA.01.LE", DefaultNumber, "0"},
    /* 162 */ {"COM8 Duplex", "I:1.AA.02.LE", DefaultNumber, "0"},
    /* 163 */ {"COM9 Duplex", "I:1.AA.03.LE", DefaultNumber, "0"},
    /* 164 */ {"COM10 Duplex", "I:1.AA.04.LE", DefaultNumber, "0"},
    /* 165 */ {"USER1 Rx Sidetone Lvl", "D:0.AA.00", DefaultNone, ""},
    /* 166 */ {"USER2 Rx Sidetone Lvl", "D:0.AC.00", DefaultNone, ""},
    /* 167 */ {"USER1 Artificial Sidetone Lvl", "D:1.A2.02", DefaultNone, ""},
    /* 168 */ {"USER2 Artificial Sidetone Lvl", "D:1.A2.03", DefaultNone, ""},
    /* 169 */ {"COM7 Artifical Sidetone Enabled", "I:0.A0.05", DefaultNone, ""},
    /* 170 */ {"COM8 Artifical Sidetone Enabled", "I:0.A0.06", DefaultNone, ""},
    /* 171 */ {"COM9 Artifical Sidetone Enabled", "I:0.A0.07.LE", DefaultNone, ""},
    /* 172 */ {"COM10 Artifical Sidetone Enabled", "I:0.A0.08.LE", DefaultNone, ""},
    /* 173 */ {"User Assignment", "I:1.AA.06.LE", DefaultNumber, "1"},
    /* 174 */ {"User Headset Impedance", "I:0.A0.01.LE", DefaultNumber, "1"},
    /* 175 */ {"PAX Direct Audio Enable (Not Used)", "", DefaultNumber, "1"},
    /* 176 */ {"MUTE Rx", "I:0.A0.02", DefaultNumber, "0"},
    /* 177 */ {"MUTE ICS", "I:1.AA.05.HE", DefaultNumber, "0"},
    /* 178 */ {"MUTE Music", "", DefaultNumber, "1"},
    /* 179 */ {"USER1 CVR O/P Lvl", "D:0.AA.03", DefaultTxLevel, ""},
    /* 180 */ {"USER1 CVR 2 x O/P Lvl", "", DefaultNone, ""},
    /* 181 */ {"USER1 CVR 1/2 O/P Lvl", "", DefaultNone, ""},
    /* 182 */ {"USER2 CVR O/P Lvl", "D:0.AC.03", DefaultTxLevel, ""},
    /* 183 */ {"USER2 CVR 2 x O/P Lvl", "", DefaultNone, ""},
    /* 184 */ {"USER2 CVR 1/2 O/P Lvl", "", DefaultNone, ""},
    /* 185 */ {"USER1 MUSIC O/P Lvl", "D:1.A8.02", DefaultNone, ""},
    /* 186 */ {"USER1 MUSIC Attenuation Lvl", "D:1.A8.00", DefaultNone, ""},
    /* 187 */ {"USER2 MUSIC O/P Lvl", "D:1.A8.03", DefaultNone, ""},
    /* 188 */ {"USER2 MUSIC Attenuation Lvl", "D:1.A8.01", DefaultNone, ""},
    /* 189 */ {"MUSIC Left I/P Lvl", "", DefaultText, "0.400"},
    /* 190 */ {"MUSIC Right I/P Lvl", "", DefaultText, "0.400"},
    /* 191 */ {"ICS Type", "I:1.AA.00.LE", DefaultNumber, "1"},
    /* 192 */ {"ICS Type1 Loads", "D:1.A0.03", DefaultNone, ""},
    /* 193 */ {"ICS Type2 Loads", "D:1.A0.01", DefaultNone, ""},
    /* 194 */ {"VOX Delay Time", "D:1.A0.00", DefaultNone, ""},
    /* 195 */ {"USER1 Control Head", "B:0.A2.04", DefaultNumber, "0"},
    /* 196 */ {"USER2 Control Head", "B:0.A2.05", DefaultNumber, "0"},
    /* 197 */ {"J3Pin5", "", DefaultNumber, "0"},
    /* 198 */ {"J3Pin18", "", DefaultNumber, "0"},
    /* 199 */ {"J3Pin23", "", DefaultNumber, "0"},
    /* 200 */ {"DEV13 I/O_7", "I:1.AA.07.LE", DefaultNone, ""},
    /* 201 */ {"DEV13 I/O_8", "I:1.AA.08.LE", DefaultNone, ""},
    /* 202 */ {"DEV14 I/O_2", "I:1.AC.02", DefaultNone, ""},
    /* 203 */ {"DEV14 I/O_3", "I:1.AC.03", DefaultNone, ""},
    /* 204 */ {"DEV15 I/O_0", "I:1.AE.00", DefaultNone, ""},
    /* 205 */ {"DEV15 I/O_1", "I:1.AE.01", DefaultNone, ""},
    /* 206 */ {"DEV15 I/O_2", "I:1.AE.02", DefaultNone, ""},
    /* 207 */ {"DEV15 I/O_3", "I:1.AE.03", DefaultNone, ""},
    /* 208 */ {"DEV15 I/O_4", "I:1.AE.04", DefaultNone, ""},
    /* 209 */ {"DEV15 I/O_5", "I:1.AE.05", DefaultNone, ""},
    /* 210 */ {"DEV15 I/O_6", "I:1.AE.06", DefaultNone, ""},
    /* 211 */ {"DEV15 I/O_7", "I:1.AE.07", DefaultNone, ""},
    /* 212 */ {"DEV15 I/O_8", "I:1.AE.08", DefaultNone, ""},
    /* 213 */ {"Message1Trigger1", "", DefaultNumber, "0"},
    /* 214 */ {"Message1Trigger2", "", DefaultNumber, "0"},
    /* 215 */ {"Message2Trigger1", "", DefaultNumber, "0"},
    /* 216 */ {"Message2Trigger2", "", DefaultNumber, "0"},
    /* 217 */ {"Message3Trigger1", "", DefaultNumber, "0"},
    /* 218 */ {"Message3Trigger2", "", DefaultNumber, "0"},
    /* 219 */ {"Message1PlayBack", "", DefaultNumber, "0"},
    /* 220 */ {"Message2PlayBack", "", DefaultNumber, "0"},
    /* 221 */ {"Message3PlayBack", "", DefaultNumber, "0"},
    /* 222 */ {"MessageTriggerPriority", "", DefaultNumber, "0"},
    /* 223 */ {"User1Message1Level", "", DefaultNone, ""},
    /* 224 */ {"User1Message2Level", "", DefaultNone, ""},
    /* 225 */ {"User1Message3Level", "", DefaultNone, ""},
    /* 226 */ {"User2Message1Level", "", DefaultNone, ""},
    /* 227 */ {"User2Message2Level", "", DefaultNone, ""},
    /* 228 */ {"User2Message3Level", "", DefaultNone, ""},
    /* 229 */ {"MessageFile1", "", DefaultText, ""},
    /* 230 */ {"MessageFile2", "", DefaultText, ""},
    /* 231 */ {"MessageFile3", "", DefaultText, ""},
    /* 232 */ {"MessageAudioData1", "", DefaultText, ""},
    /* 233 */ {"MessageAudioData2", "", DefaultText, ""},
    /* 234 */ {"MessageAudioData3", "", DefaultText, ""},
};

// The choice for a button without a legend. setData leaves it out of the duplicate check, and
// legendChoices offers it alone when there are no settings to read.
constexpr const char *vrx2001NoLegend = "----";
constexpr const char *vrx2001UndefinedLabel = "Undefined Label";
constexpr const char *vrx2001LegendsGroup = "Legends";
// A legend takes four bytes of the faceplate memory.
constexpr int vrx2001LegendBytes = 4;

// Must be asked before vrx2001RowTable is indexed, as the array itself has no bounds check. Rows 0
// to 234 pass; -1, the row of an invalid index, does not.
bool vrx2001IsRow(int row)
{
    return row >= 0 && row < vrx2001RowCount;
}

} // namespace

Vrx2001Model::Vrx2001Model(QObject *parent)
    : CvnModel(parent)
{
    setObjectName(QStringLiteral("Vrx2001Model"));
    // The level tables and the legend choices both come from this data file: readModelData reads
    // the first, legendChoices the second.
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFile)));
    m_legendsGroup = QString::fromLatin1(vrx2001LegendsGroup);
}

// The waves, the settings, the tables and the legend table are children of the model.
Vrx2001Model::~Vrx2001Model() = default;

int Vrx2001Model::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return vrx2001RowCount;
}

int Vrx2001Model::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return ColumnCount;
}

// Answers the few roles that depend on this product's row layout. Every case that finds no answer
// breaks out of the switch and ends in the base class, so a new row works with the base behaviour
// until a case is added for it.
QVariant Vrx2001Model::data(const QModelIndex &index, int role) const
{
    // Indexes that are invalid or belong to another model, such as a proxy, go straight to the
    // base, since their row numbers would not fit the ranges tested below.
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0)
        return CvnModel::data(index, role);
    const int row = index.row();

    switch (role) {
    case Qt::ToolTipRole:
        if (row == LockButtonLegendsRow)
            return tr("Check to prevent the Button Labels on the Faceplate from being changed.");
        break;
    case LookupValuesRole:
        // The legend rows are taken out before the switch because their choices come from the
        // settings file. legendChoices calls data again, but with LegendKindRole, so the two do
        // not call each other in a circle.
        if (buttonLegendRows(BothUsers).contains(row))
            return legendChoices(row);
        switch (row) {
        case 173:
        case 174:
        case IcsTypeRow:
        case J3Pin5Row:
        case J3Pin23Row:
        case 213: case 214: case 215: case 216: case 217: case 218:
        case 219: case 220: case 221:
            // The count is the number of values the row can take, starting at 0, so these rows
            // offer the labels of 0 and 1. A new value needs a higher count here or it cannot be
            // picked.
            return labels(row, 2);
        case IcsType1LoadsRow:
            return labels(row, 4);
        case IcsType2LoadsRow:
            return labels(row, 8);
        case J3Pin18Row:
            return labels(row, 3);
        case User1ControlHeadRow:
        case User2ControlHeadRow:
            // The position in this list is the number that valueEditRole and onDataChanged compare
            // with.
            return controlHeadTypes();
        case MusicLeftInputLevelRow:
        case MusicRightInputLevelRow:
            return QStringList{QStringLiteral("1.00 Vrms")};
        default:
            break;
        }
        break;
    case MinimumValueDisplayRole:
    case MaximumValueDisplayRole:
        // The two music input rows are not among the level tables loaded in readModelData, so
        // their range is given here as fixed text.
        if (row == MusicLeftInputLevelRow || row == MusicRightInputLevelRow)
            return role == MinimumValueDisplayRole ? QStringLiteral("0.10 Vrms") : QStringLiteral("1.00 Vrms");
        break;
    // The kind is the key under which legendChoices finds the list of allowed legends. Both users'
    // rows share a kind: COM buttons are 1, NAV buttons 2, EMER 3, NORM 4, XMIT and the TX
    // annunciator 5, ICS 6. For example, rows 3 and 22, COM3 of either user, both give 1.
    case LegendKindRole:
        if (CvnModel::rowInRange(row, 1, 10) || CvnModel::rowInRange(row, 20, 29))
            return 1;
        if (CvnModel::rowInRange(row, 11, 14) || CvnModel::rowInRange(row, 30, 33))
            return 2;
        if (row == 15 || row == 34)
            return 3;
        if (row == 16 || row == 35)
            return 4;
        if (row == 17 || row == 19 || row == 36 || row == 38)
            return 5;
        if (row == 18 || row == 37)
            return 6;
        break;
    default:
        break;
    }
    return CvnModel::data(index, role);
}

// Filters an edit before the base stores it. A return of false means that nothing was stored,
// either because the index or role does not fit or because the value is already there.
bool Vrx2001Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    LOG_DEBUG() << "Vrx2001Model::setData" << index << value << role;
    if (!index.isValid() || index.model() != this || role != Qt::EditRole)
        return false;
    // Only the current value column gets the checks below; edits in the other columns are left to
    // the base.
    if (index.column() != CurrentValueColumn)
        return CvnModel::setData(index, value, role);
    const int row = index.row();
    // Besides saving work, this ends the chains that start in onDataChanged: its setRow calls come
    // back here and stop once the dependent row already holds the value.
    if (sameValue(value, rowData(row)))
        return false;

    const QList<int> legendRows = buttonLegendRows(BothUsers);
    if (legendRows.contains(row)) {
        const QString text = value.toString();
        if (text != QLatin1String(vrx2001NoLegend)) {
            // The other user's row for the same button carries the same legend by design, so it
            // must not count as a duplicate. With COM1 on row 1, giving row 3 the text COM1 skips
            // its buddy, row 22, and finds row 1.
            const int buddy = buddyRow(row);
            for (const int other : legendRows) {
                if (other != row && other != buddy && rowData(other).toString() == text) {
                    // A note only: the same legend on two buttons is allowed.
                    warnUser(tr("Duplicate Labels"), tr("Note: The label %1 has already been assigned.").arg(text));
                    // One note per edit is enough. Without the break the same text would be
                    // reported again for the buddy of the row just found.
                    break;
                }
            }
        }
    }
    return CvnModel::setData(index, value, role);
}

QVariant Vrx2001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The row check keeps sections outside the table away from the array; the base answers for
    // them.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && vrx2001IsRow(section))
        return QString::fromLatin1(vrx2001RowTable[section].key);
    return CvnModel::headerData(section, orientation, role);
}

// Starts from the base flags and only takes some away, depending on what other rows hold at the
// moment. A row whose flags depend on another therefore needs a refresh when that other row
// changes.
Qt::ItemFlags Vrx2001Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn)
        return result;
    const int row = index.row();
    // Covers the receive and transmit levels and the two CVR outputs. For example, row 130 (COM3
    // receive level) looks at row 110, and while that is 0 the level cannot be selected. All these
    // rows have an assigned RT row, so -1 does not occur here.
    if (CvnModel::rowInRange(row, 128, 155) || row == User1CvrOutputLevelRow || row == User2CvrOutputLevelRow) {
        // No radio set: the level is shown but cannot be picked.
        if (rowInteger(assignedRtRow(row)) == 0)
            result &= ~Qt::ItemIsSelectable;
    } else if (row == 178 || row == 180 || row == 181 || row == 183 || row == 184 || row == MusicLeftInputLevelRow
               || row == MusicRightInputLevelRow) {
        // These rows are not set by hand: valueEditRole fixes row 178 at 1, and the CVR companion
        // outputs 180, 181, 183 and 184 follow the main output in onDataChanged.
        result &= ~Qt::ItemIsEnabled;
    } else if ((row == IcsType1LoadsRow && rowInteger(IcsTypeRow) != 0)
               || (row == IcsType2LoadsRow && rowInteger(IcsTypeRow) != 1)) {
        // Only the loads row of the selected ICS type stays enabled: type 0 uses the Type1 row and
        // type 1 the Type2 row.
        result &= ~Qt::ItemIsEnabled;
    }
    return result;
}

// Creates one wave per message, in message order, so that an index in m_messageWavs is the message
// number. It has to run once: a second call would append another set behind the first.
void Vrx2001Model::afterCreated()
{
    CvnModel::afterCreated();
    for (int i = 0; i < messageCount(); ++i)
        m_messageWavs.append(new CvnWav(this));
}

// An empty text stands both for a row outside the table and for a row that is not stored in the
// product.
QString Vrx2001Model::memoryDotAddress(const int &row) const
{
    if (!vrx2001IsRow(row))
        return QString();
    return QString::fromLatin1(vrx2001RowTable[row].address);
}

QString Vrx2001Model::productDescription() const
{
    return QStringLiteral("Dual Remote Audio Controller");
}

int Vrx2001Model::modelVersion() const
{
    return 1;
}

QString Vrx2001Model::productType() const
{
    return QStringLiteral("Product Type Not Specified");
}

QString Vrx2001Model::productFamily() const
{
    return QStringLiteral("Product Family Not Specified");
}

QString Vrx2001Model::productModel() const
{
    return QStringLiteral("VRX2-001");
}

QString Vrx2001Model::renderingPixMapName() const
{
    return productModel();
}

// Ties each level table of the data file to the rows that use it. Rows in one list share a table,
// so the receive levels of the transceivers and NAV radios offer the same entries while the direct
// inputs have their own. The names must match those in the data file.
void Vrx2001Model::readModelData(const bool &initial)
{
    readLevelTables(initial, productDataFile(), {
        {"RxInputLevels", radioRxLevelRows(Transceiver | NavReceiver)},
        {"DirectRxInputLevels", radioRxLevelRows(DirectReceiver)},
        {"DirectRxVolumeLevels", {159, 160}},
        {"TxLevels", radioTxLevelRows(Transceiver)},
        {"RxAudioDetectLevels", {156}},
        {"RxCompositeOutputLevels", {157, 158}},
        {"RxSideToneLevels", {165, 166}},
        {"ArtificialSideToneLevels", {167, 168}},
        {"CvrOutputLevels", {User1CvrOutputLevelRow, User2CvrOutputLevelRow}},
        {"CvrOutputLevels2", {180, 183}},
        {"CvrOutputLevels3", {181, 184}},
        {"MusicOutputLevels", {185, 187}},
        {"MusicAttenuationLevels", {186, 188}},
        {"VoxDelayLevels", {VoxDelayRow}},
        {"MessageLevels", userMessageLevelRows(User1) + userMessageLevelRows(User2)},
        {"Type1ExternalLoads", {IcsType1LoadsRow}},
        {"Type2ExternalLoads", {IcsType2LoadsRow}},
    });
    // The legend converter is created on the first read and just reloaded afterwards. Passing
    // initial as true again would put a second converter beside the first, as both would be
    // children of the model.
    if (initial)
        m_legendsConvert = new LegendsConvertTableModel(this);
    if (m_legendsConvert)
        m_legendsConvert->readData();
}

// Lets the base decode first and then replaces the result for two groups of rows. The ICS type has
// to be in the model before the loads rows are decoded, because it decides whether their bytes
// mean a real load.
QVariant Vrx2001Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    QVariant value = CvnModel::fromEmbedded(row, bytes);
    // The loads row of the ICS type not in use was written as its last entry.
    if (lookupTable(row)
        && ((row == IcsType1LoadsRow && rowInteger(IcsTypeRow) == 1)
            || (row == IcsType2LoadsRow && rowInteger(IcsTypeRow) == 0)))
        value = QStringLiteral("0");
    // Only the first user's legends have an address in the table. The second user's rows get their
    // text as buddies.
    if (buttonLegendRows(User1).contains(row))
        value = legendFromEmbedded(bytes, m_legendsConvert);
    return value;
}

// The counterpart of fromEmbedded. The loads row of the ICS type not in use is sent as the last
// code of its table whatever the row holds, and comes back as "0".
QByteArray Vrx2001Model::toEmbedded(const int &row) const
{
    QByteArray bytes = CvnModel::toEmbedded(row);
    if ((row == IcsType1LoadsRow && rowInteger(IcsTypeRow) == 1)
        || (row == IcsType2LoadsRow && rowInteger(IcsTypeRow) == 0)) {
        const LookUpTable *table = lookupTable(row);
        // The last position is taken from the display list and the code from the list beside it.
        // With four display entries it is 3, so the fourth code is sent, or a zero byte if the
        // code list is shorter.
        const int last = table ? table->displayValues().size() - 1 : -1;
        // An empty table has no last entry: the base gave no bytes and logged it, and the
        // device keeps its bytes.
        if (last >= 0)
            bytes = QByteArray(1, last < table->values().size() ? table->values().at(last) : '\0');
    } else if (buttonLegendRows(User1).contains(row)) {
        // The legend addresses in the table lie four apart, so the text has to be converted to
        // exactly the length that one legend may take.
        bytes = legendToEmbedded(rowData(row).toString(), vrx2001LegendBytes, m_legendsConvert);
    }
    return bytes;
}

QVariant Vrx2001Model::buttonsEnableRole(const int &row) const
{
    return CvnModel::buttonsEnableRole(row);
}

// Works from the table first; a row of kind DefaultNone leaves the switch and falls through to the
// ICS rule and then to the base. Rows outside the table go to the base at once.
QVariant Vrx2001Model::defaultValue(const int &row) const
{
    if (!vrx2001IsRow(row))
        return CvnModel::defaultValue(row);
    const Vrx2001RowSpec &spec = vrx2001RowTable[row];
    switch (spec.defaultKind) {
    case DefaultText:
        return QString::fromLatin1(spec.defaultText);
    case DefaultNumber:
        // Makes the default a real integer, not a text. Row 118 (NAV1), for example, has "2" in
        // the table and returns the number 2.
        return QString::fromLatin1(spec.defaultText).toInt();
    case DefaultRxLevel:
    case DefaultTxLevel:
        return radioLevelEntry(row);
    case DefaultNone:
        break;
    }
    // The loads of the ICS type not in use are sent as a fixed code and read back as "0", where
    // a change of type puts them too: a new file starts them there.
    if (lookupTable(row) && !lookupTable(row)->displayValues().isEmpty()
        && ((row == IcsType1LoadsRow && rowInteger(IcsTypeRow) == 1)
            || (row == IcsType2LoadsRow && rowInteger(IcsTypeRow) == 0)))
        return QStringLiteral("0");
    return CvnModel::defaultValue(row);
}

// Turns the level of the assigned radio into an entry of the row's own table, so that the default
// is a value that can also be picked. Without a loaded table there is nothing to match, and the
// base default is used.
QVariant Vrx2001Model::radioLevelEntry(const int &row) const
{
    const LookUpTable *table = lookupTable(row);
    if (!table || table->displayValues().isEmpty())
        return CvnModel::defaultValue(row);
    // Rows 128 to 145 are the receive levels. The other rows that come here, the transmit levels
    // from 146 on and the CVR outputs 179 and 182, take the radio's transmit level.
    const int role = row <= 145 ? RtRxLevelRole : RtTxLevelRole;
    const double level = CvnModel::data(index(assignedRtRow(row), CurrentValueColumn), role).toDouble();
    // An index outside the list gives an empty text here and not a failed access.
    return table->displayValues().value(table->displayValueIndex(level));
}

// Passes a change on to the rows that depend on it. It expects the new value to be in the model
// already, since the defaults and derived values asked for below read it from there.
void Vrx2001Model::onDataChanged(const int &row, const QVariant &value)
{
    LOG_DEBUG() << "Vrx2001Model::onDataChanged" << row << value;
    const int buddy = buddyRow(row);
    // Copies a legend to the other user's row. The base setter is called by name so that the
    // duplicate check of setData does not run, and warn, a second time for the same edit.
    if (buddy != -1)
        CvnModel::setData(index(buddy, CurrentValueColumn), value, Qt::EditRole);

    if (buttonLegendRows(BothUsers).contains(row)) {
        const int rt = assignedRtRow(row);
        // The names of the radio rows depend on the button legend, so they have to be drawn again.
        // For row 1 that is 108, its receive level 128 and its transmit level 146. EMER, NORM,
        // XMIT, ICS and TX legends have no radio and give -1.
        if (rt != -1) {
            refresh(rt, rt, NameColumn);
            refresh(rt + 20, rt + 20, NameColumn);
            // Only transceivers have a transmit level row. For NAV1, 118 + 38 would be row 156,
            // which is the audio detector level.
            if (radioRows(Transceiver).contains(rt))
                refresh(rt + 38, rt + 38, NameColumn);
        }
        return;
    }

    // The offsets lead from the radio to its levels: 20 to the receive level for all 18 rows, 38
    // to the transmit level for the first ten. A change of COM3 in row 110 resets rows 130 and
    // 148.
    if (CvnModel::rowInRange(row, 108, 125)) {
        // A new radio takes its own levels.
        refresh(row + 20, row + 20, Name2Column);
        // Replaces a level set by hand as well: choosing another radio always puts the row back to
        // its default.
        setRow(row + 20, editValue(row + 20, DefaultValueColumn));
        if (CvnModel::rowInRange(row, 108, 117)) {
            refresh(row + 38, row + 38, Name2Column);
            setRow(row + 38, editValue(row + 38, DefaultValueColumn));
        }
        return;
    }
    switch (row) {
    case User1CvrRtRow:
    case User2CvrRtRow: {
        // The main output level follows the new CVR, while the name refresh covers it and the two
        // companion rows after it.
        const int level = row == User1CvrRtRow ? User1CvrOutputLevelRow : User2CvrOutputLevelRow;
        refresh(level, level + 2, Name2Column);
        setRow(level, editValue(level, DefaultValueColumn));
        break;
    }
    case User1CvrOutputLevelRow:
    case User2CvrOutputLevelRow: {
        // The two companion outputs keep the same position in their own lists.
        const QStringList levels = data(index(row, CurrentValueColumn), LookupValuesRole).toStringList();
        // A text that is not in the list, such as a missing value, gives -1 and leaves the
        // companions as they are.
        const int position = levels.indexOf(value.toString());
        if (position < 0)
            break;
        for (const int companion : {row + 1, row + 2}) {
            // The lists may differ in length. If the main level is entry 5 and a companion has
            // only five entries, numbered 0 to 4, that companion keeps its value.
            const QStringList list = data(index(companion, CurrentValueColumn), LookupValuesRole).toStringList();
            if (position < list.size())
                setRow(companion, list.at(position));
        }
        break;
    }
    case IcsTypeRow:
        // Clears the loads row of the type that is no longer in use, matching the "0" that
        // fromEmbedded and defaultValue give it.
        if (value.toInt() == 1)
            setRow(IcsType1LoadsRow, 0);
        else
            setRow(IcsType2LoadsRow, 0);
        // Both rows are refreshed even if neither value changed, because flags enables one and
        // disables the other according to the type.
        refresh(IcsType1LoadsRow, IcsType1LoadsRow, CurrentValueColumn);
        refresh(IcsType2LoadsRow, IcsType2LoadsRow, CurrentValueColumn);
        break;
    case User1ControlHeadRow:
    case User2ControlHeadRow: {
        const int pin = row == User1ControlHeadRow ? J3Pin5Row : J3Pin23Row;
        // Type 1, "EFIS Style", sets the user's J3 pin to 1 and every other type sets it to 0. An
        // earlier choice for the pin is overwritten.
        setRow(pin, value.toInt() == 1 ? 1 : 0);
        refresh(pin, pin, CurrentValueColumn);
        // Rows 204 to 212 store nothing of their own for this: valueEditRole works them out from
        // the head types and pins, so views have to be told to read them again.
        refresh(204, 212, CurrentValueColumn);
        break;
    }
    case MessageTriggerPriorityRow:
        refresh(213, 218, Name2Column);
        break;
    default:
        break;
    }
}

// Leaves out the I/O rows 200 to 212, which are worked out from other rows, and the message file
// and audio data rows 229 to 234.
bool Vrx2001Model::rowHasWidget(const int &row) const
{
    return !CvnModel::rowInRange(row, 200, 212) && !CvnModel::rowInRange(row, 229, 234);
}

// Gives the value a row really counts with, given the one stored. Several rows ignore the stored
// value altogether and are computed from other rows on every read, so writing to them has no
// visible effect.
QVariant Vrx2001Model::valueEditRole(const int &row, const QVariant &value) const
{
    // Switches, knobs and radio rows count as numbers. A text that is not a number, such as "No
    // Value", becomes 0, which for a radio row means no radio.
    if (CvnModel::rowInRange(row, 39, 52) || CvnModel::rowInRange(row, 55, 68) || CvnModel::rowInRange(row, 71, 106)
        || CvnModel::rowInRange(row, 108, 127))
        return value.toInt();
    switch (row) {
    case 178:
        return 1;
    // Rows 200 and 201 together encode the three settings of J3 pin 18: 0 gives 1 and 0, 1 gives 0
    // and 1, and 2 gives 1 and 1.
    case 200:
        return rowInteger(J3Pin18Row) == 1 ? 0 : 1;
    case 201:
        return rowInteger(J3Pin18Row) != 0 ? 1 : 0;
    case 202:
    case 203:
        // Both lines follow the headset impedance in row 174 and always change together.
        return rowInteger(174) == 1 ? 1 : 0;
    case 204:
        // Rows 204 and 205 are opposites: with J3 pin 5 at 0 they read 0 and 1, with any other
        // value 1 and 0. Rows 208 and 209 do the same for pin 23.
        return rowInteger(J3Pin5Row) != 0 ? 1 : 0;
    case 205:
        return rowInteger(J3Pin5Row) != 0 ? 0 : 1;
    case 206:
    case 212:
        // The 2 is the position of "VCH3" in controlHeadTypes. That head turns rows 206 and 212 to
        // 0 and row 207 to 1; rows 210 and 211 follow the second user's head in the same way.
        return rowInteger(User1ControlHeadRow) == 2 ? 0 : 1;
    case 207:
        return rowInteger(User1ControlHeadRow) == 2 ? 1 : 0;
    case 208:
        return rowInteger(J3Pin23Row) != 0 ? 1 : 0;
    case 209:
        return rowInteger(J3Pin23Row) != 0 ? 0 : 1;
    case 210:
        return rowInteger(User2ControlHeadRow) == 2 ? 0 : 1;
    case 211:
        return rowInteger(User2ControlHeadRow) == 2 ? 1 : 0;
    default:
        break;
    }
    // Row 232 belongs to message 0. The number is negative for the rows before it, so the test for
    // an audio data row has to come before the list is accessed.
    const int message = row - 232;
    if (audioDataRows().contains(row) && message < m_messageWavs.size()
        && !rowData(row - 3).toString().isEmpty())
        return m_messageWavs.at(message)->rawData();
    return value;
}

// Compares with the base default and not with this class's defaultValue, which can return "0" for
// a loads row.
bool Vrx2001Model::acceptsValue(const int &row, const QString &text) const
{
    // The pin rows without a default of their own are saved as "No Value" in a new file: that
    // file must open again without a warning.
    if (vrx2001IsRow(row) && vrx2001RowTable[row].defaultKind == DefaultNone
        && text == CvnModel::defaultValue(row).toString())
        return true;
    return CvnModel::acceptsValue(row, text);
}

void Vrx2001Model::fromJsonObject(const QJsonObject &object)
{
    Q_UNUSED(object)
}

QJsonObject Vrx2001Model::toJsonObject() const
{
    return QJsonObject();
}

// Maps any row that belongs to a radio to the row that holds the radio. Each range is shifted by a
// fixed offset, so its order must match the radio rows: rows 1, 20, 39, 55, 71, 89, 128 and 146
// all lead to 108, COM1. A radio row returns itself and a row without a radio gives -1.
int Vrx2001Model::assignedRtRow(const int &row) const
{
    if (CvnModel::rowInRange(row, 1, 14))
        return row + 107;
    if (CvnModel::rowInRange(row, 20, 33))
        return row + 88;
    if (CvnModel::rowInRange(row, 39, 52))
        return row + 69;
    if (CvnModel::rowInRange(row, 55, 68))
        return row + 53;
    if (CvnModel::rowInRange(row, 71, 84))
        return row + 37;
    if (CvnModel::rowInRange(row, 89, 102))
        return row + 19;
    if (CvnModel::rowInRange(row, 108, 127))
        return row;
    if (CvnModel::rowInRange(row, 128, 145))
        return row - 20;
    if (CvnModel::rowInRange(row, 146, 155))
        return row - 38;
    // The three output rows of a user share one CVR, so they map to a single row and not by an
    // offset.
    if (CvnModel::rowInRange(row, 179, 181))
        return User1CvrRtRow;
    if (CvnModel::rowInRange(row, 182, 184))
        return User2CvrRtRow;
    return -1;
}

// Pairs the 19 legends of the two users in both directions: 1 gives 20 and 20 gives 1, up to 19
// and 38. Other rows have no buddy and give -1.
int Vrx2001Model::buddyRow(const int &row) const
{
    if (CvnModel::rowInRange(row, 1, 19))
        return row + 19;
    if (CvnModel::rowInRange(row, 20, 38))
        return row - 19;
    return -1;
}

namespace {

// Blocks of rows appended once each, in this order, when any of their flags is set.
QList<int> vrx2001RadioBlocks(const Vrx2001Model::RadioTypes &types, const QList<int> &transceivers,
                              const QList<int> &navs, const QList<int> &directs, const QList<int> &cvrs)
{
    QList<int> rows;
    if (types & Vrx2001Model::Transceiver)
        rows += transceivers;
    // Receiver asks for NAV and direct radios together. Setting NavReceiver as well does not add
    // the NAV rows twice.
    if (types & (Vrx2001Model::NavReceiver | Vrx2001Model::Receiver))
        rows += navs;
    if (types & (Vrx2001Model::DirectReceiver | Vrx2001Model::Receiver))
        rows += directs;
    if (types & Vrx2001Model::Cvr)
        rows += cvrs;
    return rows;
}

} // namespace

// With Transceiver and Cvr set, for example, the result is 108 to 117 followed by 126 and 127.
QList<int> Vrx2001Model::radioRows(const RadioTypes &types) const
{
    return vrx2001RadioBlocks(types, rowRange(108, 117), rowRange(118, 121), rowRange(122, 125), rowRange(126, 127));
}

// Has the same block order as radioRows, each row 20 higher. The CVR block is empty, so the Cvr
// flag adds nothing.
QList<int> Vrx2001Model::radioRxLevelRows(const RadioTypes &types) const
{
    return vrx2001RadioBlocks(types, rowRange(128, 137), rowRange(138, 141), rowRange(142, 145), {});
}

// NAV and direct radios only receive, so their flags contribute no rows.
QList<int> Vrx2001Model::radioTxLevelRows(const RadioTypes &types) const
{
    return vrx2001RadioBlocks(types, rowRange(146, 155), {}, {}, rowRange(179, 182));
}

int Vrx2001Model::messageCount() const
{
    return 3;
}

QList<int> Vrx2001Model::audioFileRows() const
{
    return rowRange(229, 231);
}

QList<int> Vrx2001Model::audioDataRows() const
{
    return rowRange(232, 234);
}

// Does not join the users: whoever needs both lists asks twice and adds them, as readModelData
// does.
QList<int> Vrx2001Model::userMessageLevelRows(const Users &user) const
{
    return user == User1 ? rowRange(223, 225) : rowRange(226, 228);
}

QList<CvnWav *> Vrx2001Model::messageWavs() const
{
    return m_messageWavs;
}

namespace {

// Picks one user's rows or joins both. The getter passes itself in, so BothUsers leads to two more
// calls of it, for User1 and User2, which return a plain range and end the recursion. Any value
// other than BothUsers and User2 gives the first user's rows.
QList<int> vrx2001UserRows(const Vrx2001Model *model, QList<int> (Vrx2001Model::*rows)(const Vrx2001Model::Users &) const,
                           const Vrx2001Model::Users &user, const QList<int> &first, const QList<int> &second)
{
    if (user == Vrx2001Model::BothUsers)
        return (model->*rows)(Vrx2001Model::User1) + (model->*rows)(Vrx2001Model::User2);
    return user == Vrx2001Model::User2 ? second : first;
}

} // namespace

// BothUsers gives rows 1 to 38 in order, which is the list that data, setData and onDataChanged
// test against.
QList<int> Vrx2001Model::buttonLegendRows(const Users &user) const
{
    return vrx2001UserRows(this, &Vrx2001Model::buttonLegendRows, user, rowRange(1, 19), rowRange(20, 38));
}

// The reverse of assignedRtRow for the first user's legends: 108 gives 1 and 121 gives 14. Direct
// inputs and CVRs have no button and give -1.
int Vrx2001Model::rtButtonLabelRow(const int &row) const
{
    return CvnModel::rowInRange(row, 108, 121) ? row - 107 : -1;
}

// The ten COM switches; the four NAV switches that follow them in the table are returned by
// rxEnableSwitchRows.
QList<int> Vrx2001Model::txEnableSwitchRows(const Users &user) const
{
    return vrx2001UserRows(this, &Vrx2001Model::txEnableSwitchRows, user, rowRange(39, 48), rowRange(55, 64));
}

QList<int> Vrx2001Model::txVolumeKnobRows(const Users &user) const
{
    return vrx2001UserRows(this, &Vrx2001Model::txVolumeKnobRows, user, rowRange(71, 80), rowRange(89, 98));
}

QList<int> Vrx2001Model::rxEnableSwitchRows(const Users &user) const
{
    return vrx2001UserRows(this, &Vrx2001Model::rxEnableSwitchRows, user, rowRange(49, 52), rowRange(65, 68));
}

// Starts right after the ten rows of txVolumeKnobRows, so the two getters together cover a user's
// 14 radio knobs.
QList<int> Vrx2001Model::rxVolumeKnobRows(const Users &user) const
{
    return vrx2001UserRows(this, &Vrx2001Model::rxVolumeKnobRows, user, rowRange(81, 84), rowRange(99, 102));
}

// Returns a single row, so BothUsers has no meaning of its own here: every value but User1 gives
// the second user's row. The getters below, up to the rotary knob, follow the same rule.
int Vrx2001Model::emerNormSwitchRow(const Users &user) const
{
    return user == User1 ? 53 : 69;
}

int Vrx2001Model::xmitIcsSwitchRow(const Users &user) const
{
    return user == User1 ? 54 : 70;
}

int Vrx2001Model::icsVolumeKnobRow(const Users &user) const
{
    return user == User1 ? 85 : 103;
}

int Vrx2001Model::masterRxVolumeKnobRow(const Users &user) const
{
    return user == User1 ? 86 : 104;
}

int Vrx2001Model::voxVolumeKnobRow(const Users &user) const
{
    return user == User1 ? 87 : 105;
}

int Vrx2001Model::txRotatryKnobRow(const Users &user) const
{
    return user == User1 ? 88 : 106;
}

// The stored value of a control head row is a position in this list, and other methods compare
// with 1 and 2. New types belong at the end, or stored files and those comparisons would change
// their meaning.
QStringList Vrx2001Model::controlHeadTypes()
{
    return {QStringLiteral("Default"), QStringLiteral("EFIS Style"), QStringLiteral("VCH3"), QStringLiteral("VCH4"),
            QStringLiteral("VCH10")};
}

// Accepts any number, so a value from a damaged or newer file yields "Unknown" and not an access
// outside the list.
QString Vrx2001Model::controlHeadType(const int &index)
{
    const QStringList types = controlHeadTypes();
    return index >= 0 && index < types.size() ? types.at(index) : QStringLiteral("Unknown");
}

QVariant Vrx2001Model::rowData(const int &row) const
{
    return editValue(row, CurrentValueColumn);
}

// Text that is not a number gives 0, so a row without a value looks the same as one set to 0 to
// the methods that test it.
int Vrx2001Model::rowInteger(const int &row) const
{
    return rowData(row).toInt();
}

// Reads the allowed legends for the row's kind from the data file. A file without settings or
// without an entry for the kind still yields one choice, the blank legend, so the list does not
// come back empty for lack of data.
QStringList Vrx2001Model::legendChoices(const int &row) const
{
    const int kind = data(index(row, CurrentValueColumn), LegendKindRole).toInt();
    const QStringList fallback{QString::fromLatin1(vrx2001NoLegend)};
    QSettings *settings = productDataSettings();
    if (!settings)
        return fallback;
    // The settings object outlives this call, so the group must be closed again before returning.
    // Left open, it would be put in front of the keys of later reads.
    settings->beginGroup(m_legendsGroup);
    const QStringList choices = settings->value(QString::number(kind), fallback).toStringList();
    settings->endGroup();
    return choices;
}

// Collects the display labels of the values 0 to count - 1, so the position in the list equals the
// value.
QStringList Vrx2001Model::labels(const int &row, int count) const
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(labelDisplayRole(row, i).toString());
    return texts;
}

// Goes through setData of this class, so an unchanged value stops there and a change has its own
// effects in turn.
void Vrx2001Model::setRow(const int &row, const QVariant &value)
{
    setData(index(row, CurrentValueColumn), value, Qt::EditRole);
}

// Changes no data. It tells views to read cells again whose name, flags or value is derived from a
// row that has just changed; without a role list, the signal covers all roles.
void Vrx2001Model::refresh(const int &firstRow, const int &lastRow, const int &column)
{
    emit dataChanged(index(firstRow, column), index(lastRow, column));
}
