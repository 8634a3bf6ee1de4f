/*
 * Tests Va15805Model through its public calls: the row table, the lookup tables behind the two
 * levels, the embedded bytes, the display texts, the flags and the data file. Every run works on a
 * fresh model that init() has taken through afterCreated() and newFile(), so no run sees the
 * values another one set. The headset and intercom ids drive most of what is checked: they choose
 * the records whose facts are shown and the level defaults, and the headset also chooses the
 * phones table. The includes are hidden from moc, which needs only the class declaration below.
 */
#ifndef Q_MOC_RUN
#include "va15805model.h"

#include "lookuptable.h"
#include "modalanswerer.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va15805fixtures.h"

#include <QSignalSpy>

#include <iterator>
#include <memory>
#endif

namespace {

// One line of the expected row table. Everything but the row number is text, because the
// comparison is made on joined strings, where an invalid QVariant also turns into an empty string.
struct Va15805ExpectedRow
{
    int row;
    // Compared with the row's vertical header, whereas the caption is compared with
    // nameDisplayRole().
    const char *key;
    const char *caption; // empty: none
    // Compared with memoryDotAddress(). The two legs of one level have an address each, such as
    // D:0.A2.00 and D:0.A2.01 for the mic; rows that only show a looked-up fact have none.
    const char *address;
    // The text form of the default: an id as "22", a mic level with three decimals, a phones level
    // with two. The looked-up rows default to the words "No Value".
    const char *defaultValue;
};

// The rows as the product's description gives them; the level defaults are those of the
// default headset (3.87 Vrms into 150 ohms) and intercom (MIC input 500 mVrms).
const Va15805ExpectedRow va15805ExpectedRows[] = {
    {0, "Comments", "", "", ""},
    {1, "Headset", "HEADSET:", "B:0.A0.42", "22"},
    {2, "Intercom", "INTERCOM:", "B:0.A0.41", "1"},
    {3, "Mic Bias", "MIC BIAS:", "D:0.A2.02", "1"},
    {4, "Mic O/P Adjust+", "MIC OUTPUT LEVEL:", "D:0.A2.00", "500.000"},
    {5, "Phones O/P Adjust+", "PHONES OUTPUT LEVEL:", "D:0.A4.02", "3.87"},
    {6, "Headset Mic O/P", "MIC OUTPUT:", "", "No Value"},
    {7, "Headset Phones I/P", "PHONES INPUT:", "", "No Value"},
    {8, "Intercom Phones O/P", "PHONES OUTPUT:", "", "No Value"},
    {9, "Intercom MIC I/P", "MIC INPUT:", "", "No Value"},
    {10, "Intercom MIC I/P Impedance", "MIC INPUT IMPEDANCE:", "", "No Value"},
    {11, "Mic O/P Adjust-", "", "D:0.A2.01", "500.000"},
    {12, "Phones O/P Adjust-", "", "D:0.A4.03", "3.87"},
    {13, "Headset Impedance", "HEADSET IMPEDANCE:", "", "No Value"},
};

// The tests read and write a row through this one column; the other columns matter only where a
// test names them.
QModelIndex va15805Cell(const CvnModel &model, int row)
{
    return model.index(row, CvnModel::CurrentValueColumn);
}

// A change of the rows' data through the views' signal: its first and last row.
QList<QPair<int, int>> va15805ChangedRanges(const QSignalSpy &spy)
{
    // Each recorded emission is the list of the signal's arguments: 0 is the top left index, 1 the
    // bottom right. Emissions keep their order and are not merged, so one change of rows 6 to 7
    // gives the pair (6, 7), not two pairs.
    QList<QPair<int, int>> ranges;
    for (const QList<QVariant> &change : spy)
        ranges << qMakePair(change.at(0).toModelIndex().row(), change.at(1).toModelIndex().row());
    return ranges;
}

} // namespace

