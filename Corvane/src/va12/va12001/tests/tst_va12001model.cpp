/*
 * Drives Va12001Model through its public model interface and compares the answers with a table of
 * expected rows and with hand-worked cases. Before the tests run, the product data file and the
 * legend conversion file are staged; then each test gets a fresh model holding a new file, edits
 * rows through setData() and reads back values, captions, flags, stored bytes or the signals
 * caught on the way. The rows depend on one another, so many tests change one row and check
 * others: a legend alters captions, a radio alters levels, a setting alters output pins. Tests
 * that rewrite the staged product file put it back at the end, because the tests share it. The
 * guard hides the includes from moc, which only needs the class itself.
 */
#ifndef Q_MOC_RUN
#include "va12001model.h"

#include "legendsconverttablemodel.h"
#include "lookuptable.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Key, address, default, caption and level table of every row, with the default legends and radios.
struct Va12001ExpectedRow
{
    // The model row the entry is checked against. The comparison looks the row up by this number
    // and not by the position in the array.
    int row;
    // Compared with the vertical header text of the row, character by character.
    const char *key;
    // Empty for a row without a memory address. The wiper test picks its rows by the "D:" prefix
    // of this text in the model.
    const char *address;
    // Compared as text, so the number of decimals counts: "0.250" and "0.25" would not match.
    const char *defaultValue;
    // Empty also stands for a null caption, because toString() turns both into an empty text. The
    // null case is checked apart, after the loop.
    const char *caption;
    // Group name of the row's lookup table, empty when lookupTable() gives a null pointer.
    const char *levelTable;
};

