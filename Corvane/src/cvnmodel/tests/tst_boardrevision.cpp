// What a second board revision changes in a product model: moved rows, and the level tables that
// the groups of a second file replace.
#ifndef Q_MOC_RUN
#include "boardrevision.h"
#include "lookuptable.h"
#include "testmain.h"
#include "testmodel.h"
#include "vcore.h"

#include <QFile>
#include <QSettings>
#endif

namespace {

// Rows 12 and 36 get a new address, while row 40 is listed with an empty one, so a listed row
// without an address is covered as well as an unlisted row.
const BoardRevision::MovedRow RevisionRows[] = {{12, "B:1.AA.0C"}, {36, "D:0.52.03"}, {40, ""}};
constexpr const char *RevisionFile = "testmodel/testmodel-v2.dat";
constexpr BoardRevision Revision(RevisionRows, RevisionFile);
// Levels of its own; a group no table of the model has.
const char RevisionTables[] = "[Levels]\ncount=2\n0=0, 70\n1=-20, 10\ndefault=-20\n\n"
                              "[Unknown]\ncount=1\n0=1, 01\ndefault=1\n";

QString productFile(const char *name)
{
    return VCore::programPath(QStringLiteral("products/%1").arg(QLatin1String(name)));
}

// Matches on the group name and returns the model's own table, or null if no table has that group;
// the caller checks for null before using it.
LookUpTable *tableOf(const CvnModel &model, const QString &group)
{
    for (LookUpTable *table : model.lookupTables()) {
        if (table->groupName() == group)
            return table;
    }
    return nullptr;
}

} // namespace

class tst_BoardRevision : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void movedAddress_data();
    void movedAddress();
    void readLevelTables_groupsReplaceTablesOnInitialRead_data();
    void readLevelTables_groupsReplaceTablesOnInitialRead();
};

void tst_BoardRevision::initTestCase()
{
    QVERIFY(TestModel::installLevelTables());
    // Opening for writing creates or truncates the file but not its folder, so products/testmodel
    // has to exist by now.
    QFile file(productFile(RevisionFile));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The array's size counts the terminating null, which write() stops at, hence the minus one.
    // The file is flushed and closed when it goes out of scope, before any test reads it.
    QCOMPARE(file.write(RevisionTables), qint64(sizeof(RevisionTables) - 1));
}

void tst_BoardRevision::movedAddress_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first moved") << 12 << "B:1.AA.0C";
    QTest::newRow("other moved") << 36 << "D:0.52.03";
    QTest::newRow("stays") << 13 << "";
    // Gives the same empty result as row 13, which is not listed at all.
    QTest::newRow("moved without address") << 40 << "";
    QTest::newRow("no row") << -1 << "";
}

void tst_BoardRevision::movedAddress()
{
    QFETCH(int, row);
    QFETCH(QString, expected);
    QCOMPARE(Revision.movedAddress(row), expected);
}

void tst_BoardRevision::readLevelTables_groupsReplaceTablesOnInitialRead_data()
{
    QTest::addColumn<bool>("initial");
    QTest::newRow("initial") << true;
    QTest::newRow("again") << false;
}

void tst_BoardRevision::readLevelTables_groupsReplaceTablesOnInitialRead()
{
    QFETCH(bool, initial);
    // A new model for each data row, so tables replaced in the "initial" run cannot leak into
    // "again".
    TestModel model;
    model.afterCreated();
    LookUpTable *levels = tableOf(model, QStringLiteral("Levels"));
    LookUpTable *gains = tableOf(model, QStringLiteral("Gains"));
    QVERIFY(levels && gains);
    // Copied before the second read because the same table pointers are checked afterwards: tables
    // must be refilled in place, not recreated.
    const QStringList firstLevels = levels->displayValues();
    const QStringList firstGains = gains->displayValues();
    const int tables = model.lookupTables().size();
    const QString first = productFile(TestModel::LevelTableFile);

    Revision.readLevelTables(&model, initial);

    // The model's file is the second one either way; its settings object stays on the first.
    QCOMPARE(model.productDataFile(), productFile(RevisionFile));
    QCOMPARE(model.productDataSettings()->fileName(), first);
    // The "Unknown" group matches no table and must not add one.
    QCOMPARE(model.lookupTables().size(), tables);
    QCOMPARE(levels->fileName(), initial ? productFile(RevisionFile) : first);
    // Only the part before the comma is displayed: "0, 70" gives "0" and "-20, 10" gives "-20".
    QCOMPARE(levels->displayValues(), initial ? (QStringList{"0", "-20"}) : firstLevels);
    QCOMPARE(levels->defaultValue(), initial ? QStringLiteral("-20") : QStringLiteral("-6"));
    // The second file has no "Gains" group, so this table keeps its first source and values even
    // on the initial read.
    QCOMPARE(gains->fileName(), first);
    QCOMPARE(gains->displayValues(), firstGains);
}

CORVANE_TEST_MAIN(tst_BoardRevision)
#include "tst_boardrevision.moc"