// QTest finds the tests as private slots and runs them in the order they are declared. A slot
// ending in _data fills the table for the slot of the same name, which then runs once for each of
// its rows.
class tst_Va15805Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // init() and cleanup() surround every single data row, not just every test function, so a row
    // may change the model freely.
    void init();
    void cleanup();

    void fullDump_equalsRowTable();
    void phonesTable_followsHeadsetImpedance_data();
    void phonesTable_followsHeadsetImpedance();
    void defaults_followIntercomAndHeadset_data();
    void defaults_followIntercomAndHeadset();
    void newSelection_resetsItsLevelAndRefreshesItsFacts_data();
    void newSelection_resetsItsLevelAndRefreshesItsFacts();
    void micBias_writesOnReadsOff_data();
    void micBias_writesOnReadsOff();
    void minusLegs_writeThePlusLegsBytes_data();
    void minusLegs_writeThePlusLegsBytes();
    void unknownIds_keepStoredFacts_data();
    void unknownIds_keepStoredFacts();
    void lookedUpFacts_showAndEditTheRecords_data();
    void lookedUpFacts_showAndEditTheRecords();
    void levels_display_data();
    void levels_display();
    void flags_data();
    void flags();
    void labelsAndUndoNames();
    void reload_rereadsWithoutNewTables();
    void dataFile_roundTrip();

private:
    // Exists only between init() and cleanup().
    std::unique_ptr<Va15805Model> m_model;
};

void tst_Va15805Model::initTestCase()
{
    // Runs once, before the first test. If either step fails, QTest runs none of the tests.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va15805/va15805.dat")));
    QVERIFY(Va15805Fixtures::install(this));
}

void tst_Va15805Model::cleanupTestCase()
{
    Va15805Fixtures::uninstall();
}

void tst_Va15805Model::init()
{
    // The order matters: the model is constructed, then afterCreated() completes it, and only then
    // does newFile() start the document. If newFile() fails, QTest skips the run that would have
    // used the model.
    m_model = std::make_unique<Va15805Model>();
    m_model->afterCreated();
    QVERIFY(m_model->newFile());
}

void tst_Va15805Model::cleanup()
{
    m_model.reset();
}

// Builds one line of text per row on both sides and compares the two lists whole, so a failure
// names the first row that differs. Row 1, for example, must read
// "1|Headset|HEADSET:|B:0.A0.42|22".
void tst_Va15805Model::fullDump_equalsRowTable()
{
    QCOMPARE(m_model->objectName(), QStringLiteral("Va15805Model"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA15-805"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Low Impedance Intercom Adapter - Remote Mount"));
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA15-805"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(m_model->rowCount(), 14);
    QCOMPARE(m_model->columnCount(), 15);
    QStringList expected;
    // The texts go into a single arg() call, which fills its markers in one pass; with one call
    // per text, a percent sign inside a text could be taken for a marker.
    for (const Va15805ExpectedRow &row : va15805ExpectedRows)
        expected << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(row.row)
                        .arg(QLatin1String(row.key), QLatin1String(row.caption), QLatin1String(row.address),
                             QLatin1String(row.defaultValue));
    QStringList dump;
    for (int row = 0; row < m_model->rowCount(); ++row)
        dump << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(row)
                    .arg(m_model->headerData(row, Qt::Vertical).toString(), m_model->nameDisplayRole(row).toString(),
                         m_model->memoryDotAddress(row), m_model->defaultValue(row).toString());
    QCOMPARE(dump, expected);
    // Rows without a caption have none at all, not an empty text.
    for (int row : {0, 11, 12})
        QVERIFY(!m_model->nameDisplayRole(row).isValid());
    // Rows 0 to 10 have a control. The two minus legs and the headset impedance, rows 11 to 13,
    // have none.
    for (int row = 0; row < 14; ++row)
        QCOMPARE(m_model->rowHasWidget(row), row <= 10);
}

// The data rows are named by the headset's impedance in ohms and sit on both sides of each limit.
// The table chosen is the first whose impedance is not below the headset's: 150 still takes the
// 150 table, 151 already the 225 one, and 301 the 600 one.
void tst_Va15805Model::phonesTable_followsHeadsetImpedance_data()
{
    QTest::addColumn<int>("headset");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("level");
    QTest::newRow("150") << 31 << "PhonesLevels-150" << "2.50";
    QTest::newRow("151") << 32 << "PhonesLevels-225" << "2.25";
    QTest::newRow("225") << 33 << "PhonesLevels-225" << "3.25";
    QTest::newRow("226") << 34 << "PhonesLevels-300" << "3.00";
    QTest::newRow("300") << 35 << "PhonesLevels-300" << "4.50";
    QTest::newRow("301") << 36 << "PhonesLevels-600" << "4.50";
}

