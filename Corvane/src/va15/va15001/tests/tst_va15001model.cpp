/*
 * Checks the model's row table, its rules between rows, its byte coding and its saved files
 * against small reference tables with known values. initTestCase() writes the audio system and
 * radio tables and loads the radios; init() then gives each test function and data row a new model
 * with default data. Choosing a system, a radio, an impedance or the sidetone switch sets other
 * rows in turn, so the tests start from values that the rule must replace and watch dataChanged as
 * well as the result. Two tests replace the shared surroundings, one the level tables and one the
 * global radios.
 */
#ifndef Q_MOC_RUN
#include "va15001model.h"

#include "audiosystemsmodel.h"
#include "logcapture.h"
#include "lookuptable.h"
#include "modelcells.h"
#include "nonaircraftradios.h"
#include "programfolder.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va15001rows.h"

#include <QSettings>
#include <QSignalSpy>

#include <iterator>
#include <memory>
#endif

namespace {

// The expected key, name, address and default of each row. A null name stands for a row whose name
// role is invalid.
const QVector<Va15ExpectedRow> va15ExpectedRows = va15001ExpectedRows("0.150");

// Audio systems with distinct values in the columns the model reads: receive input (8), mic
// output (10) and its note (11), mic bias required (12).
const char *const va15AudioSystemsCsv =
    "\"Id\",\"Name\",\"Company\",\"Model\",\"MIC Output\",\"n\",\"Phones Input\",\"n\",\"Music Input\",\"n\","
    "\"Aux Output\",\"n\",\"Stereo\",\"Description\"\n"
    "\"1\",\"\",\"Acme\",\"Panel A\",\"\",\"\",\"\",\"\",\"2.50\",\"\",\"0.150\",\"150 mV\",\"1\",\"\"\n"
    "\"2\",\"\",\"Acme\",\"Panel B\",\"\",\"\",\"\",\"\",\"5.00\",\"\",\"0.080\",\"80 mV\",\"0\",\"\"\n"
    "\"3\",\"\",\"Acme\",\"Intercom\",\"\",\"\",\"\",\"\",\"1.00\",\"\",\"0.400\",\"400 mV\",\"1\",\"\"\n";
// Radios with distinct values in receive output (5), mic input (7), impedance (8), sidetone
// required (9) and Bluetooth profile (10).
const char *const va15RadiosCsv =
    "\"Id\",\"Name\",\"Company\",\"Model\",\"Radio Type\",\"Rx Output\",\"n\",\"MIC Input\",\"Impedance\","
    "\"Push To Talk\",\"Bluetooth Profile\",\"Description\"\n"
    "\"1\",\"\",\"Hand\",\"Talkie\",\"1\",\"0.60\",\"\",\"0.05\",\"150\",\"1\",\"2\",\"\"\n"
    "\"4\",\"\",\"Scan\",\"Master\",\"2\",\"2.20\",\"\",\"\",\"\",\"0\",\"1\",\"\"\n";

// Level tables without entries.
const char *const va15EmptyLevelTables =
    "[MicAttenuate-8]\ncount=0\n[MicAttenuate-150]\ncount=0\n[Sidetone]\ncount=0\n[RxAttenuate]\ncount=0\n";

// Builds a model from the tables in place at the time of the call; the test with empty level
// tables depends on this and writes its file first.
std::unique_ptr<Va15001Model> makeVa15Model()
{
    auto model = std::make_unique<Va15001Model>();
    model->afterCreated();
    model->setDefaultData();
    return model;
}

} // namespace

// ModelCells supplies setRow(), edited() and shown(), which work on the model that cellModel()
// returns.
class tst_Va15001Model : public QObject, protected CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fullDump_equalsRowTable();
    void levelTables_boundByImpedance_data();
    void levelTables_boundByImpedance();
    void audioSystem_setsMicBiasAndMicLevel_data();
    void audioSystem_setsMicBiasAndMicLevel();
    void radio_setsSidetoneAndRxLevel_data();
    void radio_setsSidetoneAndRxLevel();
    void sidetoneSwitch_setsLevel();
    void impedance_resetsMicLevel_data();
    void impedance_resetsMicLevel();
    void switchRows_bytes_data();
    void switchRows_bytes();
    void switchRows_writeBytes_data();
    void switchRows_writeBytes();
    void minusLegs_followPlusLegs_data();
    void minusLegs_followPlusLegs();
    void read_micLevelsThroughTheReadImpedance();
    void lookedUpRows_data();
    void lookedUpRows();
    void display_data();
    void display();
    void flags_data();
    void flags();
    void emptyLevelTables_fallBackToBase();
    void noRadiosTable_idsAndRowsShowAsStored();
    void rowsOutsideTable_answerAsBase();

protected:
    // Asked for the current pointer, because init() replaces the model before each run.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

private:
    std::unique_ptr<Va15001Model> m_model;
};

