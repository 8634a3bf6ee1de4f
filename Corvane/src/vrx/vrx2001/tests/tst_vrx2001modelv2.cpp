/*
 * Checks which of two data files each lookup table of the model comes from, and that the installed
 * tables hold usable values. A version 1 model reads the first file; a version 2 model takes a
 * table from the second file if its group is there and from the first otherwise. Tables are read
 * when vrx2001NewModel builds the model, so a test writes its files before that call, or calls
 * readModelData afterwards. The tests share the two files on disk, which init puts back before
 * each run.
 */
#ifndef Q_MOC_RUN
#include "vrx2001model.h"
#include "vrx2001modelv2.h"

#include "legendsconverttablemodel.h"
#include "logcapture.h"
#include "lookuptable.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx2001testmodel.h"

#include <QFile>

#include <memory>
#endif

namespace {

// These relative paths serve both to install the staged files and to name the program files that
// the tests overwrite.
const char *const vrx2001v2TablesFile = "products/vrx2001/vrx2001-v2.dat";
const char *const vrx2001v1TablesFile = "products/vrx2001/vrx2001.dat";

// Replaces the whole file and returns false if it can't be opened or is written short. The QFile
// closes on return, so the contents are on disk before a model reads them.
bool vrx2001WriteProgramFile(const char *relative, const QByteArray &contents)
{
    QFile file(VCore::programPath(QString::fromLatin1(relative)));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

// The installed first file without some of its groups.
QByteArray vrx2001WithoutGroups(const QStringList &groups)
{
    // If the file can't be opened the result is empty, which a caller can't tell from a file with
    // no groups left.
    QFile file(StagedFiles::path(QString::fromLatin1(vrx2001v1TablesFile)));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray kept;
    bool skipping = false;
    // The flag is set anew at each header and holds until the next one, so a group goes with all
    // its lines, and lines before the first header are kept. For "[TxLevels]" the bracket is found
    // at 9, and mid(1, 8) gives "TxLevels".
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith('['))
            skipping = groups.contains(QString::fromLatin1(line.mid(1, line.indexOf(']') - 1)));
        if (!skipping)
            kept += line + '\n';
    }
    return kept;
}

} // namespace

class tst_Vrx2001Modelv2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void installedFiles_levelsFitTheirChips_data();
    void installedFiles_levelsFitTheirChips();
    void secondFile_overridesItsGroupsOnly();
    void reread_keepsEachTablesFile();
    void missingGroup_emptyTable();
};

void tst_Vrx2001Modelv2::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

// QtTest calls this before each test function and also before each data row, so a file rewritten
// by one test does not reach the next.
void tst_Vrx2001Modelv2::init()
{
    QVERIFY(StagedFiles::install(QString::fromLatin1(vrx2001v1TablesFile)));
    QVERIFY(StagedFiles::install(QString::fromLatin1(vrx2001v2TablesFile)));
}

// Nothing is undone here; rewritten files stay as they are until the next init.
void tst_Vrx2001Modelv2::cleanup()
{
}

void tst_Vrx2001Modelv2::shape_fixedAnswers()
{
    const auto model = vrx2001NewModel(2);
    QCOMPARE(model->objectName(), QStringLiteral("Vrx2001Modelv2"));
    QCOMPARE(model->modelVersion(), 2);
    QCOMPARE(model->rowCount(), 235);
    QCOMPARE(model->headerData(175, Qt::Vertical).toString(), QStringLiteral("PAX Direct Audio Enable"));
    QCOMPARE(model->headerData(175, Qt::Vertical, Qt::EditRole), vrx2001NewModel(1)->headerData(175, Qt::Vertical, Qt::EditRole));
    QCOMPARE(model->headerData(174, Qt::Vertical).toString(), QStringLiteral("User Headset Impedance"));
    // The letter before the colon is the part of the address that the levels test goes by: it
    // looks for "D:".
    QCOMPARE(Vrx2001Modelv2::_memoryDotAddress(model.get(), 195), QStringLiteral("B:1.AC.14"));
    QCOMPARE(Vrx2001Modelv2::_memoryDotAddress(model.get(), 1), QStringLiteral("E:1.AA.00.04"));
    QVERIFY(model->productDataFile().endsWith(QStringLiteral("/products/vrx2001/vrx2001-v2.dat")));
}

