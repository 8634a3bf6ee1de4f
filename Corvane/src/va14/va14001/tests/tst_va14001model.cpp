/*
 * Tests the VA14-001 data models of both hardware versions against tables written out by hand.
 * initTestCase() installs the product data files and writes small lookup tables of audio systems,
 * music systems and Bluetooth devices, whose values the expected results refer to. Each test then
 * makes its own model with makeVa14Model() and works on it through editOf(), displayOf() and
 * setRow(), so edits do not leak from one test to the next. The files are shared, however: the two
 * command list tests change or remove the first version's data file and must install it again.
 * Much of the behaviour hangs on the profile row, which decides what can be edited and which
 * system feeds the derived rows.
 */
#ifndef Q_MOC_RUN
#include "va14001model.h"
#include "va14001modelv2.h"

#include "audiosystemsmodel.h"
#include "bluetoothdevices.h"
#include "lookuptable.h"
#include "musicsystemsmodel.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <iterator>
#include <memory>
#endif

namespace {

// One row of the model as fullDump_equalsRowTables() prints it. All texts are compared literally,
// so an address or default has to be written just as the model returns it.
struct Va14ExpectedRow
{
    int row;
    const char *key;
    const char *address;
    const char *defaultValue;
    const char *caption; // empty: none
};

// Both row tables as the product's description gives them.
const Va14ExpectedRow va14ExpectedRowsV1[] = {
    {0, "Comments", "", "", ""},
    {1, "A/C Audio System", "B:0.A0.40", "1", "AIRCRAFT AUDIO SYSTEM:"},
    {2, "A/C Music System", "B:0.A0.42", "1", "AIRCRAFT MUSIC SYSTEM:"},
    {3, "Bluetooth Source", "B:0.A0.41", "0", "BLUETOOTH DEVICE SELECTION:"},
    {4, "Serial Port Settings", "", "2", "SERIAL PORT SETTINGS"},
    {5, "Music Left+ Attenuate", "D:0.A2.00", "1.00", "MUSIC LEFT LEVEL:"},
    {6, "Music Right+ Attenuate", "D:0.A2.02", "1.00", "MUSIC RIGHT LEVEL:"},
    {7, "Mic Bias", "", "0", "MIC BIAS:"},
    {8, "Sidetone Audio", "", "0", "SIDETONE AUDIO"},
    {9, "BT Volume", "", "9", "BLUETOOTH VOLUME:"},
    {10, "BT Profile", "", "0", "BLUETOOTH PROFILE:"},
    {11, "BT Security", "B:0.A0.47", "0", "BLUETOOTH SECURITY:"},
    {12, "A/C Rx Input (Music Left)", "", "No Value", "MUSIC RIGHT INPUT"},
    {13, "A/C Rx Input (Music Right)", "", "No Value", "MUSIC LEFT INPUT"},
    {14, "A/C Mic Bias Required", "", "No Value", "MIC BIAS REQUIRED:"},
    {15, "A/C MIC Output", "", "No Value", "MIC OUTPUT"},
    {16, "Music Left- Attenuate", "D:0.A2.01", "1.00", ""},
    {17, "Music Right- Attenuate", "D:0.A2.03", "1.00", ""},
    {18, "BT Show Console", "", "0", "SHOW BLUETOOTH CONSOLE"},
};

// Rows 0 to 18 keep the meaning they have in the first version, and rows 19 to 26 are new.
// Potentiometer place D:0.A2.01 moves from row 16 to the microphone level in row 19, which leaves
// row 16 without a place. The default profile is 1 here and 0 in the first version. In the
// addresses that start with I, the third part is the expander pin, so Mic Bias uses pin 3.
const Va14ExpectedRow va14ExpectedRowsV2[] = {
    {0, "Comments", "", "", ""},
    {1, "A/C Audio System", "B:0.A0.38", "1", "AIRCRAFT AUDIO SYSTEM:"},
    {2, "A/C Music System", "B:0.A0.3A", "1", "AIRCRAFT MUSIC SYSTEM:"},
    {3, "Bluetooth Source", "B:0.A0.39", "0", "BLUETOOTH DEVICE SELECTION:"},
    {4, "Serial Port Settings", "B:0.A0.3C", "2", "SERIAL PORT SETTINGS"},
    {5, "Music Left+ Attenuate", "D:0.A2.00", "1.00", "MUSIC LEFT LEVEL:"},
    {6, "Music Right+ Attenuate", "D:0.A2.02", "1.00", "MUSIC RIGHT LEVEL:"},
    {7, "Mic Bias", "I:0.A0.03.HE", "0", "MIC BIAS:"},
    {8, "Sidetone Audio", "I:0.A0.04.LE", "0", "SIDETONE AUDIO"},
    {9, "BT Volume", "", "9", "BLUETOOTH VOLUME:"},
    {10, "BT Profile", "", "1", "BLUETOOTH PROFILE:"},
    {11, "BT Security", "B:0.A0.3B", "0", "BLUETOOTH SECURITY:"},
    {12, "A/C Rx Input (Music Left)", "", "No Value", "MUSIC RIGHT INPUT"},
    {13, "A/C Rx Input (Music Right)", "", "No Value", "MUSIC LEFT INPUT"},
    {14, "A/C Mic Bias Required", "", "No Value", "MIC BIAS REQUIRED:"},
    {15, "A/C MIC Output", "", "No Value", "MIC OUTPUT"},
    {16, "Music Left - Attenuate (Not Used)", "", "No Value", ""},
    {17, "Music Right- Attenuate", "D:0.A2.03", "1.00", ""},
    {18, "BT Show Console", "", "0", "SHOW BLUETOOTH CONSOLE"},
    {19, "MIC Input Level", "D:0.A2.01", "0.15", "MIC INPUT LEVEL:"},
    {20, "MUSIC Input Select", "I:0.A0.05.LD", "0", "MUSIC INPUT SELECT:"},
    {21, "IO_0 EAN", "I:0.A0.00.HD", "1", ""},
    {22, "IO_1 P2_0", "I:0.A0.01.HD", "1", ""},
    {23, "IO_2 P2_4", "I:0.A0.02.HD", "1", ""},
    {24, "IO_6 PAIRING SELECT", "I:0.A0.06.HD", "1", "PAIRING SELECT:"},
    {25, "IO_7 BUS SELECT", "I:0.A0.07.HD", "1", "BUS SELECT:"},
    {26, "IO_8 CONFIG RESET", "I:0.A0.08.HD", "1", ""},
};

// Reference tables with distinct values in the columns the derived rows show: levels (8),
// mic output (10) and the mic-bias flag (12).
const char *const va14AudioSystemsCsv =
    "\"Id\",\"Name\",\"Company\",\"Model\",\"MIC Output\",\"n\",\"Phones Input\",\"n\",\"Music Input\",\"n\","
    "\"Aux Output\",\"n\",\"Stereo\",\"Description\"\n"
    "\"1\",\"\",\"Acme\",\"Panel A\",\"\",\"\",\"\",\"\",\"0.50\",\"\",\"0.30\",\"\",\"1\",\"\"\n"
    "\"2\",\"\",\"Acme\",\"Panel B\",\"\",\"\",\"\",\"\",\"0.75\",\"\",\"0.40\",\"\",\"0\",\"\"\n";
// The Ids are 1 and 3, so a lookup by Id and one by position give different results: system 3 is
// the second line. Its values 0.90, 0.20 and flag 1 differ from those of system 1, which lets the
// tests tell which line was used.
const char *const va14MusicSystemsCsv =
    "\"Id\",\"Name\",\"Company\",\"Model\",\"MIC Output\",\"n\",\"Phones Input\",\"n\",\"Music Output\",\"n\","
    "\"Aux Output\",\"n\",\"Stereo\",\"Description\"\n"
    "\"1\",\"\",\"Tunes\",\"Player\",\"\",\"\",\"\",\"\",\"1.20\",\"\",\"0.60\",\"\",\"0\",\"\"\n"
    "\"3\",\"\",\"Tunes\",\"Phone\",\"\",\"\",\"\",\"\",\"0.90\",\"\",\"0.20\",\"\",\"1\",\"\"\n";
const char *const va14BluetoothCsv = "\"Id\",\"Name\",\"Company\",\"Model\"\n\"1\",\"\",\"Generic\",\"Headset\"\n";

// Creates the model of the wanted version, completes it with afterCreated() and fills in the
// defaults. Tests can therefore count on the default values of the row tables, for example audio
// and music system 1. A version other than 2 gives the first model.
std::unique_ptr<Va14001Model> makeVa14Model(int version)
{
    std::unique_ptr<Va14001Model> model;
    if (version == 2)
        model = std::make_unique<Va14001Modelv2>();
    else
        model = std::make_unique<Va14001Model>();
    model->afterCreated();
    model->setDefaultData();
    return model;
}

QVariant editOf(const Va14001Model &model, int row)
{
    return model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

QString displayOf(const Va14001Model &model, int row)
{
    return model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::DisplayRole).toString();
}

// Edits the way a view does, through setData(), so the rules that follow an edit run too. The
// result is what setData() reports.
bool setRow(Va14001Model &model, int row, const QVariant &value)
{
    return model.setData(model.index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

} // namespace

class tst_Va14001Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void fullDump_equalsRowTables_data();
    void fullDump_equalsRowTables();
    void flags_followProfile_data();
    void flags_followProfile();
    void derivedRows_showSelectedSystem_data();
    void derivedRows_showSelectedSystem();
    void systemChange_setsMicBiasFromSelectedSystem_data();
    void systemChange_setsMicBiasFromSelectedSystem();
    void profileChange_refreshesEveryRow();
    void display_data();
    void display();
    void minusWipers_editAsPlusWipers_data();
    void minusWipers_editAsPlusWipers();
    void lookupValuesAndLabels();
    void connectorTexts_data();
    void connectorTexts();
    void commandLists_readInKeyOrder();
    void commandLists_missingFileOrGroup_leaveListsEmpty();
    void rowRoles();

private:
    void writeTables();
};

// Writes the three tables to the program folder, replacing those already there. The expected names
// and levels in this file come from these texts, so a change to a table also means a change to the
// test data.
void tst_Va14001Model::writeTables()
{
    for (const auto &[name, text] : {std::pair{"corvanedat/audiosystems.csv", va14AudioSystemsCsv},
                                     std::pair{"corvanedat/musicsystems.csv", va14MusicSystemsCsv},
                                     std::pair{"corvanedat/bluetoothdevices.csv", va14BluetoothCsv}}) {
        const QString path = VCore::programPath(QString::fromLatin1(name));
        // Opening a file for writing does not create its folder, so that is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
}

// The order matters: the tables are written before the old system models are dropped and the
// Bluetooth list is created, so that what is loaded from here on finds the test tables.
void tst_Va14001Model::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001-v2.dat")));
    writeTables();
    AudioSystemsModel::destroyInstance();
    MusicSystemsModel::destroyInstance();
    g_bluetoothDevices = new BluetoothDevices;
}

void tst_Va14001Model::cleanupTestCase()
{
    delete g_bluetoothDevices;
    // The pointer is global, so it is cleared and does not keep the address of the deleted list.
    g_bluetoothDevices = nullptr;
    AudioSystemsModel::destroyInstance();
    MusicSystemsModel::destroyInstance();
}

// Turns the row tables into lines of the form row|key|address|default|caption. Row 1 of the first
// version becomes "1|A/C Audio System|B:0.A0.40|1|AIRCRAFT AUDIO SYSTEM:", and row 0 ends in empty
// fields as "0|Comments|||".
void tst_Va14001Model::fullDump_equalsRowTables_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("expected");
    const auto table = [](const Va14ExpectedRow *rows, int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(rows[i].row)
                         .arg(QLatin1String(rows[i].key), QLatin1String(rows[i].address),
                              QLatin1String(rows[i].defaultValue), QLatin1String(rows[i].caption));
        return lines;
    };
    QTest::newRow("version 1") << 1 << table(va14ExpectedRowsV1, int(std::size(va14ExpectedRowsV1)));
    QTest::newRow("version 2") << 2 << table(va14ExpectedRowsV2, int(std::size(va14ExpectedRowsV2)));
}