// Puts the reference files in place before anything loads them: the level tables from the
// installed product file, the systems and radios from the texts above.
void tst_Va15001Model::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15001/va15001.dat")));
    for (const auto &[name, text] : {std::pair{"corvanedat/audiosystems.csv", va15AudioSystemsCsv},
                                     std::pair{"corvanedat/non-aircraftradios.csv", va15RadiosCsv}}) {
        // The file is closed and flushed at the end of each turn, when it goes out of scope, so
        // the tables loaded below see the whole text.
        QFile file(VCore::programPath(QString::fromLatin1(name)));
        QDir().mkpath(QFileInfo(file).absolutePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Drops a table that may have been loaded already, so that the next use reads the file just
    // written.
    AudioSystemsModel::destroyInstance();
    g_nonAircraftRadios = new NonAircraftRadios;
}

void tst_Va15001Model::init()
{
    m_model = makeVa15Model();
}

void tst_Va15001Model::cleanupTestCase()
{
    // The model goes first, since it looks radios up through the global pointer deleted next.
    m_model.reset();
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
}

// Flattens each row to "key|name|address|default" and compares the whole list, so a moved or
// renamed row shows up as a readable difference.
void tst_Va15001Model::fullDump_equalsRowTable()
{
    const Va15001Model &model = *m_model;
    QCOMPARE(model.objectName(), QStringLiteral("Va15001Model"));
    QCOMPARE(model.productModel(), QStringLiteral("VA15-001"));
    QCOMPARE(model.productDescription(), QStringLiteral("Universal Radio Adapter - Radio"));
    QCOMPARE(model.rowCount(), 20);
    QCOMPARE(model.columnCount(), 15);
    QStringList expected;
    for (const Va15ExpectedRow &row : va15ExpectedRows) {
        expected << QStringLiteral("%1|%2|%3|%4")
                        .arg(QLatin1String(row.key), row.name ? QLatin1String(row.name) : QLatin1String("(none)"),
                             QLatin1String(row.address), QLatin1String(row.defaultValue));
    }
    QStringList dump;
    QList<int> withWidget;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant name = model.nameDisplayRole(row);
        // An invalid name is written as "(none)", which keeps it apart from a name that is merely
        // empty.
        dump << QStringLiteral("%1|%2|%3|%4")
                    .arg(model.headerData(row, Qt::Vertical).toString(),
                         name.isValid() ? name.toString() : QStringLiteral("(none)"), model.memoryDotAddress(row),
                         model.data(model.index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString());
        if (model.rowHasWidget(row))
            withWidget << row;
    }
    QCOMPARE(dump, expected);
    // The second legs, rows 17 to 19, have no widget of their own: they follow rows 5, 7 and 8.
    QCOMPARE(withWidget, CvnModel::rowRange(0, 16));
    QCOMPARE(model.undoNameDisplayRole(1).toString(), QStringLiteral("Assigned Aircraft Audio System"));
    QCOMPARE(model.undoNameDisplayRole(2).toString(), QStringLiteral("Assigned Non-Aircraft Radio"));
    QCOMPARE(model.undoNameDisplayRole(5).toString(), QStringLiteral("MIC OUTPUT LEVEL"));
    QCOMPARE(model.undoNameDisplayRole(16).toString(), QStringLiteral("BLUETOOTH PROFILE REQUIRED"));
    QCOMPARE(model.productDataFile(), VCore::programPath(QStringLiteral("products/va15001/va15001.dat")));
}

// Impedance 1 selects the 8-ohm table; 0 and also an undefined 2 select the 150-ohm one. The last
// two rows ask by table key under the opposite impedance, to show that a key names its table
// whatever the impedance is.
void tst_Va15001Model::levelTables_boundByImpedance_data()
{
    QTest::addColumn<int>("impedance");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("group");

    QTest::newRow("mic +, 8 ohms") << 1 << 5 << "MicAttenuate-8";
    QTest::newRow("mic -, 8 ohms") << 1 << 17 << "MicAttenuate-8";
    QTest::newRow("mic +, 150 ohms") << 0 << 5 << "MicAttenuate-150";
    QTest::newRow("mic -, 150 ohms") << 0 << 17 << "MicAttenuate-150";
    QTest::newRow("mic +, impedance 2") << 2 << 5 << "MicAttenuate-150";
    QTest::newRow("sidetone +") << 1 << 7 << "Sidetone";
    QTest::newRow("sidetone -") << 0 << 18 << "Sidetone";
    QTest::newRow("rx +") << 1 << 8 << "RxAttenuate";
    QTest::newRow("rx -") << 0 << 19 << "RxAttenuate";
    QTest::newRow("8-ohm key") << 0 << 1000 << "MicAttenuate-8";
    QTest::newRow("150-ohm key") << 1 << 1001 << "MicAttenuate-150";
}

void tst_Va15001Model::levelTables_boundByImpedance()
{
    QFETCH(int, impedance);
    QFETCH(int, row);
    QFETCH(QString, group);
    m_model->setCurrentValue(Va15001Model::MicImpedanceRow, impedance);
    const LookUpTable *table = m_model->lookupTable(row);
    QVERIFY(table);
    QCOMPARE(table->groupName(), group);
    QVERIFY(!table->displayValues().isEmpty());
    // The keys 1000 and 1001 are no rows and have no model index, so the choices are compared for
    // real rows only.
    if (row < m_model->rowCount())
        QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::LookupValuesRole).toStringList(),
                 table->displayValues());
}

