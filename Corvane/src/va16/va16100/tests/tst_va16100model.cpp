/*
 * Checks the VA16-100 model of both hardware versions without a unit and without its panels. One
 * table of expected rows feeds both the full dump and the saved-file test, so keys, addresses and
 * defaults are stated once. The tests build their own models through makeVa16Model, change rows
 * either through setData, where the rules between rows act, or directly with va16SetGroups, and
 * then read back values, flags, texts or bytes. The models rely on the data files and the audio
 * systems list that initTestCase puts in place, which QtTest runs before the first test.
 */
#ifndef Q_MOC_RUN
#include "va16100model.h"
#include "va16100modelv2.h"

#include "audiosystemsmodel.h"
#include "lookuptable.h"
#include "modalanswerer.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#endif

namespace {

// One expected row, held as plain literals. An empty text stands for "nothing", and on the model's
// side a null variant also turns into empty text, so the dump alone can't tell null from empty;
// fullDump_equalsRowTable asks for null separately.
struct Va16ExpectedRow
{
    // Compared with the model's own row index, so a row that is missing or swapped in the model
    // shows up as a differing line.
    int row;
    // The vertical header, and also the key of the row under [Data] in a saved file. It must match
    // letter for letter, the spelling of row 26 included, or files and dump no longer agree.
    const char *key;
    const char *caption; // empty: none
    // Place on the first hardware; empty for the comments and for rows 27 to 34, which are shown
    // but have no memory of their own.
    const char *address;
    // Place on the second hardware. The B: and I: rows are the same in both columns, while every
    // D: row moves. Rows 37 and 38 also trade wipers: 0.A8.01 becomes 0.54.03 and 0.A8.03 becomes
    // 0.54.01.
    const char *addressv2;
    // Compared as text, so the decimals count: "2.0" would not match a default that reads "2".
    const char *defaultValue;
    // Group name of the row's lookup table, the same name that
    // secondHardwareFile_overridesOnlyItsGroups uses to pair the tables of both versions.
    const char *table; // empty: none
};

// The rows as the product's description gives them, both hardware versions' places.
const Va16ExpectedRow va16ExpectedRows[] = {
    {0, "Comments", "", "", "", "", ""},
    {1, "SOURCE 1 SELECTION:", "SOURCE 1 SELECTION:", "B:0.A0.38", "B:0.A0.38", "1", ""},
    {2, "SOURCE 2 SELECTION:", "SOURCE 2 SELECTION:", "B:0.A0.39", "B:0.A0.39", "1", ""},
    {3, "SOURCE 3 SELECTION:", "SOURCE 3 SELECTION:", "B:0.A0.3A", "B:0.A0.3A", "1", ""},
    {4, "SOURCE 4 SELECTION:", "SOURCE 4 SELECTION:", "B:0.A0.3B", "B:0.A0.3B", "1", ""},
    {5, "SOURCE 5 SELECTION:", "SOURCE 5 SELECTION:", "B:0.A0.3C", "B:0.A0.3C", "1", ""},
    {6, "SOURCE 6 SELECTION:", "SOURCE 6 SELECTION:", "B:0.A0.3D", "B:0.A0.3D", "1", ""},
    {7, "AIRCRAFT AUDIO SYSTEM SELECTION:", "AIRCRAFT AUDIO SYSTEM SELECTION:", "B:0.A0.3E", "B:0.A0.3E", "1", ""},
    {8, "INPUT 1 LEVEL:", "INPUT 1 LEVEL:", "D:0.AE.00", "D:0.50.00", "2.5", "InputLevels"},
    {9, "INPUT 2 LEVEL:", "INPUT 2 LEVEL:", "D:0.AE.01", "D:0.50.01", "2.5", "InputLevels"},
    {10, "INPUT 3 LEVEL:", "INPUT 3 LEVEL:", "D:0.AE.02", "D:0.50.02", "2.5", "InputLevels"},
    {11, "INPUT 4 LEVEL:", "INPUT 4 LEVEL:", "D:0.AE.03", "D:0.50.03", "2.5", "InputLevels"},
    {12, "INPUT 5 LEVEL:", "INPUT 5 LEVEL:", "D:0.A2.00", "D:0.58.00", "2.5", "InputLevels"},
    {13, "INPUT 6 LEVEL:", "INPUT 6 LEVEL:", "D:0.A2.01", "D:0.58.01", "2.5", "InputLevels"},
    {14, "THRESHOLD 1 LEVEL:", "THRESHOLD 1 LEVEL:", "D:0.A4.00", "D:0.52.00", "-21", "InputThresholdLevels"},
    {15, "THRESHOLD 2 LEVEL:", "THRESHOLD 2 LEVEL:", "D:0.A4.01", "D:0.52.01", "-21", "InputThresholdLevels"},
    {16, "THRESHOLD 3 LEVEL:", "THRESHOLD 3 LEVEL:", "D:0.A4.02", "D:0.52.02", "-21", "InputThresholdLevels"},
    {17, "THRESHOLD 4 LEVEL:", "THRESHOLD 4 LEVEL:", "D:0.A4.03", "D:0.52.03", "-21", "InputThresholdLevels"},
    {18, "THRESHOLD 5 LEVEL:", "THRESHOLD 5 LEVEL:", "D:0.A6.00", "D:0.56.00", "-21", "InputThresholdLevels"},
    {19, "OUTPUT 1 LEVEL:", "OUTPUT 1 LEVEL:", "D:0.A8.00", "D:0.54.00", "-6", "OutputLevels"},
    {20, "OUTPUT 2 LEVEL:", "OUTPUT 2 LEVEL:", "D:0.A8.02", "D:0.54.02", "-6", "OutputLevels"},
    {21, "GROUP 1 MUTE DEPTH:", "GROUP 1 MUTE DEPTH:", "D:0.A2.02", "D:0.58.02", "-30", "GroupMuteLevels"},
    {22, "GROUP 2 MUTE DEPTH:", "GROUP 2 MUTE DEPTH:", "D:0.A2.03", "D:0.58.03", "-30", "GroupMuteLevels"},
    {23, "GROUP 1 PRIORITY:", "GROUP 1 PRIORITY:", "I:0.A0.00", "I:0.A0.00", "0", ""},
    {24, "GROUP 2 PRIORITY:", "GROUP 2 PRIORITY:", "I:0.A0.01", "I:0.A0.01", "0", ""},
    {25, "DETECTOR OFF DELAY:", "DETECTOR OFF DELAY:", "D:0.A6.01", "D:0.56.01", "2.0", "DetectorOffDelayLevels"},
    {26, "GRPOUP MODE:", "GRPOUP MODE:", "I:0.A0.04.LE", "I:0.A0.04.LE", "0", ""},
    {27, "AUDIO 1 OUTPUT LEVEL", "AUDIO 1 OUTPUT:", "", "", "No Value", ""},
    {28, "AUDIO 2 OUTPUT LEVEL", "AUDIO 2 OUTPUT:", "", "", "No Value", ""},
    {29, "AUDIO 3 OUTPUT LEVEL", "AUDIO 3 OUTPUT:", "", "", "No Value", ""},
    {30, "AUDIO 4 OUTPUT LEVEL", "AUDIO 4 OUTPUT:", "", "", "No Value", ""},
    {31, "AUDIO 5 OUTPUT LEVEL", "AUDIO 5 OUTPUT:", "", "", "No Value", ""},
    {32, "AUDIO 6 OUTPUT LEVEL", "AUDIO 6 OUTPUT:", "", "", "No Value", ""},
    {33, "AIRCRAFT AUDIO 1 INPUT LEVEL", "DIRECT 1 INPUT:", "", "", "No Value", ""},
    {34, "AIRCRAFT AUDIO 2 INPUT LEVEL", "DIRECT 2 INPUT:", "", "", "No Value", ""},
    {35, "OUTPUT 1 GROUP 2 MUTE", "", "I:0.A0.02", "I:0.A0.02", "No Value", ""},
    {36, "OUTPUT 2 GROUP 1 MUTE", "", "I:0.A0.03", "I:0.A0.03", "No Value", ""},
    {37, "OUTPUT 1 GROUP 2 LEVEL", "", "D:0.A8.01", "D:0.54.03", "-6", "OutputLevels"},
    {38, "OUTPUT 2 GROUP 1 LEVEL", "", "D:0.A8.03", "D:0.54.01", "-6", "OutputLevels"},
    {39, "THRESHOLD 3 BACKUP LEVEL", "", "B:0.A0.3F", "B:0.A0.3F", "-21", "InputThresholdLevels"},
};

// Records with distinct levels in the columns the derived rows show (4 and 8).
const char *const va16AudioSystemsCsv =
    "\"Id\",\"Name\",\"Company\",\"Model\",\"MIC Output\",\"n\",\"Phones Input\",\"n\",\"Level3\",\"n\","
    "\"Level4\",\"n\",\"Stereo\",\"Description\"\n"
    "\"1\",\"\",\"Acme\",\"Panel A\",\"0.25\",\"\",\"\",\"\",\"1.50\",\"\",\"\",\"\",\"0\",\"\"\n"
    "\"4\",\"\",\"Birch\",\"Box 4\",\"0.75\",\"\",\"\",\"\",\"3.25\",\"\",\"\",\"\",\"0\",\"\"\n";

// Gives a model as the product would have it with nothing read: created, then filled with its
// defaults. Any version but 2 gives the first hardware. The second version is handed out through
// its base type, so the tests can treat both alike.
std::unique_ptr<Va16100Model> makeVa16Model(int version)
{
    std::unique_ptr<Va16100Model> model;
    if (version == 2)
        model = std::make_unique<Va16100Modelv2>();
    else
        model = std::make_unique<Va16100Model>();
    // Comes before the defaults and after construction, so the defaults are laid over a finished
    // model. Tests such as labelsAndUndoNames count on them, for example on source 1 being 1.
    model->afterCreated();
    model->setDefaultData();
    return model;
}

// Raw value of a row, before units or labels are added; callers turn it into a number where they
// need one.
QVariant va16Edit(const CvnModel &model, int row)
{
    return model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// The text a user would see in the value column, such as "0.75 Vrms" where the edit role gives no
// such unit.
QString va16Display(const CvnModel &model, int row)
{
    return model.data(model.index(row, CvnModel::CurrentValueColumn), Qt::DisplayRole).toString();
}

// Changes a row the way a control does, so the rules between rows run: in combined mode, setting
// row 23 also sets row 24. The result tells whether the model took the value, and the tests verify
// it.
bool va16Set(CvnModel &model, int row, const QVariant &value)
{
    return model.setData(model.index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

// Asks the value column only, since that is the column whose enabled state follows the groups; the
// last check of flags() shows that another column stays enabled.
bool va16Enabled(const CvnModel &model, int row)
{
    return model.flags(model.index(row, CvnModel::CurrentValueColumn)).testFlag(Qt::ItemIsEnabled);
}

// The rows 23, 24 and 26 set directly, without their rules.
void va16SetGroups(CvnModel &model, int group1, int group2, int mode)
{
    // Writing the stored values directly allows states the rules would not leave standing, such as
    // combined mode with group 1 on and group 2 off, which
    // modeToCombined_copiesGroup1PriorityIntoGroup2 starts from.
    model.setCurrentValue(Va16100Model::Group1PriorityRow, group1);
    model.setCurrentValue(Va16100Model::Group2PriorityRow, group2);
    model.setCurrentValue(Va16100Model::GroupModeRow, mode);
}

} // namespace

// The VA16-100's rows, their rules between each other and their bytes, both hardware versions.
class tst_Va16100Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // QtTest runs a slot ending in _data before the slot of the same name and then calls that test
    // once for each row added. The column names there must match the QFETCH names, and so must the
    // types.
    void fullDump_equalsRowTable_data();
    void fullDump_equalsRowTable();
    void identity();
    void priorityChange_data();
    void priorityChange();
    void modeToCombined_copiesGroup1PriorityIntoGroup2();
    void modeChange_refreshesMirrorsAndThreshold3();
    void flags_data();
    void flags();
    void toEmbedded_data();
    void toEmbedded();
    void threshold3_readsBackupWhenPotentiometerIsZero_data();
    void threshold3_readsBackupWhenPotentiometerIsZero();
    void display_data();
    void display();
    void labelsAndUndoNames();
    void secondHardwareFile_overridesOnlyItsGroups();
    void newDataFile_holdsEveryRow();
    void crossGroupMutes_takeOnlyWhatTheirReadShows_data();
    void crossGroupMutes_takeOnlyWhatTheirReadShows();
};

// Stages the data files of both hardware versions, then writes a short audio systems list of its
// own, so the levels that labelsAndUndoNames expects don't depend on the list the program ships.
void tst_Va16100Model::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va16100/va16100.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va16100/va16100-v2.dat")));
    const QString path = VCore::programPath(QStringLiteral("corvanedat/audiosystems.csv"));
    // Opening a file for writing doesn't create its folder, so the folder has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Truncated, so that no tail of a longer list already at this path remains behind the two
    // records.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(va16AudioSystemsCsv);
    file.close();
    // The list is one shared instance. Dropping it after the file is written makes the next use
    // load these records instead of any held from before.
    AudioSystemsModel::destroyInstance();
}

// Drops the shared list again, so the records of these tests aren't kept in memory past them.
void tst_Va16100Model::cleanupTestCase()
{
    AudioSystemsModel::destroyInstance();
}

// Turns each expected row into one line of text. Row 8 on the second hardware gives "8|INPUT 1
// LEVEL:|INPUT 1 LEVEL:|D:0.50.00|2.5|InputLevels". A failing comparison of two such lists names
// the first line that differs.
void tst_Va16100Model::fullDump_equalsRowTable_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("expected");
    for (const int version : {1, 2}) {
        QStringList lines;
        // The number fills %1 on its own; the five texts then go in together in one pass, so a
        // percent sign in one of them could not be taken for a further place marker.
        for (const Va16ExpectedRow &row : va16ExpectedRows)
            lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(row.row)
                         .arg(QLatin1String(row.key), QLatin1String(row.caption),
                              QLatin1String(version == 2 ? row.addressv2 : row.address),
                              QLatin1String(row.defaultValue), QLatin1String(row.table));
        QTest::newRow(version == 2 ? "version 2" : "version 1") << version << lines;
    }
}

