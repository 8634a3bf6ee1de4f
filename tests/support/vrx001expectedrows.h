/*
 * Keeps one base table of rows for two versions and derives a variant's expected rows from it. A
 * variant's test passes its differences to vrx001RowsChanged, which returns a full map by row
 * number; vrx001Expected then turns an entry into four texts for one version, and vrx001Dump reads
 * the same four from the live model. The two lists share their order, so they can be compared
 * directly and must be changed together. The base table itself is never modified.
 */
#pragma once

// Header only: the VRX-001's rows as its variants' tests compare theirs against them.

#ifndef Q_MOC_RUN
#include <QMap>
#include <QStringList>
#endif

// Every row of both versions with the default legends and radios, lifted from the product's
// description: key, place of the first and of the second version, default and caption.
struct Vrx001ExpectedRow
{
    // The row's number in the model and its key in the map of vrx001RowsChanged. In the base table
    // it equals the position, 0 to 137; a list of changes may name its rows in any order.
    int row;
    const char *key;
    // Empty where the row has no place in this version. The whole text is compared, endings such
    // as ".LE" and ".HD" included.
    const char *firstAddress;
    // Not derivable from the first version's place by one rule. Row 9 has no place here, so the
    // labels after it move up by four: row 10 is at 20h instead of 24h, and row 17 at A8.3C
    // instead of AA.00.
    const char *secondAddress;
    // Text, not a number, so trailing zeros count: row 46 expects "1.00" while row 71 expects
    // "1.000".
    const char *defaultValue;
    // Not unique: rows 33 and 47 both have "COM1", so a row is told apart by its number or key.
    const char *caption;
};