// The mic level is the table entry nearest the system's mic output. System 2 gives 0.080: in the
// 150-ohm table 0.100 is 0.020 away and 0.050 is 0.030 away, so 0.100 wins, while the 8-ohm table
// has 0.075. System 3 gives 0.400, above the 8-ohm table, and ends at 0.200. System 9 is not in
// the reference table.
void tst_Va15001Model::audioSystem_setsMicBiasAndMicLevel_data()
{
    QTest::addColumn<int>("impedance");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("micBias");
    QTest::addColumn<QString>("micLevel");

    QTest::newRow("needs bias, 150 ohms") << 0 << 1 << 1 << "0.150";
    QTest::newRow("no bias, 150 ohms") << 0 << 2 << 0 << "0.100";
    QTest::newRow("no bias, 8 ohms") << 1 << 2 << 0 << "0.075";
    QTest::newRow("needs bias, 8 ohms, output above the table") << 1 << 3 << 1 << "0.200";
    QTest::newRow("unknown system: no bias, lowest level") << 0 << 9 << 0 << "0.050";
}

void tst_Va15001Model::audioSystem_setsMicBiasAndMicLevel()
{
    QFETCH(int, impedance);
    QFETCH(int, system);
    QFETCH(int, micBias);
    QFETCH(QString, micLevel);
    // Id 0 is not in the reference table either, so setting the system below is a real change in
    // every data row.
    setRow(Va15001Model::AudioSystemRow, 0);
    setRow(Va15001Model::MicImpedanceRow, impedance);
    // Start from the other bias and a level the system does not call for.
    setRow(Va15001Model::MicBiasRow, 1 - micBias);
    // Each start level belongs to the table that the impedance has just chosen, and no data row
    // expects it as its result.
    setRow(Va15001Model::MicAttenuatePlusRow, impedance == 1 ? "0.010" : "0.500");
    // The spy starts after the preparations, so that it records only what the choice of the system
    // causes.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(Va15001Model::AudioSystemRow, system);
    QCOMPARE(edited(Va15001Model::MicBiasRow).toInt(), micBias);
    QCOMPARE(edited(Va15001Model::MicAttenuatePlusRow).toString(), micLevel);
    QCOMPARE(edited(Va15001Model::MicAttenuateMinusRow).toString(), micLevel);
    // Each signal is reduced to its first and last row, read from its two corner indexes.
    QList<QPair<int, int>> ranges;
    for (const QList<QVariant> &signal : qAsConst(changed))
        ranges << qMakePair(signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row());
    // The system's three looked-up facts are announced as one range, the bias and the level each
    // on their own. Without these signals the views would keep showing the old values. Further
    // signals are allowed.
    QVERIFY(ranges.contains(qMakePair(9, 11)));
    QVERIFY(ranges.contains(qMakePair(4, 4)));
    QVERIFY(ranges.contains(qMakePair(5, 5)));
}

void tst_Va15001Model::radio_setsSidetoneAndRxLevel_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("sidetone");
    QTest::addColumn<QString>("sidetoneLevel");
    QTest::addColumn<QString>("rxLevel");

    QTest::newRow("needs sidetone: on at the table default") << 1 << 1 << "-12" << "0.50";
    QTest::newRow("no sidetone: off at the first entry") << 4 << 0 << "-24" << "2.00";
    QTest::newRow("unknown radio: off, lowest level") << 9 << 0 << "-24" << "0.25";
}

