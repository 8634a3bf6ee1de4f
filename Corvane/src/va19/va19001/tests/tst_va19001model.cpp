/*
 * Checks how the VA19-001 model picks its phones level table and what that does to defaults, wiper
 * bytes and names. initTestCase() stages the level file and installs the fixtures, then init()
 * gives each test a fresh model. The tests assign a headset and compare the table's group name and
 * the resulting levels. Two of them change shared state, the level file on disk and the global
 * g_headSetsModel, and restore it before their first check on the results.
 */
#ifndef Q_MOC_RUN
#include "va19001model.h"

#include "lookuptable.h"
#include "modelcells.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "wirelessadapterfixtures.h"

#include <memory>
#endif

namespace {

using namespace WirelessAdapterFixtures;

// The model returned has been through afterCreated() and newFile(), so its rows already hold
// defaults when a test assigns a headset.
std::unique_ptr<Va19001Model> makeVa19Model()
{
    auto model = std::make_unique<Va19001Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

const char *const va19LevelFile = "products/va19001/va19001.dat";

} // namespace

// What only the VA19-001 has: the phones level table chosen by the headset's rated impedance.
class tst_Va19001Model : public QObject, protected CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void phonesTable_byImpedance_data();
    void phonesTable_byImpedance();
    void unknownHeadset_usesThe150Table();
    void wiperByte_readsByTheHeadsetsClass();
    void emptyLevelTables_noValueAndNoBytes();
    void noHeadsetsTable_unknownHeadset();

protected:
    // Reads m_model at each call, so the cell helpers follow the new model that init() puts there.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

private:
    // Replaced before each test, so a headset assigned in one does not carry over to the next.
    std::unique_ptr<Va19001Model> m_model;
};

void tst_Va19001Model::initTestCase()
{
    // The file must be in place before init() builds the first model. If a check fails here, Qt
    // Test runs none of the test functions.
    QVERIFY(StagedFiles::install(QString::fromLatin1(va19LevelFile)));
    QVERIFY(install(this));
}

void tst_Va19001Model::init()
{
    m_model = makeVa19Model();
}

void tst_Va19001Model::cleanupTestCase()
{
    // The model goes first, while the fixtures it was used with are still installed.
    m_model.reset();
    uninstall();
}

// The data sits on both sides of each limit, 150 and 151, 225 and 226, 300 and 301, with 1000 far
// above the last. A limit that is off by one shows up as the neighbouring group.
void tst_Va19001Model::phonesTable_byImpedance_data()
{
    QTest::addColumn<int>("headset");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("phonesDefault"); // the headset's phones level in that table

    QTest::newRow("150") << int(Headset150) << "PhonesLevels-150" << "3.87";
    QTest::newRow("151") << int(Headset151) << "PhonesLevels-225" << "3.00";
    QTest::newRow("225") << int(Headset225) << "PhonesLevels-225" << "4.75";
    QTest::newRow("226") << int(Headset226) << "PhonesLevels-300" << "3.00";
    QTest::newRow("300") << int(Headset300) << "PhonesLevels-300" << "5.47";
    QTest::newRow("301") << int(Headset301) << "PhonesLevels-600" << "6.00";
    QTest::newRow("600") << int(Headset600) << "PhonesLevels-600" << "7.75";
    QTest::newRow("1000") << int(Headset1000) << "PhonesLevels-600" << "5.00";
}

// For the row "151" the impedance is above 150 but within 225, so both phones rows must answer
// with "PhonesLevels-225" and hold 3.00. The minus leg is not set here; its value arrives through
// onDataChanged().
void tst_Va19001Model::phonesTable_byImpedance()
{
    QFETCH(int, headset);
    QFETCH(QString, group);
    QFETCH(QString, phonesDefault);
    setRow(Va19001Model::EquipmentRow, headset);
    for (int row : {int(Va19001Model::PhonesLevelRow), int(Va19001Model::Phones2LevelRow)}) {
        // QVERIFY returns on failure, which keeps the next line from using a null table.
        QVERIFY(m_model->lookupTable(row));
        QCOMPARE(m_model->lookupTable(row)->groupName(), group);
    }
    // The microphone rows must keep their one table whatever the impedance, and the equipment row
    // must have none.
    QCOMPARE(m_model->lookupTable(Va19001Model::MicLevelRow)->groupName(), QStringLiteral("MicLevels"));
    QCOMPARE(m_model->lookupTable(Va19001Model::Mic2LevelRow)->groupName(), QStringLiteral("MicLevels"));
    QVERIFY(!m_model->lookupTable(Va19001Model::EquipmentRow));
    QCOMPARE(edited(Va19001Model::PhonesLevelRow).toString(), phonesDefault);
    QCOMPARE(edited(Va19001Model::Phones2LevelRow).toString(), phonesDefault);
}