void tst_Va15805Model::phonesTable_followsHeadsetImpedance()
{
    QFETCH(int, headset);
    QFETCH(QString, group);
    QFETCH(QString, level);
    // The id goes in through setData(), the way a user's choice does, because this test also
    // expects the phones level to move along with it.
    QVERIFY(m_model->setData(va15805Cell(*m_model, Va15805Model::HeadsetRow), headset, Qt::EditRole));
    const LookUpTable *table = m_model->lookupTable(Va15805Model::PhonesLevelPlusRow);
    QVERIFY(table);
    QCOMPARE(table->groupName(), group);
    // The level moved to the entry of that table nearest the headset's phones input.
    QCOMPARE(m_model->data(va15805Cell(*m_model, Va15805Model::PhonesLevelPlusRow), Qt::EditRole).toString(), level);
    // The choices a view is offered must come from the table just selected, not from the one of
    // the headset before.
    QCOMPARE(m_model->data(va15805Cell(*m_model, Va15805Model::PhonesLevelPlusRow), CvnModel::LookupValuesRole)
                 .toStringList(),
             table->displayValues());
    // The mic table is one whatever the headset.
    QCOMPARE(m_model->lookupTable(Va15805Model::MicLevelPlusRow)->groupName(), QStringLiteral("MicLevels"));
    // A minus leg has no table of its own; it works through the table of its plus leg.
    QVERIFY(!m_model->lookupTable(Va15805Model::MicLevelMinusRow));
}

// The mic default comes from the intercom and the phones default from the headset, so each data
// row changes both ids and expects two independent results.
void tst_Va15805Model::defaults_followIntercomAndHeadset_data()
{
    QTest::addColumn<int>("intercom");
    QTest::addColumn<int>("headset");
    QTest::addColumn<QString>("micDefault");
    QTest::addColumn<QString>("phonesDefault");
    QTest::newRow("generic intercom, default headset") << 1 << 22 << "500.000" << "3.87";
    QTest::newRow("150 mVrms intercom, 225 ohm headset") << 2 << 33 << "150.000" << "3.25";
    QTest::newRow("25 mVrms intercom, 301 ohm headset") << 3 << 36 << "25.000" << "4.50";
}

void tst_Va15805Model::defaults_followIntercomAndHeadset()
{
    QFETCH(int, intercom);
    QFETCH(int, headset);
    QFETCH(QString, micDefault);
    QFETCH(QString, phonesDefault);
    // Nothing but the two ids is set here. The defaults must follow from them alone, and both legs
    // of a level must give the same one.
    m_model->setCurrentValue(Va15805Model::IntercomRow, intercom);
    m_model->setCurrentValue(Va15805Model::HeadsetRow, headset);
    for (int row : {Va15805Model::MicLevelPlusRow, Va15805Model::MicLevelMinusRow})
        QCOMPARE(m_model->defaultValue(row).toString(), micDefault);
    for (int row : {Va15805Model::PhonesLevelPlusRow, Va15805Model::PhonesLevelMinusRow})
        QCOMPARE(m_model->defaultValue(row).toString(), phonesDefault);
}

// The headset owns the phones level and the intercom owns the mic level. keptRow is the level that
// belongs to the other id. firstFact and lastFact bound the looked-up rows that must be announced
// in one signal: 6 to 7 for the headset, 8 to 10 for the intercom. The headset impedance, row 13,
// lies outside that block.
void tst_Va15805Model::newSelection_resetsItsLevelAndRefreshesItsFacts_data()
{
    QTest::addColumn<int>("idRow");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("levelRow");
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("keptRow");
    QTest::addColumn<int>("firstFact");
    QTest::addColumn<int>("lastFact");
    QTest::newRow("headset") << int(Va15805Model::HeadsetRow) << 35 << int(Va15805Model::PhonesLevelPlusRow) << "4.50"
                             << int(Va15805Model::MicLevelPlusRow) << int(Va15805Model::HeadsetMicOutputRow)
                             << int(Va15805Model::HeadsetPhonesInputRow);
    QTest::newRow("intercom") << int(Va15805Model::IntercomRow) << 2 << int(Va15805Model::MicLevelPlusRow) << "150.000"
                              << int(Va15805Model::PhonesLevelPlusRow) << int(Va15805Model::IntercomPhonesOutputRow)
                              << int(Va15805Model::IntercomMicImpedanceRow);
}