void tst_Va14001Model::fullDump_equalsRowTables()
{
    QFETCH(int, version);
    QFETCH(QStringList, expected);
    const auto model = makeVa14Model(version);
    QCOMPARE(model->modelVersion(), version);
    QCOMPARE(model->objectName(), version == 2 ? QStringLiteral("Va14001Modelv2") : QStringLiteral("Va14001Model"));
    QCOMPARE(model->productModel(), QStringLiteral("VA14-001"));
    QCOMPARE(model->productDescription(),
             QStringLiteral("Universal Radio Adapter - Bluetooth Transceiver and Music Receiver"));
    QCOMPARE(model->columnCount(), 15);
    QStringList dump;
    for (int row = 0; row < model->rowCount(); ++row) {
        // A row without a caption may return an invalid QVariant; toString() makes it an empty
        // string, which matches the empty caption in the tables.
        const QVariant caption = model->nameDisplayRole(row);
        dump << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(row)
                    .arg(model->headerData(row, Qt::Vertical).toString(), model->memoryDotAddress(row),
                         model->defaultValue(row).toString(), caption.toString());
    }
    // Comparing the whole lists checks the number of rows as well, so an added or lost model row
    // shows up here.
    QCOMPARE(dump, expected);
    // Version 2's row 16 has no level table; version 1 binds it with its three siblings.
    QCOMPARE(model->lookupTable(16) != nullptr, version == 1);
    QVERIFY(model->lookupTable(17));
}