// Writes the model out in the same form as the expected lines. A change to a header, caption,
// address, default or table therefore has to be made in va16ExpectedRows too.
void tst_Va16100Model::fullDump_equalsRowTable()
{
    QFETCH(int, version);
    QFETCH(QStringList, expected);
    const auto model = makeVa16Model(version);
    QStringList dump;
    // Runs to the model's own row count, not the table's, so an extra row in the model fails as
    // well.
    for (int row = 0; row < model->rowCount(); ++row) {
        // Null for a row without a table, which the line below prints as empty text to match the
        // empty table name expected.
        const LookUpTable *table = model->lookupTable(row);
        dump << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(row)
                    .arg(model->headerData(row, Qt::Vertical).toString(), model->nameDisplayRole(row).toString(),
                         model->memoryDotAddress(row), model->defaultValue(row).toString(),
                         table ? table->groupName() : QString());
    }
    QCOMPARE(dump, expected);
    // Rows without a caption must give a null variant, not merely an empty string; the dump would
    // accept either. The first and the last row stand for the rest.
    QVERIFY(model->nameDisplayRole(0).isNull());
    QVERIFY(model->nameDisplayRole(39).isNull());
}

// Both versions present themselves as the same product with the same texts and columns; just the
// version number and the object name set them apart.
void tst_Va16100Model::identity()
{
    for (const int version : {1, 2}) {
        const auto model = makeVa16Model(version);
        QCOMPARE(model->modelVersion(), version);
        QCOMPARE(model->objectName(), version == 2 ? QStringLiteral("Va16100Modelv2") : QStringLiteral("Va16100Model"));
        QCOMPARE(model->productModel(), QStringLiteral("VA16-100"));
        QCOMPARE(model->productDescription(), QStringLiteral("Audio Summing Amplifier - Remote Mount"));
        QCOMPARE(model->renderingPixMapName(), QStringLiteral("VA16-100"));
        QCOMPARE(model->columnCount(), 15);
        // Rows 0 to 34 have a control. Rows 35 to 39 mirror others and have none, which is why the
        // panels' tests count 35 widgets.
        for (int row = 0; row < model->rowCount(); ++row)
            QCOMPARE(model->rowHasWidget(row), row < 35);
    }
}