void tst_Va15805Model::newSelection_resetsItsLevelAndRefreshesItsFacts()
{
    QFETCH(int, idRow);
    QFETCH(int, id);
    QFETCH(int, levelRow);
    QFETCH(QString, level);
    QFETCH(int, keptRow);
    QFETCH(int, firstFact);
    QFETCH(int, lastFact);
    // Levels the user set before: the other one stays.
    QVERIFY(m_model->setData(va15805Cell(*m_model, Va15805Model::MicLevelPlusRow), QStringLiteral("75.000")));
    // Both levels are moved off their defaults first. Otherwise a level that was reset by mistake
    // would look the same as one that was kept.
    QVERIFY(m_model->setData(va15805Cell(*m_model, Va15805Model::PhonesLevelPlusRow), QStringLiteral("1.00")));
    const QString kept = m_model->data(va15805Cell(*m_model, keptRow), Qt::EditRole).toString();
    // The spy starts only now, so the signals of the two level changes above are not among the
    // ranges examined.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(m_model->setData(va15805Cell(*m_model, idRow), id, Qt::EditRole));
    QCOMPARE(m_model->data(va15805Cell(*m_model, levelRow), Qt::EditRole).toString(), level);
    QCOMPARE(m_model->data(va15805Cell(*m_model, keptRow), Qt::EditRole).toString(), kept);
    const QList<QPair<int, int>> ranges = va15805ChangedRanges(changed);
    // The range has to match exactly: the facts announced row by row, or within a wider range,
    // would not satisfy this. On failure the message gives the number of ranges seen.
    QVERIFY2(ranges.contains(qMakePair(firstFact, lastFact)), qPrintable(QString::number(ranges.size())));
    QVERIFY(ranges.contains(qMakePair(levelRow, levelRow)));
    // The kept level must not be announced on its own either, even though its value is unchanged.
    QVERIFY(!ranges.contains(qMakePair(keptRow, keptRow)));
    // The reset is a change like the user's.
    QVERIFY(m_model->isModified());
}

// The length is given with each byte because a QByteArray built from "\x00" alone would end at the
// zero and be empty. The byte FF reads as off; 00 and 7F both read as on.
void tst_Va15805Model::micBias_writesOnReadsOff_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QString>("display");
    QTest::newRow("read off") << QVariant(1) << QByteArray("\xFF", 1) << "Off";
    QTest::newRow("read on") << QVariant(0) << QByteArray("\x00", 1) << "On";
    QTest::newRow("any other byte is on") << QVariant(0) << QByteArray("\x7F", 1) << "On";
}

void tst_Va15805Model::micBias_writesOnReadsOff()
{
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, read);
    QFETCH(QString, display);
    m_model->setCurrentValue(Va15805Model::MicBiasRow, stored);
    // The stored value has no influence on what is written: with 1 or 0 stored, the result is the
    // same single zero byte.
    QCOMPARE(m_model->toEmbedded(Va15805Model::MicBiasRow), QByteArray(1, '\0'));
    const QVariant value = m_model->fromEmbedded(Va15805Model::MicBiasRow, read);
    m_model->setCurrentValue(Va15805Model::MicBiasRow, value);
    // Display and edit value part here. After FF was read the text says "Off", while the edit
    // value is still 1.
    QCOMPARE(m_model->data(va15805Cell(*m_model, Va15805Model::MicBiasRow), Qt::DisplayRole).toString(), display);
    QCOMPARE(m_model->data(va15805Cell(*m_model, Va15805Model::MicBiasRow), Qt::EditRole), QVariant(1));
    // Whatever was read, the next write turns it on.
    QCOMPARE(m_model->toEmbedded(Va15805Model::MicBiasRow), QByteArray(1, '\0'));
}

// The phones rows rest on the 150 table that the default headset selects, where 4.25 is the
// highest entry. With another headset the same level could have another byte or be missing from
// the table.
void tst_Va15805Model::minusLegs_writeThePlusLegsBytes_data()
{
    QTest::addColumn<int>("plusRow");
    QTest::addColumn<int>("minusRow");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("mic lowest") << int(Va15805Model::MicLevelPlusRow) << int(Va15805Model::MicLevelMinusRow) << "25.000"
                                << QByteArray("\x00", 1);
    QTest::newRow("mic 700") << int(Va15805Model::MicLevelPlusRow) << int(Va15805Model::MicLevelMinusRow) << "700.000"
                             << QByteArray("\xE6", 1);
    QTest::newRow("phones 3.50") << int(Va15805Model::PhonesLevelPlusRow) << int(Va15805Model::PhonesLevelMinusRow)
                                 << "3.50" << QByteArray("\xBF", 1);
    QTest::newRow("phones highest") << int(Va15805Model::PhonesLevelPlusRow) << int(Va15805Model::PhonesLevelMinusRow)
                                    << "4.25" << QByteArray("\xFF", 1);
}