// Sorts the rows by the flags they must have: none at all, selectable but read-only, or editable.
// As transmitter the audio system, Bluetooth source, levels, bias, sidetone and volume rows are
// off; as receiver the music system is off and those are on. Rows 16 and 17 are off in both
// profiles, since they follow the plus wipers.
void tst_Va14001Model::flags_followProfile_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("profile");
    QTest::addColumn<QList<int>>("none");
    QTest::addColumn<QList<int>>("readOnly");
    QTest::addColumn<QList<int>>("editable");

    // The three lists of this row cover the 19 rows of the first version, 11 + 2 + 6.
    QTest::newRow("v1, transmitter") << 1 << 0 << QList<int>{1, 3, 5, 6, 7, 8, 9, 14, 15, 16, 17}
                                     << QList<int>{12, 13} << QList<int>{0, 2, 4, 10, 11, 18};
    QTest::newRow("v1, receiver") << 1 << 1 << QList<int>{2, 16, 17} << QList<int>{12, 13, 14, 15}
                                  << QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18};
    // The rows added in version 2 split up here: 19 and 20 are off, while the pin rows 21 to 26
    // can be edited.
    QTest::newRow("v2, transmitter") << 2 << 0 << QList<int>{1, 3, 5, 6, 7, 8, 9, 14, 15, 16, 17, 19, 20}
                                     << QList<int>{12, 13} << QList<int>{0, 2, 4, 10, 11, 18, 21, 22, 23, 24, 25, 26};
    QTest::newRow("v2, receiver") << 2 << 1 << QList<int>{2, 16, 17} << QList<int>{12, 13, 14, 15}
                                  << QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20, 21, 26};
}