// Some places follow a count and others do not, so each is written out. In the second version rows
// 20 to 32 run on from 0Ch, which puts row 32 at 0Ch + 12 = 18h. The levels do not: rows 33 to 36
// end in 00, 03, 02, 01 there, and in the first version row 38 ends in 03 while row 39 ends in 01.
// Check both columns when editing a row.
const Vrx001ExpectedRow Vrx001ExpectedRows[] = {
    {0, "Comments", "", "", "", ""},
    {1, "Button_0", "E:1.A8.00.04", "E:1.A8.00.04", "COM1", ""},
    {2, "Button_1", "E:1.A8.04.04", "E:1.A8.04.04", "COM2", ""},
    {3, "Button_2", "E:1.A8.08.04", "E:1.A8.08.04", "COM3", ""},
    {4, "Button_3", "E:1.A8.0C.04", "E:1.A8.0C.04", "COM4", ""},
    {5, "Button_4", "E:1.A8.10.04", "E:1.A8.10.04", "COM5", ""},
    {6, "Button_5", "E:1.A8.14.04", "E:1.A8.14.04", "COM6", ""},
    {7, "Button_6", "E:1.A8.18.04", "E:1.A8.18.04", "NAV1", ""},
    {8, "Button_7", "E:1.A8.1C.04", "E:1.A8.1C.04", "NAV2", ""},
    {9, "Button_8", "E:1.A8.20.04", "", "NAV3", ""},
    {10, "Button_9", "E:1.A8.24.04", "E:1.A8.20.04", "NAV4", ""},
    {11, "Button_10", "E:1.A8.28.04", "E:1.A8.24.04", "NAV5", ""},
    {12, "Button_11", "E:1.A8.2C.04", "E:1.A8.28.04", "EMER", ""},
    {13, "Button_12", "E:1.A8.30.04", "E:1.A8.2C.04", "XMIT", ""},
    {14, "Button_13", "E:1.A8.34.04", "E:1.A8.30.04", "\u266B/io", ""},
    {15, "Button_14", "E:1.A8.38.04", "E:1.A8.34.04", "CALL", ""},
    {16, "Button_15", "E:1.A8.3C.04", "E:1.A8.38.04", "NORM", ""},
    {17, "Button_16", "E:1.AA.00.04", "E:1.A8.3C.04", "ICS", ""},
    {18, "Button_17", "E:1.AA.04.04", "E:1.AA.00.04", "TX", ""},
    {19, "Button_18 (Not Used)", "E:1.AA.08.04", "", "PA", ""},
    {20, "Rt_0", "B:0.A2.04", "B:1.AA.0C", "1", "COM1:"},
    {21, "Rt_1", "B:0.A2.05", "B:1.AA.0D", "1", "COM2:"},
    {22, "Rt_2", "B:0.A2.06", "B:1.AA.0E", "1", "COM3:"},
    {23, "Rt_3", "B:0.A2.07", "B:1.AA.0F", "1", "COM4:"},
    {24, "Rt_4", "B:0.A2.08", "B:1.AA.10", "1", "COM5:"},
    {25, "Rt_5", "B:0.A2.09", "B:1.AA.11", "1", "COM6:"},
    {26, "Rt_6", "B:0.A2.0A", "B:1.AA.12", "2", "NAV1:"},
    {27, "Rt_7", "B:0.A2.0B", "B:1.AA.13", "2", "NAV2:"},
    {28, "Rt_8", "B:0.A2.0C", "B:1.AA.14", "2", "NAV3:"},
    {29, "Rt_9", "B:0.A2.0D", "B:1.AA.15", "2", "NAV4:"},
    {30, "Rt_10", "B:0.A2.0E", "B:1.AA.16", "2", "NAV5:"},
    {31, "Rt_11", "B:0.A4.04", "B:1.AA.17", "2", "DIRECT1:"},
    {32, "Rt_12", "B:0.A4.05", "B:1.AA.18", "2", "DIRECT2:"},
    {33, "RxInputLevel_0", "D:0.A2.00", "D:0.52.00", "7.75", "COM1"},
    {34, "RxInputLevel_1", "D:0.A2.01", "D:0.52.03", "7.75", "COM2"},
    {35, "RxInputLevel_2", "D:0.A2.02", "D:0.52.02", "7.75", "COM3"},
    {36, "RxInputLevel_3", "D:0.A2.03", "D:0.52.01", "7.75", "COM4"},
    {37, "RxInputLevel_4", "D:0.A4.00", "D:0.54.00", "7.75", "COM5"},
    {38, "RxInputLevel_5", "D:0.A4.03", "D:0.54.01", "7.75", "COM6"},
    {39, "RxInputLevel_6", "D:0.A4.01", "D:0.54.03", "7.75", "NAV1"},
    {40, "RxInputLevel_7", "D:0.A4.02", "D:0.54.02", "7.75", "NAV2"},
    {41, "RxInputLevel_8", "D:0.A6.00", "D:0.56.00", "7.75", "NAV3"},
    {42, "RxInputLevel_9", "D:0.A6.01", "D:0.56.03", "7.75", "NAV4"},
    {43, "RxInputLevel_10", "D:0.A6.02", "D:0.56.02", "7.75", "NAV5"},
    {44, "RxInputLevel_11", "D:0.A6.03", "D:0.56.01", "7.75", "DIRECT1"},
    {45, "RxAudioDetectorLevel", "D:0.A8.01", "D:0.58.03", "-15", "Level:"},
    {46, "RxCompositeOutputLevel", "D:0.A8.02", "D:0.58.02", "1.00", "Receive Composite:"},
    {47, "TxLevel_0", "D:1.A2.00", "D:1.52.00", "0.250", "COM1"},
    {48, "TxLevel_1", "D:1.A2.01", "D:1.52.03", "0.250", "COM2"},
    {49, "TxLevel_2", "D:1.A2.02", "D:1.52.02", "0.250", "COM3"},
    {50, "TxLevel_3", "D:1.A2.03", "D:1.52.01", "0.250", "COM4"},
    {51, "TxLevel_4", "D:1.A4.00", "D:1.54.00", "0.250", "COM5"},
    {52, "TxLevel_5", "D:1.A4.01", "D:1.54.03", "0.250", "COM6"},
    {53, "TxSettingTimeout", "I:1.A8.00", "I:1.A8.00", "0", "Transmit Time-out (90 Sec.)"},
    {54, "TxSettingFM2Duplex", "I:1.A8.05.LE", "I:1.A8.05.LE", "0", "COM5 Duplex"},
    {55, "SideToneRxLevel", "D:0.A8.00", "D:0.58.00", "-12", "COM1 thru COM6 RX input Level on PHN output:"},
    {56, "SideTonePaLevel", "", "", "-12", "COM6 MIC output signal Level on PHN output:"},
    {57, "MultiFunctionSwitch", "", "", "0", "Switch Operation:"},
    {58, "J1Pin14", "I:0.A0.04", "I:0.A0.04", "0", "Pin 14/33:"},
    {59, "J1Pin15", "", "", "0", "Pin 15/34:"},
    {60, "J1Pin16", "", "", "0", "Pin 16/35:"},
    {61, "J2Pin6", "", "", "0", "Pin 6:"},
    {62, "J2Pin11", "", "", "0", "Pin 11:"},
    {63, "J2Pin12", "", "", "0", "Pin 12:"},
    {64, "J2Pin13", "", "", "1", "Pin 13:"},
    {65, "MuteAudioRx", "I:0.A0.00", "I:0.A0.00", "1", "Mute RX Audio"},
    {66, "MuteAudioIcs", "I:1.A8.04", "I:1.A8.04", "1", "Mute ICS Audio"},
    {67, "MuteAudioAlert", "I:1.A8.03.LE", "I:1.A8.03.LE", "0", "Mute Alert Audio"},
    {68, "MuteAudioMusic", "", "", "1", "Mute Music Audio (Note: always enabled)"},
    {69, "CvrRt", "B:0.A4.06", "B:1.AA.19", "4", "CVR:"},
    {70, "CvrOutputLevel", "D:0.A8.03", "D:0.58.01", "0.500", "Receive Only"},
    {71, "CvrOutputLevelDouble", "", "", "1.000", "Pilot Mic Only"},
    {72, "CvrOutputLevelHalf", "", "", "0.250", "Music Only"},
    {73, "MusicOutputLevel", "D:1.A6.02", "D:1.56.02", "-9", "Output Level:"},
    {74, "MusicAttenuationLevel", "D:1.A0.02", "D:1.50.02", "-18", "Attenuation Level (During Mute Function):"},
    {75, "MusicDme1RearMusicSelector", "I:0.A0.05", "I:0.A0.05", "0", "Configure NAV4 Switch as Rear Music Selector"},
    {76, "MusicLeftInputLevel", "", "", "0.400", "Music Left:"},
    {77, "MusicRightInputLevel", "", "", "0.400", "Music Right:"},
    {78, "IcsType", "I:1.AA.08", "I:1.AA.08", "1", "Rated Input and Output Levels:"},
    {79, "IcsType1Loads", "D:1.A0.03", "D:1.50.01", "0", "Type 1 External Loads:"},
    {80, "IcsType2Loads", "D:1.A0.01", "D:1.50.03", "1", "Type 2 External Loads:"},
    {81, "LightingInputLevel", "D:1.A4.03", "D:1.54.01", "2", "Rated Input Level:"},
    {82, "VoxOffDelayTime", "D:1.A0.00", "D:1.50.00", "1.00", "VOX OFF Delay Time:"},
    {83, "VoxPaxDropCordMode", "I:1.AA.07.LE", "I:1.AA.07.LE", "0", "PAX Drop Cord Enable. (Sets VOX Threshold for passengers to a minimum level when VOX Pot is set to maximum.)"},
    {84, "AlertsStoreInFile", "", "", "0", "Store alerts in data file"},
    {85, "AlertAudioFile_0", "", "", "", "Alert 1 (6s max):"},
    {86, "AlertAudioFile_1", "", "", "", "Alert 2 (6s max):"},
    {87, "AlertAudioFile_2 (Not Used)", "", "", "", "Alert 3 (6s max):"},
    {88, "AlertLevel_0", "D:1.A6.00", "D:1.56.00", "-6", "Alert 1:"},
    {89, "AlertLevel_1", "D:1.A6.01", "D:1.56.03", "-6", "Alert 2:"},
    {90, "AlertLevel_2 (Not Used)", "", "", "-6", "Alert 3:"},
    {91, "ThirdCrewTx", "I:1.A8.07", "I:1.A8.07", "No Value", ""},
    {92, "FourthCrew", "I:1.A8.08", "I:1.A8.08", "No Value", ""},
    {93, "ThirdCrewIcs", "I:1.AA.00", "I:1.AA.00", "No Value", ""},
    {94, "Alert2Enable", "I:1.AA.01.LE", "I:1.AA.01.LE", "No Value", ""},
    {95, "Mfsw2Enable", "I:1.AA.02", "I:1.AA.02", "No Value", ""},
    {96, "CallEnable", "I:1.AA.03.LE", "I:1.AA.03.LE", "No Value", ""},
    {97, "PAPttEnable", "I:1.AA.04", "I:1.AA.04", "No Value", ""},
    {98, "J1Pin20", "", "", "0", "Pin 1/20:"},
    {99, "CvrSelectSet", "I:0.A0.07", "I:0.A0.07", "No Value", ""},
    {100, "CvrSelectReset", "I:0.A0.08", "I:0.A0.08", "No Value", ""},
    {101, "Com1Nav1EmerSelect (Not Used)", "I:0.A0.03.HD", "I:0.A0.03.HD", "0", ""},
    {102, "Com2Nav2EmerSelect (Not Used)", "I:0.A0.06.HD", "I:0.A0.06.HD", "0", ""},
    {103, "ResetInputEnable", "I:0.A0.01", "I:0.A0.01", "No Value", ""},
    {104, "ResetTimerEnable", "I:0.A0.02", "I:0.A0.02", "No Value", ""},
    {105, "LockButtonLegends", "", "", "0", "Lock Button Legends"},
    {106, "J3Pin13", "", "", "0", "Pin 13:"},
    {107, "RxVolumeKnob", "", "", "0", "RX Volume"},
    {108, "VoxVolumeKnob", "", "", "0", "VOX Volume"},
    {109, "IcsVolumeKnob", "", "", "0", "ICS Volume"},
    {110, "TxRotaryKnob", "", "", "0", "TX Selector"},
    {111, "ToggleSwitch_0", "", "", "1", "COM1 Switch"},
    {112, "ToggleSwitch_1", "", "", "1", "COM2 Switch"},
    {113, "ToggleSwitch_2", "", "", "1", "COM3 Switch"},
    {114, "ToggleSwitch_3", "", "", "1", "COM4 Switch"},
    {115, "ToggleSwitch_4", "", "", "1", "COM5 Switch"},
    {116, "ToggleSwitch_5", "", "", "1", "COM6 Switch"},
    {117, "ToggleSwitch_6", "", "", "1", "NAV1 Switch"},
    {118, "ToggleSwitch_7", "", "", "1", "NAV2 Switch"},
    {119, "ToggleSwitch_8", "", "", "1", "NAV3 Switch"},
    {120, "ToggleSwitch_9", "", "", "1", "NAV4 Switch"},
    {121, "ToggleSwitch_10", "", "", "1", "NAV5 Switch"},
    {122, "ToggleSwitch_11", "", "", "1", "EMER-NORM Switch"},
    {123, "ToggleSwitch_12", "", "", "2", "XMIT-ICS Switch"},
    {124, "RtVolumeKnob_0", "", "", "0", "COM1 Volume"},
    {125, "RtVolumeKnob_1", "", "", "0", "COM2 Volume"},
    {126, "RtVolumeKnob_2", "", "", "0", "COM3 Volume"},
    {127, "RtVolumeKnob_3", "", "", "0", "COM4 Volume"},
    {128, "RtVolumeKnob_4", "", "", "0", "COM5 Volume"},
    {129, "RtVolumeKnob_5", "", "", "0", "COM6 Volume"},
    {130, "RtVolumeKnob_6", "", "", "0", "NAV1 Volume"},
    {131, "RtVolumeKnob_7", "", "", "0", "NAV2 Volume"},
    {132, "RtVolumeKnob_8", "", "", "0", "NAV3 Volume"},
    {133, "RtVolumeKnob_9", "", "", "0", "NAV4 Volume"},
    {134, "RtVolumeKnob_10", "", "", "0", "NAV5 Volume"},
    {135, "AlertAudioData_0", "", "", "", ""},
    {136, "AlertAudioData_1", "", "", "", ""},
    {137, "AlertAudioData_2 (Not Used)", "", "", "", ""},
};