// Each case starts with both priorities off and turns on the one in row "changed"; group1 and
// group2 are the values expected afterwards.
void tst_Va16100Model::priorityChange_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("group1");
    QTest::addColumn<int>("group2");
    QTest::addColumn<bool>("threshold3Enabled");
    // Combined mode carries the change over: row 23 set to 1 makes row 24 read 1 as well, and the
    // third threshold becomes usable.
    QTest::newRow("combined, group 1 on") << 0 << 23 << 1 << 1 << true;
    QTest::newRow("combined, group 2 on") << 0 << 24 << 1 << 1 << true;
    // In split mode the other group stays at 0, and the third threshold stays disabled whichever
    // group is on.
    QTest::newRow("split, group 1 on") << 1 << 23 << 1 << 0 << false;
    QTest::newRow("split, group 2 on") << 1 << 24 << 0 << 1 << false;
}

// Combined groups move their priorities together; the third detector serves both.
void tst_Va16100Model::priorityChange()
{
    QFETCH(int, mode);
    QFETCH(int, changed);
    QFETCH(int, group1);
    QFETCH(int, group2);
    QFETCH(bool, threshold3Enabled);
    const auto model = makeVa16Model(1);
    // With both priorities off the third threshold is disabled in either mode, as the next line
    // checks, so an enabled state later on can only come from the change under test.
    va16SetGroups(*model, 0, 0, mode);
    QVERIFY(!va16Enabled(*model, Va16100Model::Threshold3LevelRow));
    // Created after the setup, so it records the signals of the tested change alone.
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(va16Set(*model, changed, 1));
    QCOMPARE(va16Edit(*model, Va16100Model::Group1PriorityRow).toInt(), group1);
    QCOMPARE(va16Edit(*model, Va16100Model::Group2PriorityRow).toInt(), group2);
    QCOMPARE(va16Enabled(*model, Va16100Model::Threshold3LevelRow), threshold3Enabled);
    // The controls of the changed group's thresholds and mute depth are told.
    QList<int> refreshed;
    // Keeps just the first row of each reported range. A range that began above the looked-for row
    // would not count here, so the model has to start its ranges at rows 14 and 21, or 17 and 22.
    for (const QList<QVariant> &change : changes)
        refreshed << change.at(0).toModelIndex().row();
    QVERIFY(refreshed.contains(changed == 23 ? 14 : 17));
    QVERIFY(refreshed.contains(changed == 23 ? 21 : 22));
}