void tst_Vrx2001Modelv2::installedFiles_levelsFitTheirChips_data()
{
    QTest::addColumn<bool>("secondVersion");
    // The highest code a wiper can take: seven bits reach 127 (0x7F), six bits 63 (0x3F).
    QTest::addColumn<int>("highestCode");
    // ISL22343 wipers take seven bits, X9408 wipers six.
    QTest::newRow("v1") << false << 0x7F;
    QTest::newRow("v2") << true << 0x3F;
}

void tst_Vrx2001Modelv2::installedFiles_levelsFitTheirChips()
{
    QFETCH(bool, secondVersion);
    QFETCH(int, highestCode);
    const auto model = vrx2001NewModel(secondVersion ? 2 : 1);
    const QList<LookUpTable *> tables = model->lookupTables();
    QCOMPARE(tables.size(), 17);
    for (const LookUpTable *table : tables) {
        QVERIFY2(!table->displayValues().isEmpty(), qPrintable(table->groupName()));
        QCOMPARE(table->values().size(), table->displayValues().size());
        // The code limit applies to a table as soon as one of its rows has a "D:" address. Other
        // tables are still checked for order, size and default.
        bool stored = false;
        for (const int row : table->rows())
            stored = stored || model->memoryDotAddress(row).startsWith(QLatin1String("D:"));
        double previous = -1e9;
        for (int i = 0; i < table->displayValues().size(); ++i) {
            const double level = table->displayValues().at(i).toDouble();
            QVERIFY2(level > previous, qPrintable(table->groupName()));
            previous = level;
            // Without the cast to quint8, a byte such as 0x80 held in a signed char would count as
            // -128 and pass the limit.
            if (stored)
                QVERIFY2(int(quint8(table->values().at(i))) <= highestCode, qPrintable(table->groupName()));
        }
        // The default is compared as text, so "2.5" would not match an entry "2.50".
        QVERIFY2(table->displayValues().contains(table->defaultValue()), qPrintable(table->groupName()));
    }
    QCOMPARE(model->lookupTable(192)->displayValues().size(), 4);
    QCOMPARE(model->lookupTable(193)->displayValues().size(), 8);
    // Only the number of entries has to agree between rows 179 to 181; their levels may differ.
    const int cvr = model->lookupTable(179)->displayValues().size();
    QCOMPARE(model->lookupTable(180)->displayValues().size(), cvr);
    QCOMPARE(model->lookupTable(181)->displayValues().size(), cvr);
    // Every legend offered fits the product's four bytes, a longer one through its pair.
    LegendsConvertTableModel convert;
    convert.readData();
    for (const int row : model->buttonLegendRows(Vrx2001Model::BothUsers)) {
        for (const QString &legend : model->data(model->index(row, 0), CvnModel::LookupValuesRole).toStringList())
            QVERIFY2(convert.convertToEmbedded(legend).size() <= 4, qPrintable(legend));
    }
    // The messages' levels are the model's only: they stay those of the first file.
    QVERIFY(model->lookupTable(223)->fileName().endsWith(QStringLiteral("/vrx2001.dat")));
    // Checks both directions: version 2 must have this table from the second file, version 1 must
    // not.
    QCOMPARE(model->lookupTable(128)->fileName().endsWith(QStringLiteral("/vrx2001-v2.dat")), secondVersion);
}

void tst_Vrx2001Modelv2::secondFile_overridesItsGroupsOnly()
{
    // One group the model has a table for, one that is read from the first file only, and one that
    // no table uses.
    QVERIFY(vrx2001WriteProgramFile(vrx2001v2TablesFile,
                                    "[TxLevels]\ncount=2\n0=0.111, 01\n1=0.222, 02\ndefault=0.222\n\n"
                                    "[Legends]\n1=ZZZZ\n\n[NoSuchTable]\ncount=1\n0=1, 01\ndefault=1\n"));
    const auto model = vrx2001NewModel(2);
    QCOMPARE(model->lookupTable(146)->displayValues(), (QStringList{QStringLiteral("0.111"), QStringLiteral("0.222")}));
    // The default is the second entry, so a model that simply took entry 0 would give 0.111 and
    // fail.
    QCOMPARE(model->defaultValue(152).toString(), QStringLiteral("0.222"));
    const auto first = vrx2001NewModel(1);
    QCOMPARE(model->lookupTable(128)->displayValues(), first->lookupTable(128)->displayValues());
    QVERIFY(model->lookupTable(128)->fileName().endsWith(QStringLiteral("/vrx2001.dat")));
    // The unknown group adds no table: the count is the same as with the installed files.
    QCOMPARE(model->lookupTables().size(), 17);
    // The legends are always the first file's.
    QVERIFY(model->data(model->index(1, 0), CvnModel::LookupValuesRole).toStringList().contains(QStringLiteral("CM10")));
}