// One entry for each of the 176 rows, 0 to 175. A row added to the model needs an entry here, and
// rows inserted before others shift the literal row numbers used throughout the tests below.
const Va12001ExpectedRow va12001ExpectedRows[] = {
    {0, "Comments", "", "", "", ""},
    {1, "COM1 Label", "E:1.AA.00.04", "COM1", "", ""},
    {2, "COM2 Label", "E:1.AA.04.04", "COM2", "", ""},
    {3, "COM3 Label", "E:1.AA.08.04", "COM3", "", ""},
    {4, "COM4 Label", "E:1.AA.0C.04", "COM4", "", ""},
    {5, "COM5 Label", "E:1.AA.10.04", "COM5", "", ""},
    {6, "COM6 Label", "E:1.AA.14.04", "COM6", "", ""},
    {7, "COM7 Label", "E:1.AA.18.04", "COM7", "", ""},
    {8, "COM8 Label", "E:1.AA.1C.04", "COM8", "", ""},
    {9, "COM9 Label", "E:1.AA.20.04", "COM9", "", ""},
    {10, "COM10 Label", "E:1.AA.24.04", "AUX", "", ""},
    {11, "NAV1 Label", "E:1.AA.28.04", "NAV1", "", ""},
    {12, "NAV2 Label", "E:1.AA.2C.04", "NAV2", "", ""},
    {13, "NAV3 Label", "E:1.AA.30.04", "NAV3", "", ""},
    {14, "NAV4 Label", "E:1.AA.34.04", "NAV4", "", ""},
    {15, "EMER Label", "E:1.AA.38.04", "EMER", "", ""},
    {16, "TX ANNUNCIATOR Label", "E:1.AA.3C.04", "TX", "", ""},
    {17, "VP COM1 Label", "", "COM1", "", ""},
    {18, "VP COM2 Label", "", "COM2", "", ""},
    {19, "VP COM3 Label", "", "COM3", "", ""},
    {20, "VP COM4 Label", "", "COM4", "", ""},
    {21, "VP COM5 Label", "", "COM5", "", ""},
    {22, "VP COM6 Label", "", "COM6", "", ""},
    {23, "VP COM7 Label", "", "COM7", "", ""},
    {24, "VP COM8 Label", "", "COM8", "", ""},
    {25, "VP COM9 Label", "", "COM9", "", ""},
    {26, "VP COM10 Label", "", "CM10", "", ""},
    {27, "VP NAV1 Label", "", "NAV1", "", ""},
    {28, "VP NAV2 Label", "", "NAV2", "", ""},
    {29, "VP NAV3 Label", "", "NAV3", "", ""},
    {30, "VP NAV4 Label", "", "NAV4", "", ""},
    {31, "VP EMER Label", "", "EMER", "", ""},
    {32, "VP NORM Label", "", "NORM", "", ""},
    {33, "VP XMIT Label", "", "XMIT", "", ""},
    {34, "VP ICS Label", "", "ICS", "", ""},
    {35, "VP TX ANNUNCIATOR Label", "", "TX", "", ""},
    {36, "VP COM1 ToggleSwitch", "", "No Value", "USER1 COM1: Rx Enable", ""},
    {37, "VP COM2 ToggleSwitch", "", "No Value", "USER1 COM2: Rx Enable", ""},
    {38, "VP COM3 ToggleSwitch", "", "No Value", "USER1 COM3: Rx Enable", ""},
    {39, "VP COM4 ToggleSwitch", "", "No Value", "USER1 COM4: Rx Enable", ""},
    {40, "VP COM5 ToggleSwitch", "", "No Value", "USER1 COM5: Rx Enable", ""},
    {41, "VP COM6 ToggleSwitch", "", "No Value", "USER1 COM6: Rx Enable", ""},
    {42, "VP COM7 ToggleSwitch", "", "No Value", "USER1 COM7: Rx Enable", ""},
    {43, "VP COM8 ToggleSwitch", "", "No Value", "USER1 COM8: Rx Enable", ""},
    {44, "VP COM9 ToggleSwitch", "", "No Value", "USER1 COM9: Rx Enable", ""},
    {45, "VP COM10 ToggleSwitch", "", "No Value", "USER1 AUX: Rx Enable", ""},
    {46, "VP NAV1 ToggleSwitch", "", "No Value", "USER1 NAV1: Rx Enable", ""},
    {47, "VP NAV2 ToggleSwitch", "", "No Value", "USER1 NAV2: Rx Enable", ""},
    {48, "VP NAV3 ToggleSwitch", "", "No Value", "USER1 NAV3: Rx Enable", ""},
    {49, "VP NAV4 ToggleSwitch", "", "No Value", "USER1 NAV4: Rx Enable", ""},
    {50, "VP EMER ToggleSwitch", "", "No Value", "", ""},
    {51, "VP XMIT ToggleSwitch", "", "No Value", "", ""},
    {52, "VP COM1 RxVolumeKnob", "", "No Value", "USER1 COM1: Rx Vol", ""},
    {53, "VP COM2 RxVolumeKnob", "", "No Value", "USER1 COM2: Rx Vol", ""},
    {54, "VP COM3 RxVolumeKnob", "", "No Value", "USER1 COM3: Rx Vol", ""},
    {55, "VP COM4 RxVolumeKnob", "", "No Value", "USER1 COM4: Rx Vol", ""},
    {56, "VP COM5 RxVolumeKnob", "", "No Value", "USER1 COM5: Rx Vol", ""},
    {57, "VP COM6 RxVolumeKnob", "", "No Value", "USER1 COM6: Rx Vol", ""},
    {58, "VP COM7 RxVolumeKnob", "", "No Value", "USER1 COM7: Rx Vol", ""},
    {59, "VP COM8 RxVolumeKnob", "", "No Value", "USER1 COM8: Rx Vol", ""},
    {60, "VP COM9 RxVolumeKnob", "", "No Value", "USER1 COM9: Rx Vol", ""},
    {61, "VP COM10 RxVolumeKnob", "", "No Value", "USER1 AUX: Rx Vol", ""},
    {62, "VP NAV1 RxVolumeKnob", "", "No Value", "USER1 NAV1: Rx Vol", ""},
    {63, "VP NAV2 RxVolumeKnob", "", "No Value", "USER1 NAV2: Rx Vol", ""},
    {64, "VP NAV3 RxVolumeKnob", "", "No Value", "USER1 NAV3: Rx Vol", ""},
    {65, "VP NAV4 RxVolumeKnob", "", "No Value", "USER1 NAV4: Rx Vol", ""},
    {66, "VP ICS RxVolumeKnob", "", "No Value", "USER1 ICS Vol", ""},
    {67, "VP MASTER RxVolumeKnob", "", "No Value", "USER1 RX Vol", ""},
    {68, "VP VOX RxVolumeKnob", "", "No Value", "USER1 VOX Vol", ""},
    {69, "VP TxRotaryKnob", "", "No Value", "USER1 TX SELECT", ""},
    {70, "VP LockButtonLegends", "", "0", "Lock Button Legends", ""},
    {71, "COM1", "B:1.AC.00", "1", "COM1:", ""},
    {72, "COM2", "B:1.AC.01", "1", "COM2:", ""},
    {73, "COM3", "B:1.AC.02", "1", "COM3:", ""},
    {74, "COM4", "B:1.AC.03", "1", "COM4:", ""},
    {75, "COM5", "B:1.AC.04", "1", "COM5:", ""},
    {76, "COM6", "B:1.AC.05", "1", "COM6:", ""},
    {77, "COM7", "B:1.AC.06", "1", "COM7:", ""},
    {78, "COM8", "B:1.AC.07", "1", "COM8:", ""},
    {79, "COM9", "B:1.AC.08", "1", "COM9:", ""},
    {80, "COM10", "B:1.AC.09", "1", "AUX:", ""},
    {81, "NAV1", "B:1.AC.0A", "2", "NAV1:", ""},
    {82, "NAV2", "B:1.AC.0B", "2", "NAV2:", ""},
    {83, "NAV3", "B:1.AC.0C", "2", "NAV3:", ""},
    {84, "NAV4", "B:1.AC.0D", "2", "NAV4:", ""},
    {85, "DIRECT1", "B:1.AC.0E", "2", "DIRECT1:", ""},
    {86, "DIRECT2", "B:1.AC.0F", "2", "DIRECT2:", ""},
    {87, "DIRECT3", "B:1.AC.10", "2", "DIRECT3:", ""},
    {88, "DIRECT4", "B:1.AC.11", "2", "DIRECT4:", ""},
    {89, "USER1 CVR", "B:1.AC.12", "4", "CVR1:", ""},
    {90, "USER2 CVR", "B:1.AC.13", "4", "CVR2:", ""},
    {91, "COM1 Rx I/P Lvl", "D:0.52.00", "7.75", "COM1", "RxInputLevels"},
    {92, "COM2 Rx I/P Lvl", "D:0.52.03", "7.75", "COM2", "RxInputLevels"},
    {93, "COM3 Rx I/P Lvl", "D:0.52.02", "7.75", "COM3", "RxInputLevels"},
    {94, "COM4 Rx I/P Lvl", "D:0.52.01", "7.75", "COM4", "RxInputLevels"},
    {95, "COM5 Rx I/P Lvl", "D:0.54.00", "7.75", "COM5", "RxInputLevels"},
    {96, "COM6 Rx I/P Lvl", "D:0.54.03", "7.75", "COM6", "RxInputLevels"},
    {97, "COM7 Rx I/P Lvl", "D:0.54.02", "7.75", "COM7", "RxInputLevels"},
    {98, "COM8 Rx I/P Lvl", "D:0.54.01", "7.75", "COM8", "RxInputLevels"},
    {99, "COM9 Rx I/P Lvl", "D:0.56.00", "7.75", "COM9", "RxInputLevels"},
    {100, "COM10 Rx I/P Lvl", "D:0.56.03", "7.75", "AUX", "RxInputLevels"},
    {101, "NAV1 Rx I/P Lvl", "D:0.56.02", "7.75", "NAV1", "RxInputLevels"},
    {102, "NAV2 Rx I/P Lvl", "D:0.56.01", "7.75", "NAV2", "RxInputLevels"},
    {103, "NAV3 Rx I/P Lvl", "D:0.58.00", "7.75", "NAV3", "RxInputLevels"},
    {104, "NAV4 Rx I/P Lvl", "D:0.58.03", "7.75", "NAV4", "RxInputLevels"},
    {105, "DIRECT1 Rx I/P Lvl", "D:0.5E.00", "7.50", "DIRECT1", "DirectRxInputLevels"},
    {106, "DIRECT2 Rx I/P Lvl", "D:0.5E.03", "7.50", "DIRECT2", "DirectRxInputLevels"},
    {107, "DIRECT3 Rx I/P Lvl", "D:0.5E.02", "7.50", "DIRECT3", "DirectRxInputLevels"},
    {108, "DIRECT4 Rx I/P Lvl", "D:0.5E.01", "7.50", "DIRECT4", "DirectRxInputLevels"},
    {109, "COM1 Tx Lvl", "D:1.52.00", "0.250", "COM1", "TxLevels"},
    {110, "COM2 Tx Lvl", "D:1.52.03", "0.250", "COM2", "TxLevels"},
    {111, "COM3 Tx Lvl", "D:1.54.00", "0.250", "COM3", "TxLevels"},
    {112, "COM4 Tx Lvl", "D:1.54.03", "0.250", "COM4", "TxLevels"},
    {113, "COM5 Tx Lvl", "D:1.54.02", "0.250", "COM5", "TxLevels"},
    {114, "COM6 Tx Lvl", "D:1.54.01", "0.250", "COM6", "TxLevels"},
    {115, "COM7 Tx Lvl", "D:1.56.00", "0.100", "COM7", "TxLevels"},
    {116, "COM8 Tx Lvl", "D:1.56.03", "0.100", "COM8", "TxLevels"},
    {117, "COM9 Tx Lvl", "D:1.56.02", "0.100", "COM9", "TxLevels"},
    {118, "COM10 Tx Lvl", "D:1.56.01", "0.100", "AUX", "TxLevels"},
    {119, "Rx Audio Detector Lvl", "D:0.5A.03", "-15", "USER1/2 Level:", "RxAudioDetectLevels"},
    {120, "USER1 Rx Composite O/P Lvl", "D:0.5A.02", "1.00", "USER1 Level:", "RxCompositeOutputLevels"},
    {121, "USER2 Rx Composite O/P Lvl", "D:0.5C.02", "1.00", "USER2 Level:", "RxCompositeOutputLevels"},
    {122, "USER1 DIR Rx Volume", "D:0.58.02", "-12", "USER1 Level:", "DirectRxVolumeLevels"},
    {123, "USER2 DIR Rx Volume", "D:0.58.01", "-12", "USER2 Level:", "DirectRxVolumeLevels"},
    {124, "COM7 Duplex", "I:1.AA.01.LE", "0", "COM7 Duplex", ""},
    {125, "COM8 Duplex", "I:1.AA.02.LE", "0", "COM8 Duplex", ""},
    {126, "COM9 Duplex", "I:1.AA.03.LE", "0", "COM9 Duplex", ""},
    {127, "COM10 Duplex", "I:1.AA.04.LE", "0", "AUX Duplex", ""},
    {128, "USER1 Rx Sidetone Lvl", "D:0.5A.00", "-12", "USER1 COM1 thru AUX RX input Level on PHN output:", "RxSideToneLevels"},
    {129, "USER2 Rx Sidetone Lvl", "D:0.5C.00", "-12", "USER2 COM1 thru AUX RX input Level on PHN output:", "RxSideToneLevels"},
    {130, "USER1 Artificial Sidetone Lvl", "D:1.52.02", "-15", "USER1 MIC output signal Level on PHN output:", "ArtificialSideToneLevels"},
    {131, "USER2 Artificial Sidetone Lvl", "D:1.52.01", "-15", "USER2 MIC output signal Level on PHN output:", "ArtificialSideToneLevels"},
    {132, "COM7 Artifical Sidetone Enabled", "I:0.A0.05", "No Value", "COM7 Artificial Sidetone Enable", ""},
    {133, "COM8 Artifical Sidetone Enabled", "I:0.A0.06", "No Value", "COM8 Artificial Sidetone Enable", ""},
    {134, "COM9 Artifical Sidetone Enabled", "I:0.A0.07.LE", "No Value", "COM9 Artificial Sidetone Enable", ""},
    {135, "COM10 Artifical Sidetone Enabled", "I:0.A0.08.LE", "No Value", "AUX Artificial Sidetone Enable", ""},
    {136, "User Assignment", "I:1.AA.06.LE", "0", "USER3 to USER8 (Passengers) Assignment:", ""},
    {137, "User Headset Impedance", "I:0.A0.01.LE", "1", "Headset Impedance:", ""},
    {138, "PAX Direct Audio Enable", "I:0.A0.04", "1", "USER3 to USER8 (Passengers) Listen to Direct Audio", ""},
    {139, "MUTE Rx", "I:0.A0.02", "0", "Mute Rx Audio", ""},
    {140, "MUTE ICS", "I:1.AA.05", "0", "Mute ICS Audio", ""},
    {141, "MUTE Music", "", "1", "Mute Music Audio (Note: always enabled)", ""},
    {142, "USER1 CVR O/P Lvl", "D:0.5A.01", "0.500", "Receive Only", "CvrOutputLevels"},
    {143, "USER1 CVR 2 x O/P Lvl", "", "1.000", "USER1 Mic Only", "CvrOutputLevels2"},
    {144, "USER1 CVR 1/2 O/P Lvl", "", "0.250", "Music Only", "CvrOutputLevels3"},
    {145, "USER2 CVR O/P Lvl", "D:0.5C.01", "0.500", "Receive Only", "CvrOutputLevels"},
    {146, "USER2 CVR 2 x O/P Lvl", "", "1.000", "USER2 Mic Only", "CvrOutputLevels2"},
    {147, "USER2 CVR 1/2 O/P Lvl", "", "0.250", "Music Only", "CvrOutputLevels3"},
    {148, "USER1 MUSIC O/P Lvl", "D:1.58.02", "-9", "Output Level:", "MusicOutputLevels"},
    {149, "USER1 MUSIC Attenuation Lvl", "D:1.58.00", "-18", "Attenuation Level (During Mute Function):", "MusicAttenuationLevels"},
    {150, "USER2 MUSIC O/P Lvl", "D:1.58.01", "-9", "Output Level:", "MusicOutputLevels"},
    {151, "USER2 MUSIC Attenuation Lvl", "D:1.58.03", "-18", "Attenuation Level (During Mute Function):", "MusicAttenuationLevels"},
    {152, "MUSIC Left I/P Lvl", "", "0.400", "Music Left (Front Panel & Rear Connector):", ""},
    {153, "MUSIC Right I/P Lvl", "", "0.400", "Music Right (Front Panel & Rear Connector):", ""},
    {154, "ICS Type", "I:1.AA.00.LE", "1", "Rated Input and Output Levels:", ""},
    {155, "ICS Type1 Loads", "D:1.50.01", "0", "Type 1 External Loads:", "Type1ExternalLoads"},
    {156, "ICS Type2 Loads", "D:1.50.03", "1", "Type 2 External Loads:", "Type2ExternalLoads"},
    {157, "Lighting Voltage", "D:1.50.02", "2", "Rated Input Level:", "BacklightingLevels"},
    {158, "VOX Delay Time", "D:1.50.00", "1.00", "VOX OFF Delay Time:", "VoxDelayLevels"},
    {159, "USER2 Control Head", "B:1.AC.58", "0", "USER2 Control Type:", ""},
    {160, "J3Pin5", "", "0", "Pin 5:", ""},
    {161, "J3Pin18", "", "0", "Pin 18:", ""},
    {162, "J3Pin23", "", "0", "Pin 23:", ""},
    {163, "DEV13 I/O_7", "I:1.AA.07.LE", "No Value", "", ""},
    {164, "DEV13 I/O_8", "I:1.AA.08.LE", "No Value", "", ""},
    {165, "DEV14 I/O_2", "I:1.AC.02", "No Value", "", ""},
    {166, "DEV14 I/O_3", "I:1.AC.03", "No Value", "", ""},
    {167, "DEV15 I/O_0", "I:1.AE.00", "No Value", "", ""},
    {168, "DEV15 I/O_1", "I:1.AE.01", "No Value", "", ""},
    {169, "DEV15 I/O_2", "I:1.AE.02", "No Value", "", ""},
    {170, "DEV15 I/O_3", "I:1.AE.03", "No Value", "", ""},
    {171, "DEV15 I/O_4", "I:1.AE.04", "No Value", "", ""},
    {172, "DEV15 I/O_5", "I:1.AE.05", "No Value", "", ""},
    {173, "DEV15 I/O_6", "I:1.AE.06", "No Value", "", ""},
    {174, "DEV15 I/O_7", "I:1.AE.07", "No Value", "", ""},
    {175, "DEV15 I/O_8", "I:1.AE.08", "No Value", "", ""},
};