// Goes from split to combined with the two priorities opposed, so the direction of the copy is
// visible: 0 and 1 must end as 0 and 0, which taking the higher of the two would not give.
void tst_Va16100Model::modeToCombined_copiesGroup1PriorityIntoGroup2()
{
    for (const int group1 : {0, 1}) {
        const auto model = makeVa16Model(1);
        va16SetGroups(*model, group1, 1 - group1, 1);
        QVERIFY(va16Set(*model, Va16100Model::GroupModeRow, 0));
        QCOMPARE(va16Edit(*model, Va16100Model::Group2PriorityRow).toInt(), group1);
        QCOMPARE(va16Edit(*model, Va16100Model::Group1PriorityRow).toInt(), group1);
    }
    // To split: the priorities stay as they were.
    const auto model = makeVa16Model(1);
    // Combined mode with unequal priorities, set past the rules. Had the switch to split copied
    // group 1 over, group 2 would read 1 here instead of 0.
    va16SetGroups(*model, 1, 0, 0);
    QVERIFY(va16Set(*model, Va16100Model::GroupModeRow, 1));
    QCOMPARE(va16Edit(*model, Va16100Model::Group2PriorityRow).toInt(), 0);
}

// Changing the mode alters what other rows show without anyone setting them, so the model has to
// announce those rows too or the views would keep old texts and states.
void tst_Va16100Model::modeChange_refreshesMirrorsAndThreshold3()
{
    const auto model = makeVa16Model(1);
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(va16Set(*model, Va16100Model::GroupModeRow, 1));
    QStringList ranges;
    // Each signal becomes "first row-last row/first column", so 35-36/0 is a change of both
    // cross-group mutes starting at column 0. The exact ranges are pinned, not just the rows in
    // them.
    for (const QList<QVariant> &change : changes) {
        const QModelIndex first = change.at(0).toModelIndex();
        const QModelIndex last = change.at(1).toModelIndex();
        ranges << QStringLiteral("%1-%2/%3").arg(first.row()).arg(last.row()).arg(first.column());
    }
    // The message lists every range that was reported, since a bare failure would not tell which
    // one is off.
    QVERIFY2(ranges.contains(QStringLiteral("35-36/0")), qPrintable(ranges.join(' ')));
    QVERIFY2(ranges.contains(QStringLiteral("37-38/6")), qPrintable(ranges.join(' ')));
    QVERIFY2(ranges.contains(QStringLiteral("16-16/0")), qPrintable(ranges.join(' ')));
}