void tst_Va15001Model::radio_setsSidetoneAndRxLevel()
{
    QFETCH(int, radio);
    QFETCH(int, sidetone);
    QFETCH(QString, sidetoneLevel);
    QFETCH(QString, rxLevel);
    setRow(Va15001Model::RadioRow, 0);
    // The opposite switch position, and below it two levels that no data row expects, so that a
    // rule that does not run is noticed.
    setRow(Va15001Model::SidetoneEnabledRow, 1 - sidetone);
    setRow(Va15001Model::SidetonePlusRow, "-3");
    setRow(Va15001Model::RxAttenuatePlusRow, "3.00");
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(Va15001Model::RadioRow, radio);
    QCOMPARE(edited(Va15001Model::SidetoneEnabledRow).toInt(), sidetone);
    QCOMPARE(edited(Va15001Model::SidetonePlusRow).toString(), sidetoneLevel);
    QCOMPARE(edited(Va15001Model::SidetoneMinusRow).toString(), sidetoneLevel);
    QCOMPARE(edited(Va15001Model::RxAttenuatePlusRow).toString(), rxLevel);
    QCOMPARE(edited(Va15001Model::RxAttenuateMinusRow).toString(), rxLevel);
    QList<QPair<int, int>> ranges;
    for (const QList<QVariant> &signal : qAsConst(changed))
        ranges << qMakePair(signal.at(0).toModelIndex().row(), signal.at(1).toModelIndex().row());
    // The radio's facts in rows 12 to 16 are announced as one range, then the switch and the two
    // levels that follow from the radio.
    QVERIFY(ranges.contains(qMakePair(12, 16)));
    QVERIFY(ranges.contains(qMakePair(6, 6)));
    QVERIFY(ranges.contains(qMakePair(7, 7)));
    QVERIFY(ranges.contains(qMakePair(8, 8)));
}

// The sidetone switch alone: on takes the table default, off the first entry, whatever the
// level was.
void tst_Va15001Model::sidetoneSwitch_setsLevel()
{
    setRow(Va15001Model::SidetoneEnabledRow, 1);
    QCOMPARE(edited(Va15001Model::SidetonePlusRow).toString(), QStringLiteral("-12"));
    // A level chosen by hand does not survive the switch: off sets -24, and on again gives the
    // default -12, not the -3 chosen here.
    setRow(Va15001Model::SidetonePlusRow, "-3");
    setRow(Va15001Model::SidetoneEnabledRow, 0);
    QCOMPARE(edited(Va15001Model::SidetonePlusRow).toString(), QStringLiteral("-24"));
    setRow(Va15001Model::SidetoneEnabledRow, 1);
    QCOMPARE(edited(Va15001Model::SidetonePlusRow).toString(), QStringLiteral("-12"));
}

// System 2 has an output of 0.080, so its level becomes 0.075 at 8 ohms and 0.100 at 150 ohms.
// System 3 with 0.400 lies above the 8-ohm table and gets 0.200.
void tst_Va15001Model::impedance_resetsMicLevel_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("impedance");
    QTest::addColumn<QString>("micLevel");

    QTest::newRow("to 8 ohms") << 2 << 1 << "0.075";
    QTest::newRow("to 150 ohms") << 2 << 0 << "0.100";
    QTest::newRow("to 8 ohms, output above the table") << 3 << 1 << "0.200";
}

// The impedance switches the mic level table: the level returns to the entry of the new table
// nearest the audio system's mic output.
void tst_Va15001Model::impedance_resetsMicLevel()
{
    QFETCH(int, system);
    QFETCH(int, impedance);
    QFETCH(QString, micLevel);
    setRow(Va15001Model::AudioSystemRow, system);
    // Starts at the other impedance, so that setting it below really switches the table.
    setRow(Va15001Model::MicImpedanceRow, 1 - impedance);
    // This level has to come from the table used before the switch, so the choice is the reverse
    // of the one in the audio system test: 0.500 when going to 8 ohms, 0.010 when going to 150.
    setRow(Va15001Model::MicAttenuatePlusRow, impedance == 1 ? "0.500" : "0.010");
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(Va15001Model::MicImpedanceRow, impedance);
    QCOMPARE(edited(Va15001Model::MicAttenuatePlusRow).toString(), micLevel);
    QCOMPARE(edited(Va15001Model::MicAttenuateMinusRow).toString(), micLevel);
    // The signal for the impedance row alone is not enough: a view of the mic level redraws only
    // when its own row is announced.
    bool levelChanged = false;
    for (const QList<QVariant> &signal : qAsConst(changed))
        levelChanged = levelChanged || signal.at(0).toModelIndex().row() == Va15001Model::MicAttenuatePlusRow;
    QVERIFY(levelChanged);
}

// FF alone means 0; each other byte tried here, even FE with a single bit cleared, means 1.
void tst_Va15001Model::switchRows_bytes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");

    for (const int row : {Va15001Model::MicImpedanceRow, Va15001Model::MicBiasRow}) {
        const QByteArray name = QByteArray::number(row);
        QTest::newRow((name + ": FF").constData()) << row << QByteArray("\xFF", 1) << "0";
        // The length has to be given: built from the bare literal, the array would end at the zero
        // byte and be empty, which reads as "0" instead of "1".
        QTest::newRow((name + ": 00").constData()) << row << QByteArray("\x00", 1) << "1";
        QTest::newRow((name + ": 01").constData()) << row << QByteArray("\x01", 1) << "1";
        QTest::newRow((name + ": 80").constData()) << row << QByteArray("\x80", 1) << "1";
        QTest::newRow((name + ": FE").constData()) << row << QByteArray("\xFE", 1) << "1";
        // Nothing received: as the base reads it.
        QTest::newRow((name + ": no byte").constData()) << row << QByteArray() << "0";
    }
}