using Rows = QList<int>;

// Both ends belong to the range: 81 to 84 gives 81, 82, 83 and 84. When last is below first the
// loop does not run and the list is empty.
Rows va12001TestRange(int first, int last)
{
    Rows rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

// The rows that the signals caught by the spy refreshed in one column, in signal order.
Rows va12001RefreshedRows(const QSignalSpy &changed, int column)
{
    // Rows signalled twice stay in the list twice, so comparing with this result checks the number
    // and the order of the refreshes as well as the rows.
    Rows rows;
    for (const QList<QVariant> &signal : changed) {
        const QModelIndex first = signal.at(0).toModelIndex();
        const QModelIndex last = signal.at(1).toModelIndex();
        // A signal is counted under its first column only. A block of rows is spread out, so one
        // signal for rows 167 to 175 adds nine entries.
        if (first.column() == column)
            rows += va12001TestRange(first.row(), last.row());
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots as tests, feeds a test from the slot of the same name ending in
// _data, and calls init() and cleanup() around each test and each of its data rows. The private
// helpers are not slots, so they are not run as tests.
class tst_Va12001Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_matchesDump();
    void rowGroups();
    void radioDefaults_followRadio();
    void flags_followRows();
    void readModelData_rereadsTables();
    void displayTexts_data();
    void displayTexts();
    void captions_followLegends();
    void lookupValues();
    void legendBytes_throughConversionTable();
    void unusedIcsLoads_writeLastCode();
    void wiperLevels_fitTheX9408OnTapsOfTheirOwn();
    void derivedPins_data();
    void derivedPins();
    void newRadio_resetsLevels_data();
    void newRadio_resetsLevels();
    void legendChange_refreshesCaptions_data();
    void legendChange_refreshesCaptions();
    void cvrLevel_movesOtherOutputs();
    void icsType_resetsLoads();
    void controlHead_setsPin23();
    void duplicateLegend_warnsOnceAndStores();
    void noLegend_neverWarns();

private:
    bool setRow(int row, const QVariant &value);
    QVariant value(int row) const;
    QString display(int row, const QVariant &value) const;

    // Owned here and replaced by init(). It is null outside a running test, so the helpers may
    // only be called between init() and cleanup().
    std::unique_ptr<Va12001Model> m_model;
};

// Runs once, before the first model is built. A failed check here makes Qt Test skip the test
// functions, so a missing data file shows as one failure and not as many wrong values.
void tst_Va12001Model::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

// Builds the model anew so that no edit of one test or data row reaches the next. newFile() comes
// last and leaves the default values in the rows, which the tests take as their starting point.
void tst_Va12001Model::init()
{
    m_model = std::make_unique<Va12001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

// Called after a failed test too, so a model left half edited by an early return is still
// destroyed.
void tst_Va12001Model::cleanup()
{
    m_model.reset();
}

// Edits the way a view does, through setData() on the current value column, so the consequences
// for other rows take place. The result is false when the value is the one already stored, which
// noLegend_neverWarns() checks. Tests that only need a starting state use setCurrentValue()
// instead.
bool tst_Va12001Model::setRow(int row, const QVariant &value)
{
    return m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Gives the stored value and not its display text: a switch answers 0 or 1 here where display()
// gives a legend or "OFF".
QVariant tst_Va12001Model::value(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::EditRole);
}

// Formats the value passed in, which need not be stored in the row. The knob rows are the
// exception, as captions_followLegends() shows.
QString tst_Va12001Model::display(int row, const QVariant &value) const
{
    return m_model->valueDisplayRole(row, value).toString();
}

// Pins the answers that depend on no edit: the size of the table, the product texts and the two
// properties that split the rows into ranges.
void tst_Va12001Model::shape_fixedAnswers()
{
    QCOMPARE(m_model->rowCount(), 176);
    QCOMPARE(m_model->columnCount(), 15);
    QCOMPARE(m_model->objectName(), QStringLiteral("Va12001Model"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA12-001"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Audio Controller - Ten Transceiver"));
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA12-001"));
    QCOMPARE(m_model->legendsGroupName(), QStringLiteral("Legends"));
    QVERIFY(m_model->productDataFile().endsWith(QStringLiteral("/products/va12001/va12001.dat")));
    QVERIFY(m_model->toJsonObject().isEmpty());
    QCOMPARE(m_model->headerData(175, Qt::Vertical).toString(), QStringLiteral("DEV15 I/O_8"));
    // Sections past the table, the horizontal header and other roles are the base's.
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Current Value"));
    QVERIFY(m_model->headerData(10, Qt::Vertical, Qt::EditRole).toString() != QStringLiteral("COM10 Label"));

    for (int row = 0; row < 176; ++row) {
        // Rows 163 to 175 are the derived pins, which have no control: 162 is the last row that
        // answers true.
        QCOMPARE(m_model->rowHasWidget(row), row < 163);
        // False for rows 17 to 70 only, the virtual panel rows: 16 is true, 17 and 70 are false,
        // 71 is true again.
        QCOMPARE(m_model->rowEffectsConnectors(row), row < 17 || row > 70);
    }
}

// Compares five answers per row in one string, so that a mismatch prints the whole row at once.
// Row 91 gives "91: COM1 Rx I/P Lvl|D:0.52.00|7.75|COM1|RxInputLevels" on both sides.
void tst_Va12001Model::rowTable_matchesDump()
{
    // Checked before the loop, since the loop walks the expected entries and would not notice a
    // model row that has none.
    QCOMPARE(int(sizeof(va12001ExpectedRows) / sizeof(va12001ExpectedRows[0])), m_model->rowCount());
    for (const Va12001ExpectedRow &expected : va12001ExpectedRows) {
        const int row = expected.row;
        // Null for a row without a level table, which the string below has to turn into an empty
        // text before any use.
        const LookUpTable *table = m_model->lookupTable(row);
        const QString dump = QStringList{m_model->headerData(row, Qt::Vertical).toString(),
                                         m_model->memoryDotAddress(row),
                                         m_model->data(m_model->index(row, Va12001Model::DefaultValueColumn), Qt::EditRole).toString(),
                                         m_model->nameDisplayRole(row).toString(),
                                         table ? table->groupName() : QString()}
                                 .join(QLatin1Char('|'));
        const QString lifted = QStringList{QString::fromLatin1(expected.key), QString::fromLatin1(expected.address),
                                           QString::fromLatin1(expected.defaultValue),
                                           QString::fromLatin1(expected.caption), QString::fromLatin1(expected.levelTable)}
                                   .join(QLatin1Char('|'));
        // The row number is put in front of both texts because a failure ends the test at the
        // first differing row, and the message is then the only hint to where it was.
        QCOMPARE(QStringLiteral("%1: %2").arg(row).arg(dump), QStringLiteral("%1: %2").arg(row).arg(lifted));
        // A new file starts from the defaults.
        if (row < 163)
            QCOMPARE(m_model->currentValue(row).toString(), QString::fromLatin1(expected.defaultValue));
    }
    // No caption is a null value, not an empty text.
    QVERIFY(!m_model->nameDisplayRole(35).isValid());
    QVERIFY(!m_model->nameDisplayRole(163).isValid());
    // The undo text is the caption without its final colon.
    QCOMPARE(m_model->undoNameDisplayRole(128).toString(), QStringLiteral("USER1 COM1 thru AUX RX input Level on PHN output"));
}

// Checks the row arithmetic that ties the groups together. Rows 71 to 90 hold the radios, and
// legends, switches, knobs and levels each lead back to one of them.
void tst_Va12001Model::rowGroups()
{
    using RT = Va12001Model::RadioTypes;
    // The argument is a set of flags, and the answer is the union of their rows in ascending
    // order. 0x02 covers 81 to 88, which 0x08 and 0x10 cover in two halves, 81 to 84 and 85 to 88.
    // So 0x1F names those eight rows twice and must still list each row of 71 to 90 once.
    QCOMPARE(m_model->radioRows(RT(0x02)), va12001TestRange(81, 88));
    QCOMPARE(m_model->radioRows(RT(0x18)), va12001TestRange(81, 88));
    QCOMPARE(m_model->radioRows(RT(0x1F)), va12001TestRange(71, 90));
    QCOMPARE(m_model->radioRows(RT(0x08)), va12001TestRange(81, 84));
    QCOMPARE(m_model->radioRows(RT(0x05)), (va12001TestRange(71, 80) + Rows{89, 90}));
    // No flag set selects no row; it does not mean "no filter".
    QCOMPARE(m_model->radioRows(RT()), Rows());
    // The receive levels follow the same flags: 0x01 brings 91 to 100 and 0x08 brings 101 to 104,
    // which join into one range.
    QCOMPARE(m_model->radioRxLevelRows(RT(0x09)), va12001TestRange(91, 104));
    QCOMPARE(m_model->radioRxLevelRows(RT(0x10)), va12001TestRange(105, 108));
    QCOMPARE(m_model->radioTxLevelRows(RT(0x04)), (Rows{142, 143, 144, 145}));
    QCOMPARE(m_model->radioTxLevelRows(RT(0x05)), (va12001TestRange(109, 118) + Rows{142, 143, 144, 145}));
    QCOMPARE(m_model->buttonLegendRows(), va12001TestRange(1, 16));
    QCOMPARE(m_model->vpButtonLegendRows(), va12001TestRange(17, 35));
    QCOMPARE(m_model->vpTxEnableSwitchRows(), va12001TestRange(36, 45));
    QCOMPARE(m_model->vpRxEnableSwitchRows(), va12001TestRange(46, 49));
    QCOMPARE(m_model->vpTxVolumeKnobRows(), va12001TestRange(52, 61));
    QCOMPARE(m_model->vpRxVolumeKnobRows(), va12001TestRange(62, 65));
    // The controls that belong to no single radio have one getter each, gathered here in one list
    // to compare them together.
    QCOMPARE((Rows{m_model->vpEmerNormSwitch_Row(), m_model->vpXmitIcsSwitch_Row(), m_model->vpIcsVolumeKnob_Row(),
                   m_model->vpMasterRxVolumeKnob_Row(), m_model->vpVoxVolumeKnob_Row(), m_model->vpTxRotatryKnob_Row()}),
             (Rows{50, 51, 66, 67, 68, 69}));

    // First and last rows of each group with their radio row. The distance is constant within a
    // group: legends 1 + 70 = 71, switches 36 + 35 = 71, knobs 52 + 19 = 71, receive levels 91 -
    // 20 = 71, transmit levels 109 - 38 = 71. A radio row leads to itself, and the recorder levels
    // share one row per user, 142 to 144 going to 89 and 145 to 147 to 90.
    const QList<QPair<int, int>> rtRows = {{1, 71}, {14, 84}, {36, 71}, {49, 84}, {52, 71}, {65, 84}, {71, 71},
                                           {90, 90}, {91, 71}, {108, 88}, {109, 71}, {118, 80}, {142, 89},
                                           {144, 89}, {145, 90}, {147, 90}};
    for (const auto &pair : rtRows)
        QCOMPARE(m_model->assignedRtRow(pair.first), pair.second);
    // Rows tied to no radio answer -1. Several lie right beside a group, such as 15 after the last
    // radio legend and 119 after the last transmit level, so an off-by-one in a range shows here.
    for (int row : Rows{0, 15, 16, 17, 35, 50, 51, 66, 70, 119, 141, 148, 175})
        QCOMPARE(m_model->assignedRtRow(row), -1);
    // The way back from radio to faceplate legend exists for 71 to 84 only. The rows 85 to 90 have
    // no editable legend and answer -1.
    QCOMPARE(m_model->rtButtonLabelRow(71), 1);
    QCOMPARE(m_model->rtButtonLabelRow(84), 14);
    QCOMPARE(m_model->rtButtonLabelRow(85), -1);
    QCOMPARE(m_model->rtButtonLabelRow(90), -1);
    // With a legend row the legend is used, so row 80 gives "AUX" and not its key "COM10". Without
    // one the key itself is used, as for 86 and 90, and a row outside 71 to 90 gives an empty
    // text.
    QCOMPARE(m_model->rtButtonLegend(80), QStringLiteral("AUX"));
    QCOMPARE(m_model->rtButtonLegend(86), QStringLiteral("DIRECT2"));
    QCOMPARE(m_model->rtButtonLegend(90), QStringLiteral("USER2 CVR"));
    QCOMPARE(m_model->rtButtonLegend(91), QString());

    // Row and number of the legend set it chooses from. The number is the key below "Legends" in
    // the product file, so row 34 with set 6 reads "Legends/6". Faceplate and virtual panel rows
    // share sets: 1 to 10 and 17 to 26 both use set 1.
    const QList<QPair<int, int>> legendSets = {{1, 1}, {10, 1}, {17, 1}, {26, 1}, {11, 2}, {30, 2}, {15, 3},
                                               {31, 3}, {32, 4}, {16, 5}, {33, 5}, {35, 5}, {34, 6}};
    for (const auto &pair : legendSets)
        QCOMPARE(m_model->data(m_model->index(pair.first, 0), Va12001Model::LegendSetRole).toInt(), pair.second);
    QVERIFY(!m_model->data(m_model->index(0, 0), Va12001Model::LegendSetRole).isValid());
    QVERIFY(!m_model->data(m_model->index(36, 0), Va12001Model::LegendSetRole).isValid());

    // The type is an index into a fixed list. An index past the end and a negative one both give
    // "Unknown" and do not read outside the list.
    QCOMPARE(Va12001Model::controlHeadType(2), QStringLiteral("VCH3"));
    QCOMPARE(Va12001Model::controlHeadType(5), QStringLiteral("Unknown"));
    QCOMPARE(Va12001Model::controlHeadType(-1), QStringLiteral("Unknown"));
}

// The default of a level row is not fixed but follows the radio chosen in its radio row: 109 and
// 91 look at row 71, 110 looks at row 72. Row 115 belongs to row 77 and yet keeps the default of
// its table.
void tst_Va12001Model::radioDefaults_followRadio()
{
    // A radio with another transmit level (0.120) moves COM1's default, not COM7's.
    const QString txDefault = m_model->lookupTable(115)->defaultValue();
    // The two defaults must differ to begin with, or the later checks could not tell a radio's
    // level from the table's.
    QVERIFY(txDefault != m_model->defaultValue(109).toString());
    setRow(71, 10);
    setRow(77, 10);
    QCOMPARE(m_model->defaultValue(109).toString(), QStringLiteral("0.120"));
    QCOMPARE(m_model->defaultValue(91).toString(), QStringLiteral("4.50"));
    QCOMPARE(m_model->defaultValue(115).toString(), txDefault);
    // An unknown radio has no level: the entry nearest to 0.
    setRow(72, 9999);
    QCOMPARE(m_model->defaultValue(110).toString(), QStringLiteral("0.050"));
}

// An unused row can lose its flags in two ways: a level without a radio stays enabled but cannot
// be selected, while a row that is fixed, computed or belongs to the other intercom type is
// disabled.
void tst_Va12001Model::flags_followRows()
{
    auto flags = [this](int row) { return m_model->flags(m_model->index(row, 0)); };
    QVERIFY(flags(91) & Qt::ItemIsSelectable);
    // Radio 0 takes selection away from both level rows of the radio, 91 and 109. Row 92 hangs on
    // row 72 and must keep it.
    setRow(71, 0);
    QVERIFY(!(flags(91) & Qt::ItemIsSelectable));
    QVERIFY(flags(91) & Qt::ItemIsEnabled);
    QVERIFY(!(flags(109) & Qt::ItemIsSelectable));
    QVERIFY(flags(92) & Qt::ItemIsSelectable);
    // The same rule for the recorders: row 89 governs 142, while 145 hangs on row 90 and is
    // untouched.
    setRow(89, 0);
    QVERIFY(!(flags(142) & Qt::ItemIsSelectable));
    QVERIFY(flags(145) & Qt::ItemIsSelectable);
    // Disabled whatever the settings. Among them 143, 144, 146 and 147 are computed from 142 and
    // 145, so a user edit would break that relation.
    for (int row : Rows{141, 143, 144, 146, 147, 152, 153})
        QVERIFY(!(flags(row) & Qt::ItemIsEnabled));

    // The stored type counts from 0: value 1 enables the Type 2 loads in row 156 and value 0 the
    // Type 1 loads in row 155. Exactly one of the two rows is enabled at a time.
    setRow(154, 1);
    QVERIFY(!(flags(155) & Qt::ItemIsEnabled));
    QVERIFY(flags(156) & Qt::ItemIsEnabled);
    setRow(154, 0);
    QVERIFY(flags(155) & Qt::ItemIsEnabled);
    QVERIFY(!(flags(156) & Qt::ItemIsEnabled));
    // Other columns keep the base's flags.
    QVERIFY(m_model->flags(m_model->index(152, 3)) & Qt::ItemIsEnabled);
}

// A second read has to update the existing tables in place. Callers hold pointers to them, so
// replaced tables would leave those pointers dangling or stale.
void tst_Va12001Model::readModelData_rereadsTables()
{
    const QList<LookUpTable *> tables = m_model->lookupTables();
    // The number of different table names in the expected rows. Rows share tables, for example 109
    // to 118 all use TxLevels.
    QCOMPARE(tables.size(), 17);
    const QString file = m_model->productDataFile();

    // Another default in the file: a re-read shows it, with the same tables and bindings.
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("VoxDelayLevels/default"), QStringLiteral("2.50"));
    // Writes the changed default to the file at once, before the model reads it again.
    settings.sync();
    // Comparing the child count finds objects that a second read would add beside the old ones,
    // which the unchanged table list alone would not show.
    const int children = m_model->children().size();
    m_model->readModelData(false);
    QCOMPARE(m_model->lookupTables(), tables);
    QCOMPARE(m_model->children().size(), children);
    QCOMPARE(m_model->defaultValue(158).toString(), QStringLiteral("2.50"));
    // A second read that bound the rows again without clearing them first would list 109 to 118
    // twice.
    QCOMPARE(m_model->lookupTable(109)->rows(), va12001TestRange(109, 118));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
}

// Values come as numbers and as texts, since both reach the model: edits may pass either. The
// expected text also fixes the decimals, which differ by table: 0.25 becomes "0.250 Vrms" on row
// 109, while 1.5 becomes "1.50 s" on row 158.
void tst_Va12001Model::displayTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("tx level") << 109 << QVariant(0.25) << "0.250 Vrms";
    QTest::newRow("rx level") << 91 << QVariant("7.75") << "7.75 Vrms";
    QTest::newRow("composite") << 120 << QVariant("1.5") << "1.50 Vrms";
    QTest::newRow("cvr 1/2") << 147 << QVariant("0.25") << "0.250 Vrms";
    QTest::newRow("vox delay") << 158 << QVariant(1.5) << "1.50 s";
    QTest::newRow("detector") << 119 << QVariant("-15") << "-15 dB";
    QTest::newRow("music attenuation") << 151 << QVariant("-18") << "-18 dB";
    // The switch values run against intuition: 1 is off, and 0 is on and shows the legend of the
    // radio.
    QTest::newRow("switch off") << 36 << QVariant(1) << "OFF";
    QTest::newRow("switch on shows legend") << 36 << QVariant(0) << "COM1";
    QTest::newRow("nav switch") << 49 << QVariant(0) << "NAV4";
    // Rows 50 and 51 have a legend at both positions, so 1 does not mean "OFF" here.
    QTest::newRow("emer") << 50 << QVariant(0) << "EMER";
    QTest::newRow("norm") << 50 << QVariant(1) << "NORM";
    QTest::newRow("xmit") << 51 << QVariant(0) << "XMIT";
    QTest::newRow("ics") << 51 << QVariant(1) << "ICS";
    // The selector position counts from the first radio row: 9 + 71 = 80 gives that row's legend
    // "AUX", and 15 + 71 = 86 gives "DIRECT2", which has no legend row and uses its key.
    QTest::newRow("tx selector") << 69 << QVariant(9) << "AUX";
    QTest::newRow("tx selector direct") << 69 << QVariant(15) << "DIRECT2";
    QTest::newRow("lock") << 70 << QVariant(1) << "Enabled";
    QTest::newRow("duplex") << 124 << QVariant(0) << "Disabled";
    // The blank at the end belongs to the expected name and must stay for the comparison to hold.
    QTest::newRow("radio") << 71 << QVariant(1) << "Default Transceiver ";
    QTest::newRow("impedance") << 137 << QVariant(1) << "High Impedance Headsets for All Users";
    QTest::newRow("assignment") << 136 << QVariant(0) << "Passengers Assigned to USER1's Controls";
    QTest::newRow("lighting") << 157 << QVariant(1) << "+14 Vdc";
    QTest::newRow("lighting unknown") << 157 << QVariant(3) << "Undefined Label";
    QTest::newRow("pin 18") << 161 << QVariant(2) << "CREW ICS ISOLATE MODE";
    QTest::newRow("loads") << 156 << QVariant(5) << "5";
    QTest::newRow("control head") << 159 << QVariant(2) << "VCH3";
    // Out of range, the display falls back to the bare number, unlike controlHeadType(5), which
    // answers "Unknown".
    QTest::newRow("control head out of range") << 159 << QVariant(5) << "5";
    QTest::newRow("legend itself") << 5 << QVariant("HF1") << "HF1";
    QTest::newRow("derived pin itself") << 170 << QVariant(1) << "1";
}

// Calls the formatter without storing the value, so values that a row would not normally hold can
// be tried as well. The names fetched here must match the column names of the data slot.
void tst_Va12001Model::displayTexts()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(display(row, value), text);
}