void tst_Va15805Model::minusLegs_writeThePlusLegsBytes()
{
    QFETCH(int, plusRow);
    QFETCH(int, minusRow);
    QFETCH(QString, level);
    QFETCH(QByteArray, bytes);
    // The plus leg is set through setData() with a level from its table, so there is a defined
    // byte for both legs to give.
    QVERIFY(m_model->setData(va15805Cell(*m_model, plusRow), level, Qt::EditRole));
    // The minus leg's own stored value is another level: its bytes follow the plus leg all the same.
    m_model->setCurrentValue(minusRow, QStringLiteral("0"));
    // Four results must agree: the bytes of both legs, the minus leg's edit value and the level
    // read back from the bytes. For the mic at 700.000 that is E6 twice and "700.000" twice,
    // although "0" is stored in the minus row.
    QCOMPARE(m_model->toEmbedded(plusRow), bytes);
    QCOMPARE(m_model->toEmbedded(minusRow), bytes);
    QCOMPARE(m_model->data(va15805Cell(*m_model, minusRow), Qt::EditRole).toString(), level);
    // Read, the minus leg takes its bytes through the plus leg's table.
    QCOMPARE(m_model->fromEmbedded(minusRow, bytes).toString(), level);
}

// The facts of each id are listed row by row because the headset's are not adjacent: its impedance
// is the last row of the model, behind the two minus legs.
void tst_Va15805Model::unknownIds_keepStoredFacts_data()
{
    QTest::addColumn<int>("idRow");
    QTest::addColumn<QList<int>>("factRows");
    QTest::newRow("headset") << int(Va15805Model::HeadsetRow)
                             << QList<int>{Va15805Model::HeadsetMicOutputRow, Va15805Model::HeadsetPhonesInputRow,
                                           Va15805Model::HeadsetImpedanceRow};
    QTest::newRow("intercom") << int(Va15805Model::IntercomRow)
                              << QList<int>{Va15805Model::IntercomPhonesOutputRow, Va15805Model::IntercomMicInputRow,
                                            Va15805Model::IntercomMicImpedanceRow};
}

void tst_Va15805Model::unknownIds_keepStoredFacts()
{
    QFETCH(int, idRow);
    QFETCH(QList<int>, factRows);
    // No record has the id 250, so there is no name to show and the bare number is displayed.
    m_model->setCurrentValue(idRow, 250);
    QCOMPARE(m_model->data(va15805Cell(*m_model, idRow), Qt::DisplayRole), QVariant(250));
    for (int row : factRows) {
        // Each row gets a text of its own, such as "stored 6", so that a row answering with its
        // neighbour's value is noticed.
        const QString stored = QStringLiteral("stored %1").arg(row);
        m_model->setCurrentValue(row, stored);
        QCOMPARE(m_model->data(va15805Cell(*m_model, row), Qt::EditRole).toString(), stored);
        QCOMPARE(m_model->data(va15805Cell(*m_model, row), Qt::DisplayRole).toString(), stored);
    }
}

// The edit column also fixes the type: the voltages are doubles, the ids and the impedances are
// ints. The intercom's mic input and impedance are both 150, but one is a double shown with a unit
// and the other an int shown without.
void tst_Va15805Model::lookedUpFacts_showAndEditTheRecords_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QVariant>("edit");
    QTest::newRow("headset") << int(Va15805Model::HeadsetRow) << "Fixture H-300" << QVariant(35);
    QTest::newRow("intercom") << int(Va15805Model::IntercomRow) << "Acme IC-2" << QVariant(2);
    QTest::newRow("headset mic output") << int(Va15805Model::HeadsetMicOutputRow) << "0.300 Vrms" << QVariant(0.3);
    QTest::newRow("headset phones input") << int(Va15805Model::HeadsetPhonesInputRow) << "4.60 Vrms" << QVariant(4.6);
    QTest::newRow("headset impedance") << int(Va15805Model::HeadsetImpedanceRow) << "300 Ohms" << QVariant(300);
    QTest::newRow("intercom phones output") << int(Va15805Model::IntercomPhonesOutputRow) << "0.2 Vrms" << QVariant(0.2);
    QTest::newRow("intercom mic input") << int(Va15805Model::IntercomMicInputRow) << "150 mVrms" << QVariant(150.0);
    QTest::newRow("intercom mic impedance") << int(Va15805Model::IntercomMicImpedanceRow) << "150" << QVariant(150);
}