// Lists which value cells are enabled for a given pair of priorities and mode. Rows in neither
// list are not looked at in that case.
void tst_Va16100Model::flags_data()
{
    QTest::addColumn<int>("group1");
    QTest::addColumn<int>("group2");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<QList<int>>("disabled");
    // Output levels and the priorities themselves don't depend on a group being on; thresholds and
    // mute depths do.
    QTest::newRow("none") << 0 << 0 << 0 << QList<int>{19, 20, 23} << QList<int>{14, 15, 16, 17, 18, 21, 22};
    QTest::newRow("group 1") << 1 << 0 << 1 << QList<int>{14, 15, 21} << QList<int>{16, 17, 18, 22};
    QTest::newRow("group 2") << 0 << 1 << 1 << QList<int>{17, 18, 22} << QList<int>{14, 15, 16, 21};
    // Two priorities are not enough for row 16: it also needs combined mode. The next case differs
    // only in the mode and moves row 16 to the enabled list.
    QTest::newRow("both, split") << 1 << 1 << 1 << QList<int>{14, 15, 17, 18, 21, 22} << QList<int>{16};
    QTest::newRow("both, combined") << 1 << 1 << 0 << QList<int>{14, 15, 16, 17, 18, 21, 22} << QList<int>{};
}

// Sets the rows directly, so each case holds exactly the three values given, and then asks every
// listed row. The row number is the failure message, as the loop would hide it otherwise.
void tst_Va16100Model::flags()
{
    QFETCH(int, group1);
    QFETCH(int, group2);
    QFETCH(int, mode);
    QFETCH(QList<int>, enabled);
    QFETCH(QList<int>, disabled);
    const auto model = makeVa16Model(1);
    va16SetGroups(*model, group1, group2, mode);
    for (const int row : enabled)
        QVERIFY2(va16Enabled(*model, row), qPrintable(QString::number(row)));
    for (const int row : disabled)
        QVERIFY2(!va16Enabled(*model, row), qPrintable(QString::number(row)));
    // Only the value column follows the groups.
    QVERIFY(model->flags(model->index(Va16100Model::Threshold3LevelRow, 4)).testFlag(Qt::ItemIsEnabled));
}

void tst_Va16100Model::toEmbedded_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("group1");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("row");
    // A zero byte is written with its length of 1, because QByteArray built from a bare literal
    // stops at the first null and would be empty, which means no byte at all.
    QTest::addColumn<QByteArray>("bytes");
    // The value the row still shows for editing. It differs in meaning from the bytes wherever a
    // rule sends zero: the level is kept in the model and only the unit gets 00h.
    QTest::addColumn<int>("edit");
    // Threshold -12: code 28h; output 1 at -4: code 67h (73h at -2 for output 2); on the
    // second hardware 33h and 39h.
    QTest::newRow("threshold 3, no priority, combined") << 1 << 0 << 0 << 16 << QByteArray("\x00", 1) << -12;
    QTest::newRow("threshold 3, priority, combined") << 1 << 1 << 0 << 16 << QByteArray("\x28") << -12;
    // The same missing priority gives 00h in combined mode but the real code 28h in split mode, so
    // the bytes don't simply follow the enabled state of the row.
    QTest::newRow("threshold 3, no priority, split") << 1 << 0 << 1 << 16 << QByteArray("\x28") << -12;
    // Row 39 was not set by the test; it takes -12 from row 16 and sends 28h even while row 16
    // sends zero. That way the level survives in the unit and can be read back.
    QTest::newRow("backup, no priority") << 1 << 0 << 0 << 39 << QByteArray("\x28") << -12;
    QTest::newRow("output 1 group 2, split") << 1 << 1 << 1 << 37 << QByteArray("\x00", 1) << -4;
    QTest::newRow("output 2 group 1, split") << 1 << 1 << 1 << 38 << QByteArray("\x00", 1) << -2;
    // Row 37 follows output 1 and row 38 output 2. In combined mode their codes are sent, 67h for
    // -4 and 73h for -2; in split mode both send zero and still show their level.
    QTest::newRow("output 1 group 2, combined") << 1 << 1 << 0 << 37 << QByteArray("\x67") << -4;
    QTest::newRow("output 2 group 1, combined") << 1 << 1 << 0 << 38 << QByteArray("\x73") << -2;
    QTest::newRow("v2 output 1 group 2, combined") << 2 << 1 << 0 << 37 << QByteArray("\x33") << -4;
    QTest::newRow("v2 output 2 group 1, split") << 2 << 1 << 1 << 38 << QByteArray("\x00", 1) << -2;
    QTest::newRow("mute 1, split") << 1 << 1 << 1 << 35 << QByteArray("\x00", 1) << 0;
    QTest::newRow("mute 2, split") << 1 << 1 << 1 << 36 << QByteArray("\x00", 1) << 0;
    QTest::newRow("mute 1, combined") << 1 << 1 << 0 << 35 << QByteArray("\x01") << 1;
    QTest::newRow("mute 2, combined") << 1 << 1 << 0 << 36 << QByteArray("\x01") << 1;
}