// Checks two ways in: the decoder on its own, and the embedded column through which a read from
// the product delivers its bytes.
void tst_Va15001Model::switchRows_bytes()
{
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);
    QCOMPARE(m_model->fromEmbedded(row, bytes).toString(), value);
    // As received from the product.
    m_model->setCurrentValue(row, value == QLatin1String("1") ? "0" : "1");
    m_model->setData(m_model->index(row, CvnModel::EmbeddedValueColumn), bytes, Qt::EditRole);
    QCOMPARE(edited(row).toString(), value);
}

// A value that is not zero as a number writes 00; zero and text that is no number write FF. The
// way back is not exact: 2 and -1 are sent as 00, which reads as 1.
void tst_Va15001Model::switchRows_writeBytes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");

    for (const int row : {Va15001Model::MicImpedanceRow, Va15001Model::MicBiasRow}) {
        const QByteArray name = QByteArray::number(row);
        QTest::newRow((name + ": 1").constData()) << row << QVariant(1) << QByteArray("\x00", 1);
        QTest::newRow((name + ": text 2").constData()) << row << QVariant("2") << QByteArray("\x00", 1);
        QTest::newRow((name + ": -1").constData()) << row << QVariant(-1) << QByteArray("\x00", 1);
        QTest::newRow((name + ": 0").constData()) << row << QVariant(0) << QByteArray("\xFF", 1);
        QTest::newRow((name + ": not a number").constData()) << row << QVariant("on") << QByteArray("\xFF", 1);
        QTest::newRow((name + ": empty").constData()) << row << QVariant(QString()) << QByteArray("\xFF", 1);
    }
}

void tst_Va15001Model::switchRows_writeBytes()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);
    m_model->setCurrentValue(row, value);
    QCOMPARE(m_model->toEmbedded(row), bytes);
    // The embedded column must offer the same bytes as toEmbedded(), since both are ways to ask
    // for what goes to the product.
    QCOMPARE(m_model->data(m_model->index(row, CvnModel::EmbeddedValueColumn), Qt::EditRole).toByteArray(), bytes);
}

// One level per table, each with the byte both legs send and the text both show. The mic level
// appears once per impedance, because that decides which table turns the level into its byte.
void tst_Va15001Model::minusLegs_followPlusLegs_data()
{
    QTest::addColumn<int>("impedance");
    QTest::addColumn<int>("plusRow");
    QTest::addColumn<int>("minusRow");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("display");

    QTest::newRow("mic, 150 ohms") << 0 << 5 << 17 << "0.300" << QByteArray("\xB6") << "0.300 Vrms";
    QTest::newRow("mic, 8 ohms") << 1 << 5 << 17 << "0.030" << QByteArray("\x49") << "0.030 Vrms";
    QTest::newRow("sidetone") << 0 << 7 << 18 << "-6" << QByteArray("\x80") << "-6 dB";
    QTest::newRow("rx") << 0 << 8 << 19 << "2.50" << QByteArray("\xDB") << "2.50 Vrms";
}

void tst_Va15001Model::minusLegs_followPlusLegs()
{
    QFETCH(int, impedance);
    QFETCH(int, plusRow);
    QFETCH(int, minusRow);
    QFETCH(QString, level);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, display);
    // Set before the levels are looked at: the impedance chooses the table used to encode and
    // decode them.
    m_model->setCurrentValue(Va15001Model::MicImpedanceRow, impedance);
    m_model->setCurrentValue(plusRow, level);
    // The - leg's own value never counts.
    m_model->setCurrentValue(minusRow, "9.9");
    // Both legs are asked the same three questions, so the second one has to answer with the first
    // one's level, text and byte.
    for (const int row : {plusRow, minusRow}) {
        QCOMPARE(edited(row).toString(), level);
        QCOMPARE(shown(row), display);
        QCOMPARE(m_model->toEmbedded(row), bytes);
    }
    // Bytes read back from either leg give the level.
    QCOMPARE(m_model->fromEmbedded(minusRow, bytes).toString(), level);
}