void tst_Va15805Model::lookedUpFacts_showAndEditTheRecords()
{
    QFETCH(int, row);
    QFETCH(QString, display);
    QFETCH(QVariant, edit);
    // Only the ids are set; the fact rows are never written, so what they show must come from the
    // records.
    m_model->setCurrentValue(Va15805Model::HeadsetRow, 35);
    m_model->setCurrentValue(Va15805Model::IntercomRow, 2);
    QCOMPARE(m_model->data(va15805Cell(*m_model, row), Qt::DisplayRole).toString(), display);
    const QVariant value = m_model->data(va15805Cell(*m_model, row), Qt::EditRole);
    // QVariant compares an int and a double by their numbers, so 150 would equal 150.0. The type
    // therefore has to be checked by itself.
    QCOMPARE(value.userType(), edit.userType());
    QCOMPARE(value, edit);
}

// Mic levels are shown with three decimals in mVrms, phones levels with two in Vrms, and the last
// digit is rounded: 3.875 becomes "3.88 Vrms". The minus legs use the format of their plus legs.
void tst_Va15805Model::levels_display_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("display");
    QTest::newRow("mic") << int(Va15805Model::MicLevelPlusRow) << "25" << "25.000 mVrms";
    QTest::newRow("mic below 10") << int(Va15805Model::MicLevelPlusRow) << "7.5" << "7.500 mVrms";
    QTest::newRow("mic minus") << int(Va15805Model::MicLevelMinusRow) << "0.5" << "0.500 mVrms";
    QTest::newRow("phones") << int(Va15805Model::PhonesLevelPlusRow) << "3.875" << "3.88 Vrms";
    QTest::newRow("phones minus") << int(Va15805Model::PhonesLevelMinusRow) << "0.5" << "0.50 Vrms";
}

void tst_Va15805Model::levels_display()
{
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(QString, display);
    // The value is passed in, not stored, so this tests the formatting alone and need not use
    // levels from a table.
    QCOMPARE(m_model->valueDisplayRole(row, value).toString(), display);
}

// Mic bias, row 3, is enabled but not editable, like the looked-up facts. Only the two minus legs
// are disabled as well.
void tst_Va15805Model::flags_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("enabled");
    const QList<int> editable{0, 1, 2, 4, 5};
    for (int row = 0; row < 14; ++row) {
        const bool minusLeg = row == 11 || row == 12;
        QTest::addRow("row %d", row) << row << editable.contains(row) << !minusLeg;
    }
}

// The last comparison calls CvnModel::flags by its qualified name, which bypasses virtual dispatch
// and so gives the base's answer for the same index.
void tst_Va15805Model::flags()
{
    QFETCH(int, row);
    QFETCH(bool, editable);
    QFETCH(bool, enabled);
    const Qt::ItemFlags flags = m_model->flags(va15805Cell(*m_model, row));
    QCOMPARE(flags.testFlag(Qt::ItemIsEditable), editable);
    QCOMPARE(flags.testFlag(Qt::ItemIsEnabled), enabled);
    // Other columns keep the base's flags.
    QCOMPARE(m_model->flags(m_model->index(row, CvnModel::DefaultValueColumn)),
             m_model->CvnModel::flags(m_model->index(row, CvnModel::DefaultValueColumn)));
}

