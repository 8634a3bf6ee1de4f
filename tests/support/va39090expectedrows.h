/*
 * Holds the expected contents of a product model as plain data and turns both that data and a live
 * model into string lists that can be compared. Rows is the base table, and Differences lists
 * overrides by product name and row number. A test takes a base entry, passes it through row()
 * with the product's name to merge the overrides, and hands the result to expected(). dumped()
 * reads the same five texts from the model, so the two lists match position by position. The
 * tables are constant and the functions keep no state, so the calls for one row do not affect
 * another.
 */
#pragma once

#include "cvnmodel.h"

#ifndef Q_MOC_RUN
#include <QStringList>
#endif

// Every row of the VA39-090 model (second board revision) with the default legends and radios:
// key, place, default, caption and the default as shown; and where the VA39-091, VA39-092 and
// VA39-071 differ. Shared by the tests of both plug-ins.
namespace Va39090Expected {

struct Row
{
    // The model's row number, which is what Differences is matched against and what dumped()
    // needs. It is not part of the compared texts, so a wrong number here shows up as a mismatch
    // of the other fields.
    int row;
    const char *key;
    // Compared with the model's memoryDotAddress(). Empty for a row without a place, such as 57.
    // Difference has no such field, so the other products are expected to keep the base address.
    const char *address;
    // The raw text of the default, without unit or wording: row 33 has "7.75" here and "7.75 Vrms"
    // in shown.
    const char *defaultValue;
    // Captions can repeat a legend held in another row: the "OFF" of row 8 returns as "OFF:" in
    // row 27 and "OFF" in row 40. Changing a legend's default therefore means checking these too.
    const char *caption;
    // The display text of the current value, not of the default column. The two can disagree: rows
    // 91 to 97 have the default "No Value" but show "1" or "0".
    const char *shown;
};

// Entries run from row 0 to 104 without gaps, so an entry's index equals its row number; keep it
// so when adding rows. Spaces count in the comparison, including the trailing one in "Default
// Transceiver ". Being const at namespace scope, the array has internal linkage, so several source
// files may include this header without clashing definitions.
const Row Rows[] = {
    {0, "Comments", "", "", "", ""},
    {1, "Button_0", "E:1.A8.00.04", "COM1", "", "COM1"},
    {2, "Button_1", "E:1.A8.04.04", "COM2", "", "COM2"},
    {3, "Button_2", "E:1.A8.08.04", "AUX", "", "AUX"},
    {4, "Button_3", "E:1.A8.0C.04", "FM1", "", "FM1"},
    {5, "Button_4", "E:1.A8.10.04", "FM2", "", "FM2"},
    {6, "Button_5", "E:1.A8.14.04", "NAV1", "", "NAV1"},
    {7, "Button_6", "E:1.A8.18.04", "ADF1", "", "ADF1"},
    {8, "Button_7", "E:1.A8.1C.04", "OFF", "", "N/A"},
    {9, "Button_8", "E:1.A8.20.04", "NAV2", "", "NAV2"},
    {10, "Button_9", "E:1.A8.24.04", "ADF2", "", "ADF2"},
    {11, "Button_10", "E:1.A8.28.04", "MUS", "", "N/A"},
    {12, "Button_11", "E:1.A8.2C.04", "EMER", "", "EMER"},
    {13, "Button_12", "E:1.A8.30.04", "XMIT", "", "XMIT"},
    {14, "Button_13", "E:1.A8.34.04", "\u266B/io", "", "\u266B/io"},
    {15, "Button_14", "E:1.A8.38.04", "CALL", "", "CALL"},
    {16, "Button_15", "E:1.A8.3C.04", "NORM", "", "NORM"},
    {17, "Button_16", "E:1.AA.00.04", "ICS", "", "ICS"},
    {18, "Button_17", "E:1.AA.04.04", "TX", "", "TX"},
    {19, "Button_18", "E:1.AA.08.04", "PA", "", "PA"},
    {20, "Rt_0", "B:1.AA.0C", "1", "COM1:", "Default Transceiver "},
    {21, "Rt_1", "B:1.AA.0D", "1", "COM2:", "Default Transceiver "},
    {22, "Rt_2", "B:1.AA.0E", "1", "AUX:", "Default Transceiver "},
    {23, "Rt_3", "B:1.AA.0F", "1", "FM1:", "Default Transceiver "},
    {24, "Rt_4", "B:1.AA.10", "1", "FM2:", "Default Transceiver "},
    {25, "Rt_5", "B:1.AA.11", "2", "NAV1:", "Default Receiver "},
    {26, "Rt_6", "B:1.AA.12", "2", "ADF1:", "Default Receiver "},
    {27, "Rt 7 (Not Used)", "B:1.AA.13", "2", "OFF:", "N/A"},
    {28, "Rt_8", "B:1.AA.14", "2", "NAV2:", "Default Receiver "},
    {29, "Rt_9", "B:1.AA.15", "2", "ADF2:", "Default Receiver "},
    {30, "Rt 10 (Not Used)", "B:1.AA.16", "2", "MUS:", "N/A"},
    {31, "Rt_11", "B:1.AA.17", "2", "DIRECT:", "Default Receiver "},
    {32, "Rt_12", "B:1.AA.18", "3", "PA:", "Default PA "},
    {33, "RxInputLevel_0", "D:0.52.00", "7.75", "COM1", "7.75 Vrms"},
    {34, "RxInputLevel_1", "D:0.52.03", "7.75", "COM2", "7.75 Vrms"},
    {35, "RxInputLevel_2", "D:0.52.02", "7.75", "AUX", "7.75 Vrms"},
    {36, "RxInputLevel_3", "D:0.52.01", "7.75", "FM1", "7.75 Vrms"},
    {37, "RxInputLevel_4", "D:0.54.00", "7.75", "FM2", "7.75 Vrms"},
    {38, "RxInputLevel_5", "D:0.54.03", "7.75", "NAV1", "7.75 Vrms"},
    {39, "RxInputLevel_6", "D:0.54.01", "7.75", "ADF1", "7.75 Vrms"},
    {40, "RxInputLevel_7 (Not Used)", "", "7.75", "OFF", "N/A"},
    {41, "RxInputLevel_8", "D:0.54.02", "7.75", "NAV2", "7.75 Vrms"},
    {42, "RxInputLevel_9", "D:0.56.00", "7.75", "ADF2", "7.75 Vrms"},
    {43, "RxInputLevel_10 (Not Used)", "", "7.75", "MUS", "N/A"},
    {44, "RxInputLevel_11", "D:0.56.01", "7.75", "DIRECT", "7.75 Vrms"},
    {45, "RxAudioDetectorLevel", "D:0.58.03", "-15", "Level:", "-15 dB"},
    {46, "RxCompositeOutputLevel", "D:0.58.02", "1.00", "Receive Composite:", "1.00 Vrms"},
    {47, "TxLevel_0", "D:1.52.00", "0.250", "COM1", "0.250 Vrms"},
    {48, "TxLevel_1", "D:1.52.03", "0.250", "COM2", "0.250 Vrms"},
    {49, "TxLevel_2", "D:1.52.02", "0.250", "AUX", "0.250 Vrms"},
    {50, "TxLevel_3", "D:1.52.01", "0.250", "FM1", "0.250 Vrms"},
    {51, "TxLevel_4", "D:1.54.00", "0.250", "FM2", "0.250 Vrms"},
    {52, "TxLevel_5", "D:1.54.03", "0.250", "PA", "0.250 Vrms"},
    {53, "TxSettingTimeout", "I:1.A8.00", "0", "Transmit Time-out (90 Sec.)", "Disabled"},
    {54, "TxSettingFM2Duplex", "I:1.A8.05.LE", "0", "FM2 Duplex", "Disabled"},
    {55, "SideToneRxLevel", "D:0.58.00", "-12", "COM1 thru FM2 RX input Level on PHN output:", "-12 dB"},
    {56, "SideTonePaLevel", "D:1.54.02", "-12", "PA MIC output signal Level on PHN output:", "-12 dB"},
    {57, "MultiFunctionSwitch", "", "0", "Switch Operation:", "PILOT TX and ICS PTT"},
    {58, "J1Pin14", "I:0.A0.04", "0", "Pin 14/33:", "MUSIC LEFT HI/LO INPUT"},
    {59, "J1Pin15", "", "0", "Pin 15/34:", "MUSIC RIGHT HI/LO INPUT"},
    {60, "J1Pin16", "", "0", "Pin 16/35:", "ICS OUTPUT HI/LO"},
    {61, "J2Pin6", "", "0", "Pin 6:", "PAX 1 TX PTT INPUT"},
    {62, "J2Pin11", "", "0", "Pin 11:", "PAX 1 ICS PTT INPUT"},
    {63, "J2Pin12", "", "0", "Pin 12:", "ALERT 2 KEY INPUT"},
    {64, "J2Pin13", "", "0", "Pin 13:", "ALERT 3 KEY INPUT"},
    {65, "MuteAudioRx", "I:0.A0.00", "1", "Mute RX Audio", "Enabled"},
    {66, "MuteAudioIcs", "I:1.A8.04", "1", "Mute ICS Audio", "Enabled"},
    {67, "MuteAudioAlert", "I:1.A8.03.LE", "0", "Mute Alert Audio", "Disabled"},
    {68, "MuteAudioMusic", "", "1", "Mute Music Audio (Note: always enabled)", "Enabled"},
    {69, "CvrRt", "B:1.AA.19", "4", "CVR:", "Default CVR "},
    {70, "CvrOutputLevel", "D:0.58.01", "0.500", "Receive Only", "0.500 Vrms"},
    {71, "CvrOutputLevelDouble", "", "1.000", "Pilot Mic Only", "1.000 Vrms"},
    {72, "CvrOutputLevelHalf", "", "0.250", "Music Only", "0.250 Vrms"},
    {73, "MusicOutputLevel", "D:1.56.02", "-9", "Output Level:", "-9 dB"},
    {74, "MusicAttenuationLevel", "D:1.50.02", "-18", "Attenuation Level (During Mute Function):", "-18 dB"},
    {75, "MusicDme1RearMusicSelector", "I:0.A0.05", "1", "Configure MUS Switch as Rear Music Selector", "Enabled"},
    {76, "MusicLeftInputLevel", "", "0.400", "Music Left (Front Panel & Rear Connector):", "0.40 Vrms"},
    {77, "MusicRightInputLevel", "", "0.400", "Music Right (Front Panel & Rear Connector):", "0.40 Vrms"},
    {78, "IcsType (Not Used)", "", "1", "Rated Input and Output Levels:", "N/A"},
    {79, "IcsType1Loads (Not Used)", "", "0", "Type 1 External Loads:", "N/A"},
    {80, "IcsType2Loads (Not Used)", "", "1", "Type 2 External Loads:", "N/A"},
    {81, "LightingInputLevel", "D:1.54.01", "2", "Rated Input Level:", "+28 Vdc"},
    {82, "VoxOffDelayTime", "D:1.50.00", "1.00", "VOX OFF Delay Time:", "1.00 s"},
    {83, "VoxPaxDropCordMode", "I:1.AA.07.LE", "0", "PAX Drop Cord Enable. (Sets VOX Threshold for passengers to a minimum level when VOX Pot is set to maximum.)", "Disabled"},
    {84, "AlertsStoreInFile", "", "0", "Store alerts in data file", "Disabled"},
    {85, "AlertAudioFile_0", "", "", "Alert 1 (6s max):", ""},
    {86, "AlertAudioFile_1", "", "", "Alert 2 (6s max):", ""},
    {87, "AlertAudioFile_2", "", "", "Alert 3 (6s max):", ""},
    {88, "AlertLevel_0", "D:1.56.00", "-6", "Alert 1:", "-6 dB"},
    {89, "AlertLevel_1", "D:1.56.03", "-6", "Alert 2:", "-6 dB"},
    {90, "AlertLevel_2", "D:1.56.01", "-6", "Alert 3:", "-6 dB"},
    {91, "ThirdCrewTx", "I:1.A8.07", "No Value", "", "1"},
    {92, "FourthCrew", "I:1.A8.08", "No Value", "", "0"},
    {93, "ThirdCrewIcs", "I:1.AA.00", "No Value", "", "1"},
    {94, "Alert2Enable", "I:1.AA.01.LE", "No Value", "", "1"},
    {95, "Mfsw2Enable", "I:1.AA.02", "No Value", "", "0"},
    {96, "CallEnable", "I:1.AA.03.LE", "No Value", "", "0"},
    {97, "PAPttEnable", "I:1.AA.04", "No Value", "", "0"},
    {98, "IcsOutPutLevel", "D:1.50.03", "1.000", "ICS Output Level Adjust:", "1.00 Vrms"},
    {99, "IcsInput1Level", "D:0.56.03", "0.400", "ICS INPUT 1 Level:", "0.40 Vrms"},
    {100, "IcsInput2Level", "D:0.56.02", "0.400", "ICS INPUT 2 Level:", "0.40 Vrms"},
    {101, "IcsType1LoadsLevel", "D:1.50.01", "0.350", "IcsType1Loads (R&D Mode):", "0.35 Vrms"},
    {102, "AlertAudioData_0", "", "", "", "Audio Data"},
    {103, "AlertAudioData_1", "", "", "", "Audio Data"},
    {104, "AlertAudioData_2", "", "", "", "Audio Data"},
};

// A row of another model of the family: the fields given replace the VA39-090's (null keeps it).
struct Difference
{
    // Must equal the name passed to row() exactly, including case.
    const char *product;
    int row;
    const char *key;
    // Null and "" mean different things here: null leaves the base default, while "" expects an
    // empty one, as in row 8 of the VA39-071.
    const char *defaultValue;
    const char *caption;
    const char *shown;
};

// Nothing is derived from one entry to the next, so each affected row needs its own. For the
// VA39-092 the legend of row 11 becomes three spaces, and rows 30, 43 and 75 repeat that in their
// captions; in row 75 the three spaces replace "MUS" between the two already there, giving five.
const Difference Differences[] = {
    {"VA39-092", 8, nullptr, "CALL", nullptr, nullptr},
    {"VA39-092", 11, nullptr, "   ", nullptr, nullptr},
    {"VA39-092", 27, nullptr, nullptr, "CALL:", nullptr},
    {"VA39-092", 30, nullptr, nullptr, "   :", nullptr},
    {"VA39-092", 40, nullptr, nullptr, "CALL", nullptr},
    {"VA39-092", 43, nullptr, nullptr, "   ", nullptr},
    {"VA39-092", 59, "J1Pin15 (Not Used)", nullptr, nullptr, "N/A"},
    {"VA39-092", 75, nullptr, nullptr, "Configure     Switch as Rear Music Selector", nullptr},
    {"VA39-071", 8, nullptr, "", nullptr, nullptr},
    {"VA39-071", 11, nullptr, "", nullptr, nullptr},
    {"VA39-071", 27, nullptr, nullptr, ":", nullptr},
    {"VA39-071", 30, nullptr, nullptr, ":", nullptr},
    {"VA39-071", 40, nullptr, nullptr, "", nullptr},
    {"VA39-071", 43, nullptr, nullptr, "", nullptr},
    {"VA39-071", 75, nullptr, "0", nullptr, "Disabled"},
};

// The row as the product's model has it.
inline Row row(const char *product, const Row &base)
{
    // A copy, so the shared base table stays as it is for the next product. Only pointers to
    // string literals are copied, and those live as long as the program.
    Row result = base;
    // The whole list is scanned without stopping at a match, so if a product had two entries for
    // one row, both would apply and the later would win field by field. A name with no entry for
    // the row gets the base row back unchanged.
    for (const Difference &difference : Differences) {
        if (difference.row != base.row || qstrcmp(difference.product, product) != 0)
            continue;
        // This and the tests below look at the pointer, not the text, which is what lets ""
        // through as a replacement.
        if (difference.key)
            result.key = difference.key;
        // Replacing the default does not touch shown. Row 75 of the VA39-071 goes from "1" to "0"
        // and so also gives "Disabled", while row 8 of the VA39-092 becomes "CALL" and keeps the
        // base "N/A".
        if (difference.defaultValue)
            result.defaultValue = difference.defaultValue;
        if (difference.caption)
            result.caption = difference.caption;
        if (difference.shown)
            result.shown = difference.shown;
    }
    // For "VA39-092" and row 59 this is the key "J1Pin15 (Not Used)", the base's empty address,
    // "0" and "Pin 15/34:", and "N/A" as shown.
    return result;
}

// What a model shows of a row, in the order of Row's fields, and what the table expects.
inline QStringList dumped(const CvnModel &model, int row)
{
    // The default is read with the edit role to get the raw text, the caption and current value
    // with the display role to get what a user sees. The last one matches the table only while the
    // model still holds its starting values. A cell without data becomes an empty string, which
    // compares equal to "".
    return {model.headerData(row, Qt::Vertical).toString(), model.memoryDotAddress(row),
            model.data(model.index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString(),
            model.data(model.index(row, CvnModel::NameColumn), Qt::DisplayRole).toString(),
            model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::DisplayRole).toString()};
}

// For a product other than the base, pass the result of row() rather than the table entry, or the
// overrides are missed.
inline QStringList expected(const Row &row)
{
    // The order must stay that of dumped(), since the lists are compared by position. UTF-8
    // decoding matters for row 14, whose legend begins with a music note: read as Latin-1, its
    // bytes would become several wrong characters. The addresses are plain ASCII, so Latin-1 is
    // enough for them.
    return {QString::fromUtf8(row.key), QString::fromLatin1(row.address), QString::fromUtf8(row.defaultValue),
            QString::fromUtf8(row.caption), QString::fromUtf8(row.shown)};
}

} // namespace Va39090Expected