void tst_Va19001Model::unknownHeadset_usesThe150Table()
{
    // Id 99 is not in the table, so its impedance reads as 0 and falls in the class up to 150.
    setRow(Va19001Model::EquipmentRow, 99);
    QCOMPARE(m_model->lookupTable(Va19001Model::PhonesLevelRow)->groupName(), QStringLiteral("PhonesLevels-150"));
    QCOMPARE(shown(Va19001Model::EquipmentRow), QStringLiteral(" "));
    // The name is two empty texts joined by a space, then the colon. Rows 2 to 5 are consecutive,
    // so the loop covers both legs of both levels.
    for (int row = Va19001Model::MicLevelRow; row <= Va19001Model::Phones2LevelRow; ++row)
        QCOMPARE(m_model->nameDisplayRole(row).toString(), QStringLiteral(" :"));
    // The levels default from 0 volts: the first entries.
    QCOMPARE(edited(Va19001Model::MicLevelRow).toString(), QStringLiteral("0.100"));
    QCOMPARE(edited(Va19001Model::PhonesLevelRow).toString(), QStringLiteral("1.00"));
}

// The model keeps the level; the wiper byte means another level in each impedance class.
void tst_Va19001Model::wiperByte_readsByTheHeadsetsClass()
{
    // One byte is read under two headsets: it means 2.50 in the 150 table and 5.50 in the 600
    // table.
    const QByteArray wiper("\x6D");
    setRow(Va19001Model::EquipmentRow, int(Headset150));
    m_model->setData(m_model->index(Va19001Model::PhonesLevelRow, CvnModel::EmbeddedValueColumn), wiper, Qt::EditRole);
    QCOMPARE(edited(Va19001Model::PhonesLevelRow).toString(), QStringLiteral("2.50"));

    // The new headset resets the level to its default, so the byte has to be written again to be
    // read by the new table.
    setRow(Va19001Model::EquipmentRow, int(Headset600));
    m_model->setData(m_model->index(Va19001Model::PhonesLevelRow, CvnModel::EmbeddedValueColumn), wiper, Qt::EditRole);
    QCOMPARE(edited(Va19001Model::PhonesLevelRow).toString(), QStringLiteral("5.50"));
    // And the level goes out with the table of the headset assigned now.
    m_model->setCurrentValue(Va19001Model::EquipmentRow, int(Headset225));
    // toEmbedded() looks up the table at the time of the call, so the 225 table decides the byte,
    // not the 600 table the wiper was last read by.
    QCOMPARE(m_model->toEmbedded(Va19001Model::PhonesLevelRow), QByteArray("\xFF"));
}

// With no level to pick, the defaults say so and the wipers keep their bytes.
void tst_Va19001Model::emptyLevelTables_noValueAndNoBytes()
{
    const QString path = VCore::programPath(QString::fromLatin1(va19LevelFile));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Each group stays present but has no entries, so what is tested is an empty table.
    file.write("[MicLevels]\ncount=0\n[PhonesLevels-150]\ncount=0\n[PhonesLevels-225]\ncount=0\n"
               "[PhonesLevels-300]\ncount=0\n[PhonesLevels-600]\ncount=0\n");
    // Closing flushes the text to disk before the new model reads it.
    file.close();
    // A second model is needed, because init() built m_model while the full file was still in
    // place.
    auto model = std::make_unique<Va19001Model>();
    model->afterCreated();
    model->newFile();
    // The full file goes back before the comparisons, since a failing one returns at once and
    // would leave the emptied file to later tests.
    QVERIFY(StagedFiles::install(QString::fromLatin1(va19LevelFile)));
    for (int row = Va19001Model::MicLevelRow; row <= Va19001Model::Phones2LevelRow; ++row) {
        QCOMPARE(model->defaultValue(row).toString(), QStringLiteral("No Value"));
        QCOMPARE(model->currentValue(row).toString(), QStringLiteral("No Value"));
        QCOMPARE(model->toEmbedded(row), QByteArray());
    }
    // Assigning a headset works out the defaults again, and with no entry to match the text must
    // stay "No Value".
    model->setData(model->index(Va19001Model::EquipmentRow, 0), int(Headset300), Qt::EditRole);
    QCOMPARE(model->currentValue(Va19001Model::PhonesLevelRow).toString(), QStringLiteral("No Value"));
    // The other direction has no entry to find either, so the byte reads as empty text.
    QCOMPARE(model->fromEmbedded(Va19001Model::PhonesLevelRow, QByteArray("\x6D")).toString(), QString());
}

// Before the program has loaded its headsets, every id is one the table does not hold.
void tst_Va19001Model::noHeadsetsTable_unknownHeadset()
{
    // The pointer is global, so it is kept here and put back before the first comparison. The
    // answers are gathered in locals meanwhile, because a failing check would return with the
    // pointer still null.
    HeadSetsModel *headsets = g_headSetsModel;
    g_headSetsModel = nullptr;
    auto model = makeVa19Model();
    const QString shownEquipment = model->data(model->index(Va19001Model::EquipmentRow, 0), Qt::DisplayRole).toString();
    const QVariant impedance = model->data(model->index(Va19001Model::EquipmentRow, 0), Va19001Model::EquipmentImpedanceRole);
    const QString group = model->lookupTable(Va19001Model::PhonesLevelRow)->groupName();
    g_headSetsModel = headsets;
    QCOMPARE(shownEquipment, QStringLiteral(" "));
    QVERIFY(!impedance.isValid());
    QCOMPARE(group, QStringLiteral("PhonesLevels-150"));
}

CORVANE_TEST_MAIN(tst_Va19001Model)
#include "tst_va19001model.moc"