// A label is picked by its position: 0 is "Off", 1 is "On". A value past the end and a row without
// labels both give "Undefined Label", not an empty text.
void tst_Va15805Model::labelsAndUndoNames()
{
    QCOMPARE(m_model->labelDisplayRole(Va15805Model::MicBiasRow, 0).toString(), QStringLiteral("Off"));
    QCOMPARE(m_model->labelDisplayRole(Va15805Model::MicBiasRow, 1).toString(), QStringLiteral("On"));
    QCOMPARE(m_model->labelDisplayRole(Va15805Model::MicBiasRow, 2).toString(), QStringLiteral("Undefined Label"));
    QCOMPARE(m_model->labelDisplayRole(Va15805Model::MicLevelPlusRow, 0).toString(), QStringLiteral("Undefined Label"));
    QCOMPARE(m_model->data(va15805Cell(*m_model, Va15805Model::MicBiasRow), CvnModel::LookupValuesRole).toStringList(),
             QStringList({"Off", "On"}));
    QCOMPARE(m_model->undoNameDisplayRole(Va15805Model::HeadsetRow).toString(), QStringLiteral("Assigned Headset"));
    QCOMPARE(m_model->undoNameDisplayRole(Va15805Model::IntercomRow).toString(), QStringLiteral("Assigned Intercom"));
    // A level takes its undo name from its caption without the colon, whereas the headset and the
    // intercom have names of their own.
    QCOMPARE(m_model->undoNameDisplayRole(Va15805Model::MicLevelPlusRow).toString(),
             QStringLiteral("MIC OUTPUT LEVEL"));
}

void tst_Va15805Model::reload_rereadsWithoutNewTables()
{
    // This copy holds the table pointers from before the reload, which the comparison below needs.
    const QList<LookUpTable *> tables = m_model->lookupTables();
    QCOMPARE(tables.size(), 5);
    QStringList groups;
    for (const LookUpTable *table : tables)
        groups << table->groupName();
    QCOMPARE(groups, QStringList({"MicLevels", "PhonesLevels-150", "PhonesLevels-225", "PhonesLevels-300",
                                  "PhonesLevels-600"}));
    m_model->readModelData(false);
    // The pointers are compared, not the contents: the same table objects must still be there in
    // the same order, so that a pointer held elsewhere stays good. The mic table must also keep
    // its 11 entries; entries appended a second time would raise that count.
    QCOMPARE(m_model->lookupTables(), tables);
    QCOMPARE(m_model->lookupTable(Va15805Model::MicLevelPlusRow)->displayValues().size(), 11);
}

void tst_Va15805Model::dataFile_roundTrip()
{
    // The headset goes in before the phones level because choosing a headset resets that level. Id
    // 34 alone would give 3.00; the 2.00 set afterwards shows whether reading the file restores
    // the saved level or derives it again.
    QVERIFY(m_model->setData(va15805Cell(*m_model, Va15805Model::HeadsetRow), 34, Qt::EditRole));
    QVERIFY(m_model->setData(va15805Cell(*m_model, Va15805Model::IntercomRow), 3, Qt::EditRole));
    QVERIFY(m_model->setData(va15805Cell(*m_model, Va15805Model::PhonesLevelPlusRow), QStringLiteral("2.00")));
    QVERIFY(m_model->setData(va15805Cell(*m_model, Va15805Model::CommentsRow), QStringLiteral("cockpit 2")));
    const QString file = VCore::programPath(QStringLiteral("va15805.cvn"));
    // Has to exist before the file is written: a message box opened by the write or the read would
    // otherwise wait for a user and hang the test. That it answered none is checked below, with
    // the box's text as the failure message.
    CorvaneTest::ModalAnswerer box(QMessageBox::Ok);
    QVERIFY(m_model->writeFile(file, false));
    // A second model that goes straight to readFile() without newFile(), so its values come from
    // the file.
    Va15805Model reopened;
    reopened.afterCreated();
    QVERIFY(reopened.readFile(file));
    QVERIFY2(!box.answered(), qPrintable(box.title() + QStringLiteral(": ") + box.text()));
    for (int row = 0; row < Va15805Model::RowCount; ++row)
        QCOMPARE(reopened.data(va15805Cell(reopened, row), Qt::EditRole),
                 m_model->data(va15805Cell(*m_model, row), Qt::EditRole));
    // The loop shows only that the two models agree; this pins the level to the text that was set.
    QCOMPARE(reopened.data(va15805Cell(reopened, Va15805Model::PhonesLevelPlusRow), Qt::EditRole).toString(),
             QStringLiteral("2.00"));
}

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its meta-object code compiled in the same file.
CORVANE_TEST_MAIN(tst_Va15805Model)
#include "tst_va15805model.moc"