void tst_Vrx2001Modelv2::reread_keepsEachTablesFile()
{
    // Only TxLevels is in the second file while the model is built, and this settles which file
    // each table belongs to.
    QVERIFY(vrx2001WriteProgramFile(vrx2001v2TablesFile, "[TxLevels]\ncount=1\n0=0.111, 01\ndefault=0.111\n"));
    const auto model = vrx2001NewModel(2);
    // Both files change after the model was built. RxInputLevels is new in the second file, and
    // its 9.99 must not be picked up by the reread.
    QVERIFY(vrx2001WriteProgramFile(vrx2001v2TablesFile,
                                    "[TxLevels]\ncount=1\n0=0.333, 03\ndefault=0.333\n"
                                    "[RxInputLevels]\ncount=1\n0=9.99, 09\ndefault=9.99\n"));
    QVERIFY(vrx2001WriteProgramFile(vrx2001v1TablesFile, vrx2001WithoutGroups({QStringLiteral("VoxDelayLevels")})));
    model->readModelData(false);
    QCOMPARE(model->lookupTable(146)->displayValues(), QStringList{QStringLiteral("0.333")});
    // Not overridden when first read: still the first file's.
    QVERIFY(model->lookupTable(128)->displayValues().contains(QStringLiteral("7.75")));
    // VoxDelayLevels is gone from the first file, so the reread empties its table instead of
    // keeping the old entries.
    QVERIFY(model->lookupTable(194)->displayValues().isEmpty());
    QVERIFY(model->lookupTable(146)->fileName().endsWith(QStringLiteral("/vrx2001-v2.dat")));
    QVERIFY(model->lookupTable(128)->fileName().endsWith(QStringLiteral("/vrx2001.dat")));
    QVERIFY(model->productDataFile().endsWith(QStringLiteral("/vrx2001-v2.dat")));
}

void tst_Vrx2001Modelv2::missingGroup_emptyTable()
{
    // Version 1 is used below, so no second file can fill in for the groups removed here.
    QVERIFY(vrx2001WriteProgramFile(vrx2001v1TablesFile,
                                    vrx2001WithoutGroups({QStringLiteral("Type1ExternalLoads"), QStringLiteral("TxLevels"),
                                                          QStringLiteral("Legends")})));
    const auto model = vrx2001NewModel(1);
    QVERIFY(model->lookupTable(192)->displayValues().isEmpty());
    QVERIFY(model->defaultValue(192).toString().isEmpty());
    QVERIFY(model->defaultValue(146).toString().isEmpty());
    // With no Legends group a button row still offers one choice, the dashes.
    QCOMPARE(model->data(model->index(1, 0), CvnModel::LookupValuesRole).toStringList(), QStringList{QStringLiteral("----")});

    // The loads of the unused type on an empty table: nothing to write, said once.
    model->setCurrentValue(191, 1);
    // Created after the model, so that messages logged while the tables were read are not counted.
    // The two calls for row 192 must then log one error between them.
    CorvaneTest::LogCapture log;
    QVERIFY(model->toEmbedded(192).isEmpty());
    QVERIFY(model->toEmbedded(192).isEmpty());
    QCOMPARE(log.count(Logger::Error, QStringLiteral("has no entries")), 1);
    // The table of row 193 was not removed, so the empty one beside it must not stop its bytes
    // from being written.
    QVERIFY(!model->toEmbedded(193).isEmpty());
}

CORVANE_TEST_MAIN(tst_Vrx2001Modelv2)
#include "tst_vrx2001modelv2.moc"