// The edit value is the reference table's cell, the display adds a unit or wording. For system 1,
// row 9 edits as 0.150 but shows the note "150 mV", row 10 turns 1 into "Yes", and row 11 turns
// 2.50 into "2.50 Vrms". Radio 4 has no mic input or impedance, so rows 13 and 14 show empty text
// without a unit.
void tst_Va15001Model::lookedUpRows_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QStringList>("edits");    // rows 9 to 16
    QTest::addColumn<QStringList>("displays"); // rows 9 to 16

    // Rows 13 and 14 show the radio's values but keep their own edit values.
    QTest::newRow("system 1, radio 1")
        << 1 << 1 << QStringList{"0.150", "1", "2.50", "0.60", "s13", "s14", "1", "2"}
        << QStringList{"150 mV", "Yes", "2.50 Vrms", "0.60 Vrms", "0.05 Vrms", "150 Ohms", "Yes",
                       "HFP (Hands Free Profile)"};
    QTest::newRow("system 2, radio 4")
        << 2 << 4 << QStringList{"0.080", "0", "5.00", "2.20", "s13", "s14", "0", "1"}
        << QStringList{"80 mV", "No", "5.00 Vrms", "2.20 Vrms", "", "", "No",
                       "A2DP (Advanced Audio Distribution Profile"};
    QTest::newRow("unknown ids: stored values")
        << 9 << 8 << QStringList{"s9", "s10", "s11", "s12", "s13", "s14", "s15", "s16"}
        << QStringList{"s9", "s10", "s11", "s12", "s13", "s14", "s15", "s16"};
    // The two lookups are independent: an unknown radio leaves rows 9 to 11 filled from the
    // system.
    QTest::newRow("known system, unknown radio")
        << 3 << 8 << QStringList{"0.400", "1", "1.00", "s12", "s13", "s14", "s15", "s16"}
        << QStringList{"400 mV", "Yes", "1.00 Vrms", "s12", "s13", "s14", "s15", "s16"};
}

void tst_Va15001Model::lookedUpRows()
{
    QFETCH(int, system);
    QFETCH(int, radio);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, displays);
    m_model->setCurrentValue(Va15001Model::AudioSystemRow, system);
    m_model->setCurrentValue(Va15001Model::RadioRow, radio);
    // Stores a marker such as "s12" in each looked-up row. A marker that comes back means the
    // stored value was used, anything else came from the reference tables.
    for (int row = 9; row <= 16; ++row)
        m_model->setCurrentValue(row, QStringLiteral("s%1").arg(row));
    QStringList foundEdits;
    QStringList foundDisplays;
    for (int row = 9; row <= 16; ++row) {
        foundEdits << edited(row).toString();
        foundDisplays << shown(row);
    }
    QCOMPARE(foundEdits, edits);
    QCOMPARE(foundDisplays, displays);
}

// Shows how stored values become text. An id found in its table gives company and model, such as
// "Acme Panel B" for system 2; an unknown id stays a number. A level stored as 0.15 matches the
// entry 0.150 and is shown with that entry's digits and unit, while the choices carry no unit.
void tst_Va15001Model::display_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("choices"); // lookup-values role

    const QStringList impedances{"150 Ohms", "8 Ohms"};
    const QStringList offOn{"Off", "On"};
    QTest::newRow("comment") << 0 << QVariant("Cockpit") << "Cockpit" << QStringList();
    QTest::newRow("audio system") << 1 << QVariant(2) << "Acme Panel B" << QStringList();
    QTest::newRow("unknown audio system") << 1 << QVariant(7) << "7" << QStringList();
    QTest::newRow("radio") << 2 << QVariant(4) << "Scan Master" << QStringList();
    // The table holds two radios with the ids 1 and 4, so 3 is unknown: ids are looked up, not
    // used as positions.
    QTest::newRow("unknown radio") << 2 << QVariant(3) << "3" << QStringList();
    QTest::newRow("impedance 0") << 3 << QVariant(0) << "150 Ohms" << impedances;
    QTest::newRow("impedance 1") << 3 << QVariant(1) << "8 Ohms" << impedances;
    // A value beyond the two labels gets the fallback text, and the choices on offer stay the
    // same.
    QTest::newRow("impedance 2") << 3 << QVariant(2) << "Undefined Label" << impedances;
    QTest::newRow("mic bias on") << 4 << QVariant(1) << "On" << offOn;
    QTest::newRow("sidetone off") << 6 << QVariant(0) << "Off" << offOn;
    QTest::newRow("mic level") << 5 << QVariant("0.15") << "0.150 Vrms"
                               << QStringList{"0.050", "0.100", "0.150", "0.200", "0.250", "0.300", "0.400", "0.500"};
    QTest::newRow("sidetone level") << 7 << QVariant("-9") << "-9 dB"
                                    << QStringList{"-24", "-21", "-18", "-15", "-12", "-9", "-6", "-3", "0"};
    QTest::newRow("rx level") << 8 << QVariant("1.5") << "1.50 Vrms"
                              << QStringList{"0.25", "0.50", "0.75", "1.00", "1.50", "2.00", "2.50", "3.00"};
}

void tst_Va15001Model::display()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, display);
    QFETCH(QStringList, choices);
    m_model->setCurrentValue(row, value);
    QCOMPARE(shown(row), display);
    QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::LookupValuesRole).toStringList(), choices);
    // The switch rows have a label for each value, and it equals the display. The other rows have
    // no labels, so asking them gives the fallback text.
    if (row == Va15001Model::MicImpedanceRow || row == Va15001Model::MicBiasRow
        || row == Va15001Model::SidetoneEnabledRow)
        QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::LabelDisplayRole).toString(), display);
    else
        QCOMPARE(m_model->labelDisplayRole(row, 0).toString(), QStringLiteral("Undefined Label"));
}