void tst_Va14001Model::flags_followProfile()
{
    QFETCH(int, version);
    QFETCH(int, profile);
    QFETCH(QList<int>, none);
    QFETCH(QList<int>, readOnly);
    QFETCH(QList<int>, editable);
    const auto model = makeVa14Model(version);
    setRow(*model, Va14001Model::ProfileRow, profile);
    // What a read-only row has. An editable row has exactly this plus ItemIsEditable, and the
    // comparisons are exact, so an extra flag fails too.
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    for (const int row : none)
        QVERIFY2(model->flags(model->index(row, 0)) == Qt::NoItemFlags, qPrintable(QString::number(row)));
    for (const int row : readOnly)
        QVERIFY2(model->flags(model->index(row, 0)) == base, qPrintable(QString::number(row)));
    for (const int row : editable)
        QVERIFY2(model->flags(model->index(row, 0)) == (base | Qt::ItemIsEditable), qPrintable(QString::number(row)));
    // Other columns keep the base flags.
    QCOMPARE(model->flags(model->index(2, CvnModel::NameColumn)), base);
    // An invalid index gets no flags.
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
}

// The profile decides where rows 12 to 15 come from: the music system of row 2 for the
// transmitter, the audio system of row 1 for the receiver. With profile 0 and music system 3, the
// line with Id 3 gives 0.90 for rows 12 and 13, flag 1 for row 14 and 0.20 for row 15. The edit
// role returns the bare value; the display adds the unit or turns the flag into Yes or No.
void tst_Va14001Model::derivedRows_showSelectedSystem_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("audioSystem");
    QTest::addColumn<int>("musicSystem");
    QTest::addColumn<QStringList>("edits");    // rows 12 to 15
    QTest::addColumn<QStringList>("displays"); // rows 12 to 15

    QTest::newRow("transmitter: music system 1")
        << 0 << 2 << 1 << QStringList{"1.20", "1.20", "0", "0.60"}
        << QStringList{"1.20 Vrms", "1.20 Vrms", "No", "0.60 Vrms"};
    QTest::newRow("transmitter: music system 3")
        << 0 << 1 << 3 << QStringList{"0.90", "0.90", "1", "0.20"}
        << QStringList{"0.90 Vrms", "0.90 Vrms", "Yes", "0.20 Vrms"};
    QTest::newRow("receiver: audio system 2")
        << 1 << 2 << 1 << QStringList{"0.75", "0.75", "0", "0.40"}
        << QStringList{"0.75 Vrms", "0.75 Vrms", "No", "0.40 Vrms"};
    // The audio table has no Id 9, so the rows fall back to their own "No Value", which is
    // displayed without a unit.
    QTest::newRow("receiver: no such audio system, rows keep their own")
        << 1 << 9 << 1 << QStringList{"No Value", "No Value", "No Value", "No Value"}
        << QStringList{"No Value", "No Value", "No Value", "No Value"};
}