// Captions are built from the current legends when asked for. Only two legends are changed here,
// rows 1 and 10, and the captions of other groups are then read to see that they follow.
void tst_Va12001Model::captions_followLegends()
{
    QCOMPARE(m_model->nameDisplayRole(36).toString(), QStringLiteral("USER1 COM1: Rx Enable"));
    QCOMPARE(m_model->nameDisplayRole(65).toString(), QStringLiteral("USER1 NAV4: Rx Vol"));
    QVERIFY(setRow(1, QStringLiteral("HF1")));
    QVERIFY(setRow(10, QStringLiteral("SAT")));
    QCOMPARE(m_model->nameDisplayRole(71).toString(), QStringLiteral("HF1:"));
    QCOMPARE(m_model->nameDisplayRole(36).toString(), QStringLiteral("USER1 HF1: Rx Enable"));
    QCOMPARE(m_model->nameDisplayRole(91).toString(), QStringLiteral("HF1"));
    // This caption names the first and the last transceiver, so it takes both edits: row 1
    // supplies "HF1" and row 10 supplies "SAT".
    QCOMPARE(m_model->nameDisplayRole(129).toString(), QStringLiteral("USER2 HF1 thru SAT RX input Level on PHN output:"));
    QCOMPARE(m_model->nameDisplayRole(127).toString(), QStringLiteral("SAT Duplex"));
    QCOMPARE(m_model->nameDisplayRole(135).toString(), QStringLiteral("SAT Artificial Sidetone Enable"));
    QCOMPARE(display(36, 0), QStringLiteral("HF1"));

    // Knobs show their own current value whatever is passed.
    setRow(66, 7);
    QCOMPARE(display(66, 3), QStringLiteral("7"));
    QCOMPARE(m_model->data(m_model->index(70, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("Check to prevent the Button Labels on the Faceplate from being changed."));

    // The second caption names the radio of the row's RT row.
    QCOMPARE(m_model->name2DisplayRole(143).toString(), QStringLiteral("Default CVR :"));
    setRow(73, 11);
    // Row 73 is the radio of COM3, and its levels are 73 + 20 = 93 and 73 + 38 = 111. Both must
    // name the new radio followed by a colon.
    QCOMPARE(m_model->name2DisplayRole(93).toString(), QStringLiteral("Becker AR 6201:"));
    QCOMPARE(m_model->name2DisplayRole(111).toString(), QStringLiteral("Becker AR 6201:"));
    // Null for a row that hangs on no radio, and also for the radio row itself, although
    // assignedRtRow() leads from that row to itself.
    QVERIFY(!m_model->name2DisplayRole(119).isValid());
    QVERIFY(!m_model->name2DisplayRole(73).isValid());
}

// Checks the lists offered for a row. They come from three sources: the legend sets in the product
// file, the level tables, and fixed lists in the model.
void tst_Va12001Model::lookupValues()
{
    auto choices = [this](int row) {
        return m_model->data(m_model->index(row, 0), Va12001Model::LookupValuesRole).toStringList();
    };
    // The expected legends are read from the file itself, so this check holds when the file's list
    // changes. Only the presence of "AUX" is asked for by name.
    QSettings file(m_model->productDataFile(), QSettings::IniFormat);
    QCOMPARE(choices(3), file.value(QStringLiteral("Legends/1")).toStringList());
    QVERIFY(choices(3).contains(QStringLiteral("AUX")));
    // "----" stands for no legend and is offered as a choice of its own.
    QCOMPARE(choices(34), (QStringList{QStringLiteral("----"), QStringLiteral("ICS")}));
    QCOMPARE(choices(136).size(), 2);
    QCOMPARE(choices(161), (QStringList{QStringLiteral("USER1 ICS ISOLATE MODE"), QStringLiteral("USER2 ICS ISOLATE MODE"),
                                        QStringLiteral("CREW ICS ISOLATE MODE")}));
    QCOMPARE(choices(155), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QCOMPARE(choices(156).size(), 8);
    QCOMPARE(choices(159), Va12001Model::controlHeadTypes());
    // A level row offers the texts of its table, units included, and not the bare numbers.
    QCOMPARE(choices(109), m_model->lookupTable(109)->displayValues());
    for (int row : {152, 153}) {
        QCOMPARE(choices(row), QStringList{QStringLiteral("1.00 Vrms")});
        QCOMPARE(m_model->data(m_model->index(row, 0), Va12001Model::MinimumValueDisplayRole).toString(),
                 QStringLiteral("0.10 Vrms"));
        QCOMPARE(m_model->data(m_model->index(row, 0), Va12001Model::MaximumValueDisplayRole).toString(),
                 QStringLiteral("1.00 Vrms"));
    }

    // A legend set the file does not list offers "----" alone.
    file.remove(QStringLiteral("Legends/6"));
    // The model is not told to read its data again, so the choices have to be looked up in the
    // file at the time they are asked for.
    file.sync();
    QCOMPARE(choices(34), QStringList{QStringLiteral("----")});
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
}

// Converts in both directions between what the user sees and the bytes kept in memory. A legend
// always fills four bytes, which is why the legend addresses advance by four: 00, 04, 08 and so
// on.
void tst_Va12001Model::legendBytes_throughConversionTable()
{
    // The first character lies outside Latin-1, so a plain narrowing of the text could not give
    // these bytes and the conversion file has to be used.
    const QString notes = QString::fromUtf8("\u266B/io");
    QVERIFY(setRow(3, notes));
    QCOMPARE(m_model->toEmbedded(3), QByteArray("MUIO"));
    QVERIFY(setRow(4, QStringLiteral("HF")));
    // Short legends are filled up with blanks to four bytes, and longer ones are cut after four,
    // as "LONGER" shows two lines below.
    QCOMPARE(m_model->toEmbedded(4), QByteArray("HF  "));
    QVERIFY(setRow(5, QStringLiteral("LONGER")));
    QCOMPARE(m_model->toEmbedded(5), QByteArray("LONG"));
    QCOMPARE(m_model->data(m_model->index(1, Va12001Model::EmbeddedValueColumn), Qt::EditRole).toByteArray(),
             QByteArray("COM1"));

    QCOMPARE(m_model->fromEmbedded(1, QByteArray("MUIO")).toString(), notes);
    // A zero byte ends the legend and the X behind it is dropped. The explicit length is needed,
    // because QByteArray would otherwise stop at the zero itself and never pass the X on. Padding
    // blanks at the end are removed too, as the next line checks.
    QCOMPARE(m_model->fromEmbedded(1, QByteArray("HF\0X", 4)).toString(), QStringLiteral("HF"));
    QCOMPARE(m_model->fromEmbedded(1, QByteArray("TX  ")).toString(), QStringLiteral("TX"));

    // Levels go through their table; radio ids and pins as one byte.
    QVERIFY(setRow(115, QStringLiteral("0.250")));
    // The byte is the code the table lists for "0.250" and has no arithmetic link to the level.
    // Reading the same byte back must give the same text.
    QCOMPARE(m_model->toEmbedded(115), QByteArray("\x22", 1));
    QCOMPARE(m_model->fromEmbedded(115, QByteArray("\x22", 1)).toString(), QStringLiteral("0.250"));
    QVERIFY(setRow(80, 12));
    QCOMPARE(m_model->toEmbedded(80), QByteArray("\x0C", 1));
    QVERIFY(setRow(159, 3));
    QCOMPARE(m_model->toEmbedded(159), QByteArray("\x03", 1));
}

// Only the load row that matches the intercom type in row 154 is really stored. The other one
// writes 0x3F, the last of the 64 taps, whatever value it holds, and reads as "0" whatever byte it
// gets.
void tst_Va12001Model::unusedIcsLoads_writeLastCode()
{
    QCOMPARE(value(154).toInt(), 1);
    QVERIFY(setRow(156, QStringLiteral("2")));
    QCOMPARE(m_model->toEmbedded(156), QByteArray("\x12", 1));
    // Row 155 is disabled while the type is 1, so the value is planted directly. That it is "1"
    // and the byte still comes out as 0x3F shows that the value is ignored.
    m_model->setCurrentValue(155, QStringLiteral("1"));
    QCOMPARE(m_model->toEmbedded(155), QByteArray("\x3F", 1));
    // The conversion depends on row 154 at the time of the call: 0x15 gives "0" here and "1" at
    // the end of the test, once the type is 0.
    QCOMPARE(m_model->fromEmbedded(155, QByteArray("\x15", 1)).toString(), QStringLiteral("0"));
    QCOMPARE(m_model->fromEmbedded(156, QByteArray("\x12", 1)).toString(), QStringLiteral("2"));

    QVERIFY(setRow(154, 0));
    QVERIFY(setRow(155, QStringLiteral("2")));
    QCOMPARE(m_model->toEmbedded(155), QByteArray("\x2A", 1));
    // The switch to type 0 turns the roles round, and the row that wrote 0x12 a moment ago now
    // writes the unused code.
    QCOMPARE(m_model->toEmbedded(156), QByteArray("\x3F", 1));
    QCOMPARE(m_model->fromEmbedded(156, QByteArray("\x12", 1)).toString(), QStringLiteral("0"));
    QCOMPARE(m_model->fromEmbedded(155, QByteArray("\x15", 1)).toString(), QStringLiteral("1"));
}

// Every wiper is an X9408's, 64 taps (00h-3Fh): each level of a wiper row takes a tap the chip
// holds, and no two levels of a table take the same one.
void tst_Va12001Model::wiperLevels_fitTheX9408OnTapsOfTheirOwn()
{
    constexpr int X9408Taps = 64;
    // Counts the rows really examined, so that the loop cannot pass by skipping everything.
    int wiperRows = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->memoryDotAddress(row).startsWith(QLatin1String("D:")))
            continue;
        const LookUpTable *table = m_model->lookupTable(row);
        if (!table)
            continue;
        ++wiperRows;
        const QByteArray codes = table->values();
        QVERIFY(!codes.isEmpty());
        // Made anew for each row, because taps must differ within one table only. Different tables
        // may use the same tap, and rows sharing a table check it again.
        QSet<int> taps;
        for (int i = 0; i < codes.size(); ++i) {
            // char can be signed, and a code such as 0x80 would then be negative and slip under
            // the limit. The cast keeps it at 128, so it fails as it should.
            const int code = quint8(codes.at(i));
            QVERIFY2(code < X9408Taps, qPrintable(QStringLiteral("row %1, %2 level %3: %4")
                                                      .arg(row)
                                                      .arg(table->groupName(), table->displayValues().at(i))
                                                      .arg(code, 2, 16)));
            taps.insert(code);
        }
        // The set drops repeats, so a smaller size means two levels share a tap. Such levels could
        // not be told apart when the byte is read back.
        QVERIFY2(taps.size() == codes.size(), qPrintable(table->groupName()));
    }
    QVERIFY(wiperRows > 0);
}

// Each case names a setting, its value and the two output pins it drives. Row 161 has three
// positions, coded on its pair as 1/0, 0/1 and 1/1. The other settings have their own pairs and
// either move both pins together, as row 137 does, or set them opposite to each other.
void tst_Va12001Model::derivedPins_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("setting");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Rows>("values");

    QTest::newRow("pin 18 at 0") << 161 << 0 << Rows{163, 164} << Rows{1, 0};
    QTest::newRow("pin 18 at 1") << 161 << 1 << Rows{163, 164} << Rows{0, 1};
    QTest::newRow("pin 18 at 2") << 161 << 2 << Rows{163, 164} << Rows{1, 1};
    QTest::newRow("high impedance") << 137 << 1 << Rows{165, 166} << Rows{1, 1};
    QTest::newRow("low impedance") << 137 << 0 << Rows{165, 166} << Rows{0, 0};
    QTest::newRow("pin 5 input") << 160 << 1 << Rows{167, 168} << Rows{1, 0};
    QTest::newRow("pin 5 output") << 160 << 0 << Rows{167, 168} << Rows{0, 1};
    QTest::newRow("pin 23 input") << 162 << 1 << Rows{171, 172} << Rows{1, 0};
    QTest::newRow("pin 23 output") << 162 << 0 << Rows{171, 172} << Rows{0, 1};
    QTest::newRow("vch3 head") << 159 << 2 << Rows{173, 174} << Rows{0, 1};
    QTest::newRow("default head") << 159 << 0 << Rows{173, 174} << Rows{1, 0};
}