void tst_Va16100Model::toEmbedded()
{
    QFETCH(int, version);
    QFETCH(int, group1);
    QFETCH(int, mode);
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(int, edit);
    const auto model = makeVa16Model(version);
    // Both groups get the same priority, so the combined cases are states the rules would leave
    // too, though the rows are set directly.
    va16SetGroups(*model, group1, group1, mode);
    // The three levels differ from one another, so a mirrored row that followed the wrong row
    // would show the wrong number.
    model->setCurrentValue(Va16100Model::Threshold3LevelRow, -12);
    model->setCurrentValue(Va16100Model::Output1LevelRow, -4);
    model->setCurrentValue(Va16100Model::Output2LevelRow, -2);
    QCOMPARE(va16Edit(*model, row).toInt(), edit);
    QCOMPARE(model->toEmbedded(row), bytes);
    // The embedded column must give the same bytes as toEmbedded, so that the table and a write to
    // the unit can't drift apart.
    QCOMPARE(model->data(model->index(row, CvnModel::EmbeddedValueColumn), Qt::EditRole).toByteArray(), bytes);
}

// Feeds bytes as read from the unit and covers both orders of arrival, because the result must not
// depend on which of the two rows is filled first.
void tst_Va16100Model::threshold3_readsBackupWhenPotentiometerIsZero_data()
{
    QTest::addColumn<QByteArray>("wiper");
    QTest::addColumn<bool>("backupFirst");
    QTest::addColumn<QString>("level");
    QTest::newRow("zero") << QByteArray("\x00", 1) << true << QStringLiteral("-9");
    // As a read maps them: the potentiometer's row before the backup byte's.
    QTest::newRow("zero, backup after") << QByteArray("\x00", 1) << false << QStringLiteral("-9");
    // 14h is a level of its own, -24, so the backup's -9 must not replace it, whether it came
    // before or after.
    QTest::newRow("a level") << QByteArray("\x14") << true << QStringLiteral("-24");
    QTest::newRow("a level, backup after") << QByteArray("\x14") << false << QStringLiteral("-24");
}

void tst_Va16100Model::threshold3_readsBackupWhenPotentiometerIsZero()
{
    QFETCH(QByteArray, wiper);
    QFETCH(bool, backupFirst);
    QFETCH(QString, level);
    const auto model = makeVa16Model(1);
    // Setting the embedded column runs the way from bytes to value, the reverse of what
    // toEmbedded() tests.
    const auto receive = [&model](int row, const QByteArray &bytes) {
        model->setData(model->index(row, CvnModel::EmbeddedValueColumn), bytes, Qt::EditRole);
    };
    // The backup byte holds -9 (2Dh).
    if (backupFirst)
        receive(Va16100Model::Threshold3BackupLevelRow, QByteArray("\x2D"));
    receive(Va16100Model::Threshold3LevelRow, wiper);
    if (!backupFirst)
        receive(Va16100Model::Threshold3BackupLevelRow, QByteArray("\x2D"));
    QCOMPARE(model->currentValue(Va16100Model::Threshold3LevelRow).toString(), level);
    // The backup row keeps its own -9 in all four cases, even where row 16 reads -24: reading the
    // one doesn't overwrite the other.
    QCOMPARE(model->currentValue(Va16100Model::Threshold3BackupLevelRow).toString(), QStringLiteral("-9"));
}