void tst_Va14001Model::derivedRows_showSelectedSystem()
{
    QFETCH(int, profile);
    QFETCH(int, audioSystem);
    QFETCH(int, musicSystem);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, displays);
    const auto model = makeVa14Model(1);
    setRow(*model, Va14001Model::ProfileRow, profile);
    setRow(*model, Va14001Model::AudioSystemRow, audioSystem);
    setRow(*model, Va14001Model::MusicSystemRow, musicSystem);
    // Entry i of the two lists belongs to row 12 + i.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(editOf(*model, 12 + i).toString(), edits.at(i));
        QCOMPARE(displayOf(*model, 12 + i), displays.at(i));
    }
}

// Choosing a system also sets the microphone bias from the flag of the system that the profile
// uses. As receiver, audio system 1 has flag 1 and gives bias 1, and audio system 2 has flag 0 and
// gives 0. As transmitter the flag comes from the music table, where Id 3 has 1 and Id 1 has 0.
void tst_Va14001Model::systemChange_setsMicBiasFromSelectedSystem_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("changedRow");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("micBias");

    QTest::newRow("receiver, audio system needs bias") << 1 << 1 << 1 << 1;
    QTest::newRow("receiver, audio system needs none") << 1 << 1 << 2 << 0;
    QTest::newRow("transmitter, music system needs bias") << 0 << 2 << 3 << 1;
    QTest::newRow("transmitter, music system needs none") << 0 << 2 << 1 << 0;
    // The audio system changes, but the music system of row 2 decides.
    QTest::newRow("transmitter, audio system changed") << 0 << 1 << 2 << 0;
    QTest::newRow("receiver, no such system: No Value reads as 0") << 1 << 1 << 9 << 0;
}

void tst_Va14001Model::systemChange_setsMicBiasFromSelectedSystem()
{
    QFETCH(int, profile);
    QFETCH(int, changedRow);
    QFETCH(int, system);
    QFETCH(int, micBias);
    const auto model = makeVa14Model(1);
    setRow(*model, Va14001Model::ProfileRow, profile);
    // The default system is already 1, so without this step the cases that select system 1 would
    // not change anything.
    setRow(*model, changedRow, 0);
    // Start from the other value, so that the rule must set it.
    setRow(*model, Va14001Model::MicBiasRow, 1 - micBias);
    // Created after the preparation, so it records just the signals of the one edit under test.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(setRow(*model, changedRow, system));
    QCOMPARE(editOf(*model, Va14001Model::MicBiasRow).toInt(), micBias);
    bool derivedRefreshed = false;
    for (const QList<QVariant> &signal : qAsConst(changed)) {
        // The first two arguments of dataChanged are the top left and bottom right index. An edit
        // may send several signals; one of them has to span exactly rows 12 to 15, or a view would
        // go on showing the old system's levels.
        if (signal.at(0).toModelIndex().row() == 12 && signal.at(1).toModelIndex().row() == 15)
            derivedRefreshed = true;
    }
    QVERIFY(derivedRefreshed);
}

// A change of profile alters the flags and values of many rows, so the model has to announce them
// together. Version 2 starts with profile 1, which makes 0 a real change. The expected signal
// spans row 1 to row 26, the last one, and leaves out the comments in row 0.
void tst_Va14001Model::profileChange_refreshesEveryRow()
{
    const auto model = makeVa14Model(2);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(setRow(*model, Va14001Model::ProfileRow, 0));
    bool everyRow = false;
    for (const QList<QVariant> &signal : qAsConst(changed)) {
        if (signal.at(0).toModelIndex().row() == 1 && signal.at(1).toModelIndex().row() == 26)
            everyRow = true;
    }
    QVERIFY(everyRow);
    // This is what makes the wiring sheets out of date after a change of profile. A change of the
    // audio system leaves them valid, as the connector texts do not depend on it.
    QVERIFY(model->rowEffectsConnectors(Va14001Model::ProfileRow));
    QVERIFY(!model->rowEffectsConnectors(Va14001Model::AudioSystemRow));
}