void tst_Va12001Model::derivedPins()
{
    QFETCH(int, source);
    QFETCH(int, setting);
    QFETCH(Rows, rows);
    QFETCH(Rows, values);

    // Moves the source to a different value first, because setData() ignores an unchanged one and
    // the pins would not be worked out. A setting of 0 starts from 1, and settings of 1 and 2
    // start from 0.
    m_model->setCurrentValue(source, setting == 0 ? 1 : 0);
    setRow(source, setting);
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(value(rows.at(i)).toInt(), values.at(i));
        // A pin is stored as one byte that holds 0 or 1 itself, without any table.
        QCOMPARE(m_model->toEmbedded(rows.at(i)), QByteArray(1, char(values.at(i))));
    }
}

void tst_Va12001Model::newRadio_resetsLevels_data()
{
    // The lists in "reset" and "levels" run in parallel: the first level belongs to the first row,
    // and so on. The radio differs from the row's default in each case, so the edit is a real
    // change.
    QTest::addColumn<int>("rtRow");
    QTest::addColumn<int>("radio");
    QTest::addColumn<Rows>("reset");
    QTest::addColumn<QStringList>("levels");

    // The default CVR (id 4) sends 7.75 Vrms and takes 0.500 Vrms; the default transceiver
    // (id 1) takes 0.250, halfway between two CVR levels: the lower one.
    QTest::newRow("COM3") << 73 << 4 << Rows{93, 111} << QStringList{"7.75", "0.500"};
    // COM7 to COM10 take the table's default transmit level whatever the radio.
    QTest::newRow("COM8") << 78 << 4 << Rows{98, 116} << QStringList{"7.75", "0.100"};
    // Navigation radios have a receive level but no transmit level, so one row is reset.
    QTest::newRow("NAV2") << 82 << 4 << Rows{102} << QStringList{"7.75"};
    // Direct inputs take their level from a table of their own and end at 7.50, not at the 7.75
    // the other receive rows get from this radio.
    QTest::newRow("DIRECT1") << 85 << 4 << Rows{105} << QStringList{"7.50"};
    // The first level is the one chosen for the radio, and the other two are computed from it:
    // 0.200 doubled is 0.400 and halved is 0.100.
    QTest::newRow("USER1 CVR") << 89 << 1 << Rows{142, 143, 144} << QStringList{"0.200", "0.400", "0.100"};
    QTest::newRow("USER2 CVR") << 90 << 1 << Rows{145, 146, 147} << QStringList{"0.200", "0.400", "0.100"};
}