// Row 7, the sidetone level, is locked while the sidetone is off; the second legs are locked in
// both cases. Row 16 is in neither list: it can be edited although its value is looked up like
// those of the rows before it.
void tst_Va15001Model::flags_data()
{
    QTest::addColumn<int>("sidetone");
    QTest::addColumn<QList<int>>("none");
    QTest::addColumn<QList<int>>("readOnly");

    QTest::newRow("sidetone off") << 0 << QList<int>{7, 17, 18, 19} << CvnModel::rowRange(9, 15);
    QTest::newRow("sidetone on") << 1 << QList<int>{17, 18, 19} << CvnModel::rowRange(9, 15);
}

void tst_Va15001Model::flags()
{
    QFETCH(int, sidetone);
    QFETCH(QList<int>, none);
    QFETCH(QList<int>, readOnly);
    // Goes through the row's rules as a user's edit would, and the flags are then read for every
    // row.
    setRow(Va15001Model::SidetoneEnabledRow, sidetone);
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // Three states are told apart: editable by default, selectable but not enabled for the
        // first list, and enabled without editing for the second.
        Qt::ItemFlags expected = base | Qt::ItemIsEditable;
        if (none.contains(row))
            expected = Qt::ItemIsSelectable;
        else if (readOnly.contains(row))
            expected = base;
        QVERIFY2(m_model->flags(m_model->index(row, 0)) == expected, qPrintable(QString::number(row)));
        // Other columns keep the base flags.
        QVERIFY2(m_model->flags(m_model->index(row, CvnModel::NameColumn)) == base, qPrintable(QString::number(row)));
    }
}

// Level tables without entries are never indexed: the levels fall back to the base's default,
// and no bytes go out for them.
void tst_Va15001Model::emptyLevelTables_fallBackToBase()
{
    // Declared before the model so that it outlives it; the product file has to be written before
    // the model is built.
    CorvaneTest::ProgramFolder folder;
    folder.writeFile(QStringLiteral("products/va15001/va15001.dat"), va15EmptyLevelTables);
    // Capturing starts before the model is built, so errors logged while it is set up count too.
    CorvaneTest::LogCapture log;
    const auto model = makeVa15Model();
    for (const int row : {5, 7, 8, 17, 18, 19}) {
        // The table object exists even without entries, so a null check alone does not protect
        // code that takes an entry: the count has to be looked at as well.
        QVERIFY2(model->lookupTable(row), qPrintable(QString::number(row)));
        // The qualified call skips the override and gives the base class's own answer to compare
        // with.
        QCOMPARE(model->defaultValue(row), model->CvnModel::defaultValue(row));
    }
    // On asks for the table's default and off for its first entry, so both steps meet the empty
    // table.
    model->setData(model->index(Va15001Model::SidetoneEnabledRow, 0), 1, Qt::EditRole);
    model->setData(model->index(Va15001Model::SidetoneEnabledRow, 0), 0, Qt::EditRole);
    QCOMPARE(model->data(model->index(Va15001Model::SidetonePlusRow, 0), Qt::EditRole),
             model->CvnModel::defaultValue(Va15001Model::SidetonePlusRow));
    // The system and the radio each start a search for the nearest level, which here finds no
    // entry to choose.
    model->setData(model->index(Va15001Model::AudioSystemRow, 0), 2, Qt::EditRole);
    model->setData(model->index(Va15001Model::RadioRow, 0), 4, Qt::EditRole);
    // With no entry there is no byte to send, so the result is an empty array and not a zero byte,
    // which would be a real setting.
    QCOMPARE(model->toEmbedded(Va15001Model::MicAttenuatePlusRow), QByteArray());
    QCOMPARE(model->toEmbedded(Va15001Model::RxAttenuateMinusRow), QByteArray());
    QVERIFY(log.contains(Logger::Error, QStringLiteral("has no entries")));
}

// Before the program has loaded its radios, a radio id shows as the number and the radio's rows
// keep what they hold.
void tst_Va15001Model::noRadiosTable_idsAndRowsShowAsStored()
{
    // The pointer is kept here and put back before the first comparison. A failed QCOMPARE leaves
    // the function at once, and would otherwise leave the later tests without radios.
    NonAircraftRadios *radios = g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    m_model->setCurrentValue(Va15001Model::RadioRow, 1);
    m_model->setCurrentValue(Va15001Model::RadioRxOutputRow, "0.75");
    const QString radio = shown(Va15001Model::RadioRow);
    const QString rxOutput = shown(Va15001Model::RadioRxOutputRow);
    // Without a radio record the default receive level starts from the value stored in row 12:
    // 0.75 is itself an entry of the table, so it comes back unchanged.
    const QString rxLevel = m_model->defaultValue(Va15001Model::RxAttenuatePlusRow).toString();
    g_nonAircraftRadios = radios;
    QCOMPARE(radio, QStringLiteral("1"));
    QCOMPARE(rxOutput, QStringLiteral("0.75"));
    QCOMPARE(rxLevel, QStringLiteral("0.75"));
}