// Covers the ways a stored value becomes text, with values at and beyond the ends of the ranges.
// What happens to a value without a label depends on the row: the serial port and Bluetooth source
// rows show the bare number, while the profile and bus select rows show "Undefined Label".
void tst_Va14001Model::display_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("display");

    // The ends of the volume range, 0 and 11, have names of their own; a value between them shows
    // its number.
    QTest::newRow("volume 0") << 1 << 9 << QVariant(0) << "Vol=Min";
    QTest::newRow("volume 11") << 1 << 9 << QVariant(11) << "Vol=Max";
    QTest::newRow("volume 5") << 1 << 9 << QVariant(5) << "Vol=5";
    QTest::newRow("serial 0") << 1 << 4 << QVariant(0) << "9600,N,8,1";
    QTest::newRow("serial 1") << 1 << 4 << QVariant(1) << "19200,N,8,1";
    QTest::newRow("serial 2") << 1 << 4 << QVariant(2) << "115200,N,8,1";
    QTest::newRow("serial 3 is bare") << 1 << 4 << QVariant(3) << "3";
    QTest::newRow("serial -1 is bare") << 1 << 4 << QVariant(-1) << "-1";
    QTest::newRow("audio system") << 1 << 1 << QVariant(2) << "Acme Panel B";
    QTest::newRow("music system") << 1 << 2 << QVariant(3) << "Tunes Phone";
    QTest::newRow("bluetooth device") << 1 << 3 << QVariant(1) << "Generic Headset";
    QTest::newRow("unknown bluetooth device is bare") << 1 << 3 << QVariant(7) << "7";
    // The level is stored as the text "0.5" and displayed with two decimals and its unit.
    QTest::newRow("attenuator") << 1 << 6 << QVariant(QStringLiteral("0.5")) << "0.50 Vrms";
    QTest::newRow("mic bias on") << 1 << 7 << QVariant(1) << "On";
    QTest::newRow("side tone off") << 1 << 8 << QVariant(0) << "Off";
    QTest::newRow("security secure") << 1 << 11 << QVariant(1)
                                     << "Secure (User must connect within\n60 seconds of Bluetooth reset)";
    QTest::newRow("profile 2 undefined") << 1 << 10 << QVariant(2) << "Undefined Label";
    QTest::newRow("console on") << 1 << 18 << QVariant(1) << "Enabled";
    // The value 2 counts as off here, where the profile row would call it undefined.
    QTest::newRow("console 2") << 1 << 18 << QVariant(2) << "Disabled";
    QTest::newRow("v2 mic input level") << 2 << 19 << QVariant(QStringLiteral("0.2")) << "0.20 Vrms";
    QTest::newRow("v2 music input select") << 2 << 20 << QVariant(1) << "1";
    QTest::newRow("v2 pairing select") << 2 << 24 << QVariant(0) << "0";
    QTest::newRow("v2 bus select 2") << 2 << 25 << QVariant(2) << "Undefined Label";
    QTest::newRow("v2 pin row shows the value") << 2 << 26 << QVariant(0) << "0";
    // Version 2 has its own labels for the new rows and must leave those of the older rows as they
    // are.
    QTest::newRow("v2 keeps the first version's rows") << 2 << 9 << QVariant(11) << "Vol=Max";
}

void tst_Va14001Model::display()
{
    QFETCH(int, version);
    QFETCH(int, row);
    QFETCH(QVariant, value);
    const auto model = makeVa14Model(version);
    // The rows that depend on the profile are enabled.
    setRow(*model, Va14001Model::ProfileRow, 1);
    model->setCurrentValue(row, value);
    QTEST(displayOf(*model, row), "display");
}

// Rows 16 and 17 are the minus wipers of rows 5 and 6. In version 2 row 16 has no memory place, so
// the check of the written byte is left out for it.
void tst_Va14001Model::minusWipers_editAsPlusWipers_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("plusRow");
    QTest::addColumn<int>("minusRow");
    QTest::newRow("v1 left") << 1 << 5 << 16;
    QTest::newRow("v1 right") << 1 << 6 << 17;
    QTest::newRow("v2 left (no place)") << 2 << 5 << 16;
    QTest::newRow("v2 right") << 2 << 6 << 17;
}

// The minus row gets a level of its own first, 0.25, so that reading 1.75 from it proves that the
// plus row's level is the one that counts. Where the minus row has a place, it must also be
// written as the byte DB, the coded form of 1.75.
void tst_Va14001Model::minusWipers_editAsPlusWipers()
{
    QFETCH(int, version);
    QFETCH(int, plusRow);
    QFETCH(int, minusRow);
    const auto model = makeVa14Model(version);
    setRow(*model, Va14001Model::ProfileRow, 1);
    model->setCurrentValue(minusRow, QStringLiteral("0.25"));
    QVERIFY(setRow(*model, plusRow, QStringLiteral("1.75")));
    QCOMPARE(editOf(*model, minusRow).toString(), QStringLiteral("1.75"));
    QCOMPARE(displayOf(*model, minusRow), QStringLiteral("1.75 Vrms"));
    // A minus wiper with a place is written with the plus wiper's level.
    if (!model->memoryDotAddress(minusRow).isEmpty())
        QCOMPARE(model->toEmbedded(minusRow), QByteArray(1, '\xDB'));
}