// Checks both sides of the change: the rows of the radio take their new levels, and the remaining
// level rows keep the value planted before.
void tst_Va12001Model::newRadio_resetsLevels()
{
    QFETCH(int, rtRow);
    QFETCH(int, radio);
    QFETCH(Rows, reset);
    QFETCH(QStringList, levels);

    // Every level row off its default first, so that a reset shows.
    for (int row : va12001TestRange(91, 118) + va12001TestRange(142, 147))
        m_model->setCurrentValue(row, QStringLiteral("9"));
    // Created after the rows are prepared, so that it holds the signals of the one edit only.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(setRow(rtRow, radio));

    for (int row : va12001TestRange(91, 118) + va12001TestRange(142, 147)) {
        if (reset.contains(row))
            QCOMPARE(value(row).toString(), levels.at(reset.indexOf(row)));
        else
            QCOMPARE(value(row).toString(), QStringLiteral("9"));
    }
    // The second caption names the radio, so the rows whose level was reset must also refresh that
    // column, once each and in this order.
    QCOMPARE(va12001RefreshedRows(changed, Va12001Model::Name2Column), reset);
}

// A legend appears in the captions of other rows, and those need a refresh signal. For row 8 they
// are the radio 78, its levels 98 and 116, the duplex row 125 and the sidetone row 133. Navigation
// radios have no duplex or sidetone row, which leaves two.
void tst_Va12001Model::legendChange_refreshesCaptions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<Rows>("refreshed");

    QTest::newRow("COM8") << 8 << Rows{78, 98, 116, 125, 133};
    QTest::newRow("NAV2") << 12 << Rows{82, 102};
    // Rows 128 and 129 join in because their captions name the first and the last transceiver, so
    // only the legends in rows 1 and 10 touch them.
    QTest::newRow("COM1") << 1 << Rows{71, 91, 109, 128, 129};
    // The order is that of the signals and not of the rows: 128 and 129 come before 127 and 135.
    QTest::newRow("COM10") << 10 << Rows{80, 100, 118, 128, 129, 127, 135};
    QTest::newRow("EMER") << 15 << Rows{};
}