// The VRX-001's rows with a variant's changes over them; a null field of a change is the VRX-001's.
template <size_t N>
QMap<int, Vrx001ExpectedRow> vrx001RowsChanged(const Vrx001ExpectedRow (&changes)[N])
{
    // Sorted by row number, so a caller that iterates over the result meets the rows in model
    // order, whatever order the changes came in.
    QMap<int, Vrx001ExpectedRow> rows;
    // The base rows must go in first, because each change below looks up the fields it leaves
    // null.
    for (const Vrx001ExpectedRow &row : Vrx001ExpectedRows)
        rows.insert(row.row, row);
    // Tests the pointer, not the text: nullptr keeps the base field, while "" replaces it with an
    // empty one. A change {9, nullptr, "", nullptr, nullptr, nullptr} keeps the key Button_8 and
    // the default NAV3 but takes away the first version's place. Only pointers are copied, so the
    // strings of a change must outlive the returned map, as literals do.
    const auto pick = [](const char *changed, const char *base) { return changed ? changed : base; };
    // Changes apply in order and build on each other: a second change of the same row starts from
    // the result of the first, not from the base table.
    for (const Vrx001ExpectedRow &changed : changes) {
        // A number that is not in the map yet gives a zeroed row with null texts, so a change for
        // row 138 adds a row. Fields it leaves null stay null and become empty strings in
        // vrx001Expected.
        const Vrx001ExpectedRow base = rows.value(changed.row);
        // The braces fill the fields in the order of their declaration, so reordering the struct
        // would swap texts without a compile error. The insert replaces the entry with the same
        // number.
        rows.insert(changed.row, {changed.row, pick(changed.key, base.key), pick(changed.firstAddress, base.firstAddress),
                                  pick(changed.secondAddress, base.secondAddress),
                                  pick(changed.defaultValue, base.defaultValue), pick(changed.caption, base.caption)});
    }
    // Holds at least the 138 base rows: a change can alter or add a row but not remove one.
    return rows;
}

// A model's row as the tables give it: key, place, default and caption.
template <class Model>
QStringList vrx001Dump(const Model &model, int row)
{
    // The default is read through the edit role of the model's default column, so a different text
    // for display does not affect the comparison. Any model type will do that has
    // DefaultValueColumn, memoryDotAddress and nameDisplayRole.
    return {model.headerData(row, Qt::Vertical).toString(), model.memoryDotAddress(row),
            model.data(model.index(row, Model::DefaultValueColumn), Qt::EditRole).toString(),
            model.nameDisplayRole(row).toString()};
}

// The same from the table: the place of the version asked for.
inline QStringList vrx001Expected(const Vrx001ExpectedRow &row, bool secondVersion)
{
    // The version selects the place alone; key, default and caption are common to both. Row 9
    // gives "E:1.A8.20.04" for the first version and an empty place for the second. The default
    // needs UTF-8 because row 14 holds a character outside Latin-1.
    return {QString::fromUtf8(row.key), QString::fromLatin1(secondVersion ? row.secondAddress : row.firstAddress),
            QString::fromUtf8(row.defaultValue), QString::fromUtf8(row.caption)};
}