// Checks the lists a control offers for choosing a value, as opposed to the text shown for a
// chosen one: the volume list holds bare numbers, though the row displays "Vol=5". The expected
// lists stand in parentheses because the preprocessor would split the macro argument at the commas
// inside the braces.
void tst_Va14001Model::lookupValuesAndLabels()
{
    const auto model = makeVa14Model(2);
    const auto lookup = [&model](int row) {
        return model->data(model->index(row, 0), CvnModel::LookupValuesRole).toStringList();
    };
    // The position in this list is the value stored in the row, so the default 2 means 115200
    // baud.
    QCOMPARE(lookup(4), (QStringList{"9600,N,8,1", "19200,N,8,1", "115200,N,8,1"}));
    QCOMPARE(lookup(7), (QStringList{"Off", "On"}));
    QCOMPARE(lookup(10), (QStringList{"Music Transmitter\n(A2DP Source)", "Hands-Free+Music Receiver\n(HFP + A2DP Sink)"}));
    QCOMPARE(lookup(11), (QStringList{"Normal (Connect Anytime)",
                                      "Secure (User must connect within\n60 seconds of Bluetooth reset)"}));
    QCOMPARE(lookup(9), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    QCOMPARE(lookup(20), (QStringList{"0", "1"}));
    QCOMPARE(lookup(25), (QStringList{"0", "1"}));
    QCOMPARE(lookup(5).size(), 8);
    QCOMPARE(lookup(19).constFirst(), QStringLiteral("0.05"));
    // The ends of the volume range are named through separate roles, without the "Vol=" of the
    // display text.
    QCOMPARE(model->data(model->index(9, 0), CvnModel::MinimumValueDisplayRole).toString(), QStringLiteral("Min"));
    QCOMPARE(model->data(model->index(9, 0), CvnModel::MaximumValueDisplayRole).toString(), QStringLiteral("Max"));
    QCOMPARE(model->data(model->index(18, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("Check to show the Bluetooth Console."));
    QVERIFY(!model->data(QModelIndex(), Qt::DisplayRole).isValid());
    // The first version offers no "0"/"1" list on rows it does not have.
    const auto first = makeVa14Model(1);
    // The first model ends at row 18. Asking it for row 20 must give the fallback label and not
    // the list that version 2 has there.
    QCOMPARE(first->labelDisplayRole(20, 1).toString(), QStringLiteral("Undefined Label"));
}

// Sheet 0 follows the profile and the others have fixed texts. Sheet 1 is asked as receiver and
// still names the music inputs; sheets 2 and 4 are asked as transmitter and still name the
// microphone. Pins 11 and 12 trade places between sheet 0 and sheet 1. Sheet 5 is past the last
// one and gives "Undefined".
void tst_Va14001Model::connectorTexts_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("profile");
    QTest::addColumn<QStringList>("pins"); // 5, 11, 12

    QTest::newRow("sheet 0, transmitter") << 0 << 0
                                          << QStringList{"MUSIC LEFT INPUT HI", "MUSIC INPUT LO", "MUSIC RIGHT INPUT HI"};
    QTest::newRow("sheet 0, receiver") << 0 << 1 << QStringList{"MIC INPUT HI", "SPARE", "MIC INPUT LO"};
    QTest::newRow("sheet 1") << 1 << 1 << QStringList{"MUSIC LEFT INPUT HI", "MUSIC RIGHT INPUT HI", "MUSIC INPUT LO"};
    QTest::newRow("sheet 2") << 2 << 0 << QStringList{"MIC INPUT HI", "SPARE", "MIC INPUT LO"};
    QTest::newRow("sheet 4") << 4 << 0 << QStringList{"MIC INPUT HI", "SPARE", "MIC INPUT LO"};
    QTest::newRow("sheet 5") << 5 << 0 << QStringList{"Undefined", "Undefined", "Undefined"};
}

void tst_Va14001Model::connectorTexts()
{
    QFETCH(int, sheet);
    QFETCH(int, profile);
    QFETCH(QStringList, pins);
    const auto model = makeVa14Model(1);
    setRow(*model, Va14001Model::ProfileRow, profile);
    QCOMPARE((QStringList{model->connectorText(sheet, 5), model->connectorText(sheet, 11),
                          model->connectorText(sheet, 12)}),
             pins);
    // Pin 6 has no text on the sheets tried here, so it must give the same fallback as an unknown
    // sheet.
    QCOMPARE(model->connectorText(sheet, 6), QStringLiteral("Undefined"));
}

// The command lists come from groups of the product data file, and the module needs them in the
// right order. The keys have two digits, so sorting them as text or as numbers gives the same
// order; without the leading zero, "10" would sort before "2" as text.
void tst_Va14001Model::commandLists_readInKeyOrder()
{
    const auto model = makeVa14Model(1);
    // Eleven keys "01" to "11": sorted order must be the sending order.
    QCOMPARE(model->wt32InitCommands.size(), 11);
    QCOMPARE(model->wt32InitCommands.constFirst(), QStringLiteral("set bt name VA14-001"));
    // Position 9 is key "10", the first one where a wrong sort order would show.
    QCOMPARE(model->wt32InitCommands.at(9), QStringLiteral("set bt security normal"));
    QCOMPARE(model->wt32InitCommands.constLast(), QStringLiteral("reset"));
    // Same order as the serial port settings of row 4, so a setting's value is also the position
    // of its command.
    QCOMPARE(model->wt32SetBaudCommands,
             (QStringList{"set control baud 9600,8n1", "set control baud 19200,8n1", "set control baud 115200,8n1"}));
    const QList<const QStringList *> lists{
        &model->wt32ClearPairingInfoCommands, &model->wt32ProfileA2dpSourceCommands,
        &model->wt32ProfileHfpHandsFreeCommands, &model->wt32MicBiasOffCommands, &model->wt32MicBiasOnCommands,
        &model->wt32SideToneOffCommands, &model->wt32SideToneOnCommands, &model->wt32SecurityNormalCommands,
        &model->wt32SecuritySecureCommands};
    for (const QStringList *list : lists)
        QVERIFY(!list->isEmpty());
    QCOMPARE(model->wt32MicBiasOnCommands, QStringList{"pio set 80 80"});

    // A key order that is not the file's: the reader's order holds.
    const QString path = VCore::programPath(QStringLiteral("products/va14001/va14001.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // The keys are written as 10, 02, 01 and must come back as 01, 02, 10. The values test the
    // commas: a quoted text loses its quotes and keeps its comma, and an unquoted "two,2" stays
    // one string instead of being split.
    file.write("\n[Va14Ordered]\n10=ten\n02=two,2\n01=\"one, 1\"\n");
    // Closed before the next model is made, so the new group is on disk when that model reads the
    // file.
    file.close();
    const auto reread = makeVa14Model(1);
    QCOMPARE(reread->readModelDataStrings(QStringLiteral("Va14Ordered")), (QStringList{"one, 1", "two,2", "ten"}));
    // Takes the added group out again, as later tests read the same file.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001.dat")));

    // The second version has no module: no lists.
    const auto second = makeVa14Model(2);
    QVERIFY(second->wt32InitCommands.isEmpty());
    QVERIFY(second->wt32SetBaudCommands.isEmpty());
    QVERIFY(second->readModelDataStrings(QStringLiteral("WT32Init")).isEmpty());
}

// Without the data file a model must still come up: its command lists are empty, while the level
// table of row 5 is there, since it does not depend on the file. The file is put back before the
// test ends, and the same model must then be able to read its 11 commands.
void tst_Va14001Model::commandLists_missingFileOrGroup_leaveListsEmpty()
{
    const QString path = VCore::programPath(QStringLiteral("products/va14001/va14001.dat"));
    QVERIFY(QFile::remove(path));
    const auto model = makeVa14Model(1);
    QVERIFY(model->wt32InitCommands.isEmpty());
    QVERIFY(model->readModelDataStrings(QStringLiteral("WT32Init")).isEmpty());
    QVERIFY(model->lookupTable(5));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001.dat")));
    // A later read takes the file again.
    model->readModelData(false);
    QCOMPARE(model->wt32InitCommands.size(), 11);
}

// Checks the names used for undo and which rows have a control. Rows 1 to 3 have undo names of
// their own; row 9 uses its caption without the colon, "BLUETOOTH VOLUME:" becoming "BLUETOOTH
// VOLUME".
void tst_Va14001Model::rowRoles()
{
    const auto model = makeVa14Model(2);
    QCOMPARE(model->undoNameDisplayRole(1).toString(), QStringLiteral("Assigned Aircraft Audio System"));
    QCOMPARE(model->undoNameDisplayRole(2).toString(), QStringLiteral("Assigned Aircraft Music System"));
    QCOMPARE(model->undoNameDisplayRole(3).toString(), QStringLiteral("Assigned Bluetooth Source"));
    QCOMPARE(model->undoNameDisplayRole(9).toString(), QStringLiteral("BLUETOOTH VOLUME"));
    // Rows 0 to 15 have a control. The minus wipers, the console row and the rows added in version
    // 2 have none, even where they have a caption.
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->rowHasWidget(row), row <= 15);
    QCOMPARE(editOf(*model, Va14001Model::SerialPortRow), QVariant(2));
}

CORVANE_TEST_MAIN(tst_Va14001Model)
#include "tst_va14001model.moc"