void tst_Va12001Model::legendChange_refreshesCaptions()
{
    QFETCH(int, row);
    QFETCH(Rows, refreshed);

    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // No row holds "HF2" in a new file, so the edit raises no duplicate warning that would stop
    // the test.
    QVERIFY(setRow(row, QStringLiteral("HF2")));
    QCOMPARE(va12001RefreshedRows(changed, Va12001Model::NameColumn), refreshed);
}

// The three recorder outputs of a user come from one setting: the second is twice and the third
// half of the first. So 0.800 gives 1.600 and 0.400. Row 146 belongs to the other user and still
// has its default 1.000.
void tst_Va12001Model::cvrLevel_movesOtherOutputs()
{
    QVERIFY(setRow(142, QStringLiteral("0.800")));
    QCOMPARE(value(143).toString(), QStringLiteral("1.600"));
    QCOMPARE(value(144).toString(), QStringLiteral("0.400"));
    QCOMPARE(value(146).toString(), QStringLiteral("1.000"));

    QVERIFY(setRow(145, QStringLiteral("0.100")));
    QCOMPARE(value(146).toString(), QStringLiteral("0.200"));
    QCOMPARE(value(147).toString(), QStringLiteral("0.050"));

    // A level in no list (a file written with other tables) leaves the other two alone.
    QVERIFY(setRow(145, QStringLiteral("0.333")));
    QCOMPARE(value(146).toString(), QStringLiteral("0.200"));
    QCOMPARE(value(147).toString(), QStringLiteral("0.050"));
}