void tst_Va16100Model::display_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("comments") << 0 << QVariant("a note") << "a note";
    // The value is the Id of a record, not its position: 4 finds the second record, and the text
    // joins its company and model.
    QTest::newRow("source") << 1 << QVariant(4) << "Birch Box 4";
    QTest::newRow("aircraft system") << 7 << QVariant(1) << "Acme Panel A";
    // No record has the Id 9, so the plain number is shown.
    QTest::newRow("unknown system") << 3 << QVariant(9) << "9";
    // The space in front of 2.5 belongs to the expected text. A level given as text, as in the
    // next case, is padded alike.
    QTest::newRow("input level") << 8 << QVariant(2.5) << " 2.5 Vrms";
    QTest::newRow("input level text") << 13 << QVariant("4.5") << " 4.5 Vrms";
    QTest::newRow("delay") << 25 << QVariant(2) << "2.0 s";
    QTest::newRow("threshold") << 14 << QVariant("-21") << "-21 dB";
    QTest::newRow("output") << 19 << QVariant("-6") << "-6 dB";
    QTest::newRow("mute depth") << 22 << QVariant("-30") << "-30 dB";
    QTest::newRow("backup") << 39 << QVariant("-9") << "-9 dB";
    QTest::newRow("priority off") << 23 << QVariant(0) << "Off";
    QTest::newRow("priority on") << 24 << QVariant(1) << "On";
    QTest::newRow("combined") << 26 << QVariant(0) << "Combined";
    QTest::newRow("split") << 26 << QVariant(1) << "Split";
    QTest::newRow("mute on") << 35 << QVariant(1) << "On";
    // Only 0 and 1 have labels in these rows; a stored 2 is shown as undefined and not as either
    // of them.
    QTest::newRow("mute stored 2") << 36 << QVariant(2) << "Undefined Label";
    QTest::newRow("mode stored 2") << 26 << QVariant(2) << "Undefined Label";
    // The last row is 39. Beyond it the value comes back unchanged.
    QTest::newRow("past the rows") << 40 << QVariant("x") << "x";
}

// Hands the value in together with the row, so nothing has to be stored in the model first.
void tst_Va16100Model::display()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    const auto model = makeVa16Model(1);
    QCOMPARE(model->valueDisplayRole(row, value).toString(), text);
}

// Audio outputs show their source's system, direct inputs the aircraft system, as the
// sources change.
void tst_Va16100Model::labelsAndUndoNames()
{
    const auto model = makeVa16Model(1);
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    // Source 3 decides audio output 3, row 29. System 4 has 0.75 in column 4 of the list, while
    // output 1 still shows the 0.25 of system 1, the default.
    QVERIFY(va16Set(*model, 3, 4));
    QVERIFY(std::any_of(changes.cbegin(), changes.cend(),
                        [](const QList<QVariant> &change) { return change.at(0).toModelIndex().row() == 29; }));
    QCOMPARE(va16Display(*model, 29), QStringLiteral("0.75 Vrms"));
    QCOMPARE(va16Display(*model, 27), QStringLiteral("0.25 Vrms"));
    // Without this the search below could be met by a signal left from the change of source 3.
    changes.clear();
    // The aircraft system decides both direct inputs, told as one range from 33 to 34. They take
    // column 8 of the list, 3.25 for system 4.
    QVERIFY(va16Set(*model, 7, 4));
    QVERIFY(std::any_of(changes.cbegin(), changes.cend(), [](const QList<QVariant> &change) {
        return change.at(0).toModelIndex().row() == 33 && change.at(1).toModelIndex().row() == 34;
    }));
    QCOMPARE(va16Display(*model, 33), QStringLiteral("3.25 Vrms"));
    QCOMPARE(va16Display(*model, 34), QStringLiteral("3.25 Vrms"));
    // No record has the Id 77, so there is no level to show and the row falls back to its stored
    // value.
    QVERIFY(va16Set(*model, 7, 77));
    QCOMPARE(va16Display(*model, 33), model->currentValue(33).toString());

    for (const int row : {23, 24, 35, 36})
        QCOMPARE(model->data(model->index(row, 0), CvnModel::LookupValuesRole).toStringList(),
                 (QStringList{"Off", "On"}));
    QCOMPARE(model->data(model->index(26, 0), CvnModel::LookupValuesRole).toStringList(),
             (QStringList{"Combined", "Split"}));
    // Row 19 is a level without labels, so even 0 gives the undefined label.
    QCOMPARE(model->labelDisplayRole(19, 0).toString(), QStringLiteral("Undefined Label"));
    // The undo name of row 7 is a text of its own, while that of row 26 is its header without the
    // colon.
    QCOMPARE(model->undoNameDisplayRole(7).toString(), QStringLiteral("Assigned Aircraft Audio System"));
    QCOMPARE(model->undoNameDisplayRole(26).toString(), QStringLiteral("GRPOUP MODE"));
}