// Tries the rows just outside the table, one before the first and two after the last.
void tst_Va15001Model::rowsOutsideTable_answerAsBase()
{
    for (const int row : {-1, 20, 21}) {
        QVERIFY(!m_model->nameDisplayRole(row).isValid());
        QCOMPARE(m_model->memoryDotAddress(row), QString());
        QCOMPARE(m_model->defaultValue(row).toString(), QStringLiteral("No Value"));
    }
    // Qt's own header numbers sections from one, so section 20 gives 21.
    QCOMPARE(m_model->headerData(20, Qt::Vertical).toInt(), 21);
}

// A read hands the mic levels over before the impedance (their potentiometer's registers come
// first): they show the level the unit holds through the table the read impedance chooses, the
// second leg saved as its first, and the saved file opens whole. A file an earlier version saved
// with the second leg read through the other table opens too.
void tst_Va15001Model::read_micLevelsThroughTheReadImpedance()
{
    // Starts at 8 ohms while the bytes below say 150, so levels decoded with the impedance held
    // before the read would come out wrong.
    setRow(Va15001Model::MicImpedanceRow, 1);
    QCOMPARE(edited(Va15001Model::MicImpedanceRow).toInt(), 1);
    // The impedance comes last, as FF for 0 or 150 ohms. The two mic bytes before it can be turned
    // into their final level only once it is known.
    const QList<QPair<int, char>> readOrder = {{Va15001Model::MicAttenuatePlusRow, '\x92'},
                                               {Va15001Model::MicAttenuateMinusRow, '\x92'},
                                               {Va15001Model::MicBiasRow, '\xFF'},
                                               {Va15001Model::MicImpedanceRow, '\xFF'}};
    for (const auto &[row, byte] : readOrder)
        m_model->setData(m_model->index(row, CvnModel::EmbeddedValueColumn), QByteArray(1, byte), Qt::EditRole);
    QCOMPARE(edited(Va15001Model::MicImpedanceRow).toInt(), 0);
    // 92h is 0.250 in the 150-ohm table (0.075 in the 8-ohm one).
    QCOMPARE(m_model->currentValue(Va15001Model::MicAttenuatePlusRow).toString(), QStringLiteral("0.250"));
    // The stored value is checked here, not the edit value: the second leg's edit value follows
    // the first in any case and would hide a wrong one, while the stored value is the one compared
    // again after saving and reopening.
    QCOMPARE(m_model->currentValue(Va15001Model::MicAttenuateMinusRow).toString(), QStringLiteral("0.250"));

    const QString name = VCore::programPath(QStringLiteral("read.cvn"));
    QVERIFY(m_model->writeFile(name, false));
    // A new model with default data, so that what it holds afterwards comes from the file.
    auto reopened = makeVa15Model();
    QStringList refused;
    QVERIFY2(reopened->readWholeFile(name, &refused), qPrintable(refused.join(QLatin1Char(' '))));
    QVERIFY(reopened->cmp(m_model.get()));
    QCOMPARE(reopened->currentValue(Va15001Model::MicAttenuateMinusRow).toString(), QStringLiteral("0.250"));

    {
        // The inner block matters: QSettings writes its changes to the file when it is destroyed,
        // which has to happen before the model reads it. 0.075 is what 92h means in the 8-ohm
        // table.
        QSettings older(name, QSettings::IniFormat);
        older.setValue(QStringLiteral("Data/Mic Attenuate-"), QStringLiteral("0.075"));
    }
    auto older = makeVa15Model();
    QVERIFY2(older->readWholeFile(name, &refused), qPrintable(refused.join(QLatin1Char(' '))));
    // The entry from the other table is accepted but not kept: the second leg takes the first
    // leg's 0.250.
    QCOMPARE(older->currentValue(Va15001Model::MicAttenuateMinusRow).toString(), QStringLiteral("0.250"));
    // A second leg that is no mic level at all is still refused.
    {
        QSettings broken(name, QSettings::IniFormat);
        // 0.123 is an entry of neither mic table, so it cannot be read as the first leg's level.
        broken.setValue(QStringLiteral("Data/Mic Attenuate-"), QStringLiteral("0.123"));
    }
    auto broken = makeVa15Model();
    QVERIFY(!broken->readWholeFile(name, &refused));
    // The list names the refused row by its key in the file, and here it holds that key alone.
    QCOMPARE(refused, QStringList{QStringLiteral("Mic Attenuate-")});
}

// Supplies the program's entry point for the class; the moc output follows because the class is
// declared in this .cpp file.
CORVANE_TEST_MAIN(tst_Va15001Model)
#include "tst_va15001model.moc"