// A change of type clears the loads of the type that is left and keeps those of the type that is
// entered. Both directions are tried.
void tst_Va12001Model::icsType_resetsLoads()
{
    // The default type is 1, so it is first moved to 0; otherwise setting it to 1 would be no
    // change and setRow() would return false.
    m_model->setCurrentValue(154, 0);
    m_model->setCurrentValue(155, QStringLiteral("3"));
    m_model->setCurrentValue(156, QStringLiteral("5"));
    QVERIFY(setRow(154, 1));
    QCOMPARE(value(155).toInt(), 0);
    QCOMPARE(value(156).toString(), QStringLiteral("5"));
    // Row 155 was just cleared, so it gets a value again; without it, the check that it survives
    // the second change would prove nothing.
    m_model->setCurrentValue(155, QStringLiteral("3"));
    QVERIFY(setRow(154, 0));
    QCOMPARE(value(156).toInt(), 0);
    QCOMPARE(value(155).toString(), QStringLiteral("3"));
}

// One edit runs through a chain: the control head in row 159 sets pin 23 in row 162, and that in
// turn sets the derived pins 171 and 172.
void tst_Va12001Model::controlHead_setsPin23()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(setRow(159, 1));
    QCOMPARE(value(162).toInt(), 1);
    QCOMPARE(value(171).toInt(), 1);
    // Fixes the exact signals of the chain: the edited row, then row 162 twice, then the block 167
    // to 175 that holds the derived pins. Dropping or reordering a refresh in the model fails here
    // even when the values are right.
    QCOMPARE(va12001RefreshedRows(changed, Va12001Model::CurrentValueColumn),
             Rows{159} + Rows{162} + Rows{162} + va12001TestRange(167, 175));

    QVERIFY(setRow(159, 2));
    // Type 2 takes the pin back to 0, so the pin follows the head in both directions and does not
    // just stay set once raised.
    QCOMPARE(value(162).toInt(), 0);
    QCOMPARE(value(173).toInt(), 0);
    QCOMPARE(value(174).toInt(), 1);
    QCOMPARE(display(159, value(159)), QStringLiteral("VCH3"));
    // Derived rows have no control: their changes leave the file unmodified.
    m_model->setModified(false);
    QVERIFY(setRow(170, 1));
    QVERIFY(!m_model->isModified());
}

// The warning informs but does not refuse: the box has only to be answered, and the legend is
// stored all the same.
void tst_Va12001Model::duplicateLegend_warnsOnceAndStores()
{
    // Planted with setCurrentValue(), because no answerer exists yet to close a warning box. Two
    // rows hold the legend, so a warning per match would be counted as two below, where one is
    // expected.
    m_model->setCurrentValue(2, QStringLiteral("SAT"));
    m_model->setCurrentValue(4, QStringLiteral("SAT"));
    {
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 2);
        QVERIFY(setRow(3, QStringLiteral("SAT")));
        QCOMPARE(answer.answeredCount(), 1);
        QCOMPARE(answer.title(), QStringLiteral("Duplicate Labels"));
        QCOMPARE(answer.text(), QStringLiteral("Note: The label SAT has already been assigned."));
    }
    QCOMPARE(value(3).toString(), QStringLiteral("SAT"));

    // The legend is shown as it is, never as markup.
    {
        // Answers by hand to look at the box while it is open. accept() closes it, which lets the
        // edit under test go on.
        CorvaneTest::ModalAnswerer answer([](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            box->accept();
        });
        m_model->setCurrentValue(6, QStringLiteral("<b>"));
        QVERIFY(setRow(7, QStringLiteral("<b>")));
        QVERIFY(answer.answered());
    }
    // The virtual-panel legends are not the faceplate's.
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    // Rows 2, 3 and 4 hold "SAT" at this point, so a search that included the virtual panel row
    // would warn.
    QVERIFY(setRow(17, QStringLiteral("SAT")));
    QVERIFY(!none.answered());
}

// "----" means that a position has no legend, so several rows may hold it without being
// duplicates.
void tst_Va12001Model::noLegend_neverWarns()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(setRow(5, QStringLiteral("----")));
    QVERIFY(setRow(3, QStringLiteral("----")));
    // The same value again is no change, so setData() answers false. setRow() calls that expect
    // true therefore need a value that differs from the stored one.
    QVERIFY(!setRow(3, QStringLiteral("----")));
    QCOMPARE(value(3).toString(), QStringLiteral("----"));
    QVERIFY(!answer.answered());
}

// The class carries Q_OBJECT and is defined in a .cpp, so the code moc generates for it has to be
// included below, after the full class definition.
CORVANE_TEST_MAIN(tst_Va12001Model)
#include "tst_va12001model.moc"