// The second hardware's file holds only the input and output levels: the other tables keep
// the first hardware's codes.
void tst_Va16100Model::secondHardwareFile_overridesOnlyItsGroups()
{
    const auto first = makeVa16Model(1);
    const auto second = makeVa16Model(2);
    QStringList differing;
    // Pairs the tables by group name, not by position, so the order in which the second version
    // holds them doesn't matter.
    for (LookUpTable *table : first->lookupTables()) {
        const LookUpTable *other = nullptr;
        for (const LookUpTable *candidate : second->lookupTables())
            other = candidate->groupName() == table->groupName() ? candidate : other;
        // Must come before the comparisons below, which use the pointer.
        QVERIFY(other);
        QVERIFY(!table->values().isEmpty());
        // The levels offered to the user are the same on both versions; just the codes behind them
        // may differ.
        QCOMPARE(other->displayValues(), table->displayValues());
        if (other->values() != table->values())
            differing << table->groupName();
    }
    QCOMPARE(differing, (QStringList{"InputLevels", "OutputLevels"}));
    QCOMPARE(second->lookupTable(8)->values().right(1), QByteArray("\x3F"));
    QCOMPARE(second->productDataFile(), VCore::programPath(QStringLiteral("products/va16100/va16100-v2.dat")));

    // A re-read takes each table's own file again.
    second->readModelData(false);
    QCOMPARE(second->lookupTable(8)->values().right(1), QByteArray("\x3F"));
    QCOMPARE(second->lookupTable(14)->values(), first->lookupTable(14)->values());
}

// Takes a new file through writing and reading for both versions, and looks at the file itself in
// between, so a row lost in writing can't go unseen by being lost in reading as well.
void tst_Va16100Model::newDataFile_holdsEveryRow()
{
    for (const int version : {1, 2}) {
        const auto model = makeVa16Model(version);
        QVERIFY(model->newFile());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("new.cvn"));
        QVERIFY(model->writeFile(path, false));
        QSettings file(path, QSettings::IniFormat);
        file.beginGroup(QStringLiteral("Data"));
        QStringList keys = file.childKeys();
        // All 40 rows are saved, those without a place in memory included.
        QCOMPARE(keys.size(), 40);
        QStringList expected;
        for (const Va16ExpectedRow &row : va16ExpectedRows)
            expected << QString::fromLatin1(row.key);
        // The key order QSettings gives need not be that of the rows, so both lists are sorted
        // before they are compared.
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        file.endGroup();

        const auto reread = makeVa16Model(version);
        // Stands ready to answer a message box, which would otherwise hold the test up. The check
        // after the read fails with the box's title and text if one appeared.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
        const bool read = reread->readFile(path);
        QVERIFY2(!answer.answered(), qPrintable(answer.title() + ": " + answer.text()));
        QVERIFY(read);
        QVERIFY(reread->cmp(model.get()));
    }
}

// "text" is what the file holds, "inFile" whether a file may hold it, and "fromClient" whether an
// edit may set it. With the groups combined the mode gives 1, so only "1" passes both.
void tst_Va16100Model::crossGroupMutes_takeOnlyWhatTheirReadShows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inFile");
    QTest::addColumn<bool>("fromClient");
    // Combined groups: each mutes the other's output, whatever the pin read.
    QTest::newRow("pin read low") << int(Va16100Model::Output1Group2MuteRow) << "0" << true << false;
    QTest::newRow("pin read high") << int(Va16100Model::Output2Group1MuteRow) << "1" << true << true;
    // "No Value" is the row's default and what a new file saves, so refusing it would make a fresh
    // file unreadable.
    QTest::newRow("new file") << int(Va16100Model::Output1Group2MuteRow) << "No Value" << true << false;
    QTest::newRow("no pin reads two") << int(Va16100Model::Output1Group2MuteRow) << "2" << false << false;
    // The value 1 is shown as "On", but the label itself is not taken in place of the number.
    QTest::newRow("its label") << int(Va16100Model::Output2Group1MuteRow) << "On" << false << false;
}

// The cross-group mutes follow the group mode. A file gives them what a read of their pins shows
// and what a new file saves; a client or the data table only what the mode gives them now, since
// anything else would be kept and never written. Refused, the row is named with what it takes.
void tst_Va16100Model::crossGroupMutes_takeOnlyWhatTheirReadShows()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, inFile);
    QFETCH(bool, fromClient);
    const auto model = makeVa16Model(1);
    QVERIFY(model->newFile());
    // The precondition of every case: a new file is in combined mode, so the row reads 1 whatever
    // it has stored.
    QCOMPARE(va16Edit(*model, row).toInt(), 1);
    const QString key = model->headerData(row, Qt::Vertical).toString();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mutes.cvn"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written by hand, because saving from a model could not produce the refused texts. The
    // section with product and version comes first, as the reader expects a whole file.
    file.write("[Corvane]\nProduct=VA16-100\nVersion=0.77.1\n[Data]\n" + key.toLatin1() + '=' + text.toLatin1() + '\n');
    file.close();
    QStringList refused;
    QCOMPARE(model->readWholeFile(path, &refused), inFile);
    QCOMPARE(refused, inFile ? QStringList() : QStringList{key});
    // An accepted text is stored as it stands, so "0" stays "0" in the current value even though
    // the mode gives the row 1.
    if (inFile)
        QCOMPARE(model->currentValue(row).toString(), text);
    QCOMPARE(model->takesEdit(row, text), fromClient);
    if (!fromClient)
        QCOMPARE(model->takenEditsText(row), QStringLiteral("only '1', which other rows decide"));
}

// The test class is declared in this source file, so its moc output is included right below;
// without it the class's meta-object would be missing when linking.
CORVANE_TEST_MAIN(tst_Va16100Model)
#include "tst_va16100model.moc"
