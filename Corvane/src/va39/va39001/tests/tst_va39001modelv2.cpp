/*
 * Checks that the model for the second board revision differs from the first in two ways: the dot
 * addresses of a fixed set of rows, and the lookup tables that a second data file names. The
 * address test holds both models against one table of rows. The table tests work on the installed
 * second file, as shipped or rewritten with a few entries, before afterCreated() runs on the model
 * under test. Because two tests rewrite that file on disk, init() copies the data files back
 * before each test. Qt's moc defines Q_MOC_RUN, so it skips the includes.
 */
#ifndef Q_MOC_RUN
#include "va39001modelv2.h"

#include "lookuptable.h"
#include "rtsfile.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <memory>
#endif

namespace {

// Row, address on the first board revision, address on the second.
struct MovedRow
{
    int row;
    const char *first;
    const char *second;
};

// On the D rows the middle part changes its first digit from A to 5, and the last parts 01 and 03
// change places while 00 and 02 stay: D:0.A2.01 becomes D:0.52.03. The B rows close up into one
// run on B:1.AA, from 0C for row 20 to 18 for row 32, with row 69 following at 19.
const MovedRow MovedRows[] = {
    {20, "B:0.A2.04", "B:1.AA.0C"},
    {21, "B:0.A2.05", "B:1.AA.0D"},
    {22, "B:0.A2.06", "B:1.AA.0E"},
    {23, "B:0.A2.07", "B:1.AA.0F"},
    {24, "B:0.A2.08", "B:1.AA.10"},
    {25, "B:0.A2.09", "B:1.AA.11"},
    {26, "B:0.A2.0A", "B:1.AA.12"},
    {27, "B:0.A2.0B", "B:1.AA.13"},
    {28, "B:0.A2.0C", "B:1.AA.14"},
    {29, "B:0.A2.0D", "B:1.AA.15"},
    {30, "B:0.A2.0E", "B:1.AA.16"},
    {31, "B:0.A4.04", "B:1.AA.17"},
    {32, "B:0.A4.05", "B:1.AA.18"},
    {33, "D:0.A2.00", "D:0.52.00"},
    {34, "D:0.A2.01", "D:0.52.03"},
    {35, "D:0.A2.02", "D:0.52.02"},
    {36, "D:0.A2.03", "D:0.52.01"},
    {37, "D:0.A4.00", "D:0.54.00"},
    {38, "D:0.A4.01", "D:0.54.03"},
    {39, "D:0.A4.03", "D:0.54.01"},
    {40, "D:0.A6.02", "D:0.56.02"},
    {41, "D:0.A4.02", "D:0.54.02"},
    {42, "D:0.A6.00", "D:0.56.00"},
    {43, "D:0.A6.01", "D:0.56.03"},
    {44, "D:0.A6.03", "D:0.56.01"},
    {45, "D:0.A8.01", "D:0.58.03"},
    {46, "D:0.A8.02", "D:0.58.02"},
    {47, "D:1.A2.00", "D:1.52.00"},
    {48, "D:1.A2.01", "D:1.52.03"},
    {49, "D:1.A2.02", "D:1.52.02"},
    {50, "D:1.A2.03", "D:1.52.01"},
    {51, "D:1.A4.00", "D:1.54.00"},
    {52, "D:1.A4.01", "D:1.54.03"},
    {55, "D:0.A8.00", "D:0.58.00"},
    {56, "D:1.A4.02", "D:1.54.02"},
    {69, "B:0.A4.06", "B:1.AA.19"},
    {70, "D:0.A8.03", "D:0.58.01"},
    {73, "D:1.A6.02", "D:1.56.02"},
    {74, "D:1.A0.02", "D:1.50.02"},
    {79, "D:1.A0.03", "D:1.50.01"},
    {80, "D:1.A0.01", "D:1.50.03"},
    {81, "D:1.A4.03", "D:1.54.01"},
    {82, "D:1.A0.00", "D:1.50.00"},
    {88, "D:1.A6.00", "D:1.56.00"},
    {89, "D:1.A6.01", "D:1.56.03"},
    {90, "D:1.A6.03", "D:1.56.01"},
};

// Both paths are relative and serve twice in init(): under VA39001_DATA_DIR as the source and
// under the program path as the target.
const char *const FirstFile = "products/va39001/va39001.dat";
const char *const SecondFile = "products/va39001/va39001-v2.dat";

// Returns the result of the copy alone. A folder that could not be made or an old target that
// could not be removed makes the copy fail, so it is reported as well.
bool installV2(const QString &source, const QString &relative)
{
    const QString target = VCore::programPath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy() does not overwrite an existing file, so without this the file left by the
    // previous test would stay and the copy would return false.
    QFile::remove(target);
    return QFile::copy(QStringLiteral(VA39001_DATA_DIR "/") + source, target);
}

// A row without choices gives an empty list, because an invalid QVariant converts to one.
QStringList choices(const CvnModel &model, int row)
{
    return model.data(model.index(row, 0), CvnModel::LookupValuesRole).toStringList();
}

// The codes stand in the order of the table's entries, one byte each. A row without a table gives
// an empty array.
QByteArray codes(const CvnModel &model, int row)
{
    const LookUpTable *table = model.lookupTable(row);
    return table ? table->values() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with init() before each test
// but not before initTestCase().
class tst_Va39001Modelv2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void addresses_movedRowsOnly();
    void fixedAnswers();
    void installedSecondFile_replacesItsTables();
    void partialSecondFile_replacesNamedTablesOnly();
    void reread_keepsEachTablesFile();
};

void tst_Va39001Modelv2::initTestCase()
{
    RtsFile::instance()->openFiles();
}

// A failure here skips the test that would follow, so no test runs on a file that another one has
// rewritten.
void tst_Va39001Modelv2::init()
{
    QVERIFY(installV2(QString::fromLatin1(FirstFile), QString::fromLatin1(FirstFile)));
    QVERIFY(installV2(QString::fromLatin1(SecondFile), QString::fromLatin1(SecondFile)));
    QVERIFY(installV2(QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/legendsconvert.dat")));
}

void tst_Va39001Modelv2::addresses_movedRowsOnly()
{
    Va39001Model first;
    Va39001Modelv2 second;
    QSet<int> moved;
    for (const MovedRow &row : MovedRows) {
        moved.insert(row.row);
        QCOMPARE(first.memoryDotAddress(row.row), QString::fromLatin1(row.first));
        QCOMPARE(second.memoryDotAddress(row.row), QString::fromLatin1(row.second));
        // The static form is handed a first-revision model and must still give the second address,
        // so the answer may not depend on the class of the object passed in.
        QCOMPARE(Va39001Modelv2::_memoryDotAddress(&first, row.row), QString::fromLatin1(row.second));
    }
    // The set drops duplicates, so a row entered twice in the table would show up here as a
    // smaller count.
    QCOMPARE(moved.size(), 46);
    // The rows outside the table must answer as the first model does, including those with an
    // empty address such as row 57.
    for (int row = 0; row < first.rowCount(); ++row) {
        if (!moved.contains(row))
            QCOMPARE(second.memoryDotAddress(row), first.memoryDotAddress(row));
    }
    QCOMPARE(second.memoryDotAddress(20), QStringLiteral("B:1.AA.0C"));
    QCOMPARE(second.memoryDotAddress(34), QStringLiteral("D:0.52.03"));
    QCOMPARE(second.memoryDotAddress(57), QString());
    QCOMPARE(second.memoryDotAddress(53), QStringLiteral("I:1.A8.00"));
    // Columns 9 to 14 follow the address.
    QCOMPARE(second.data(second.index(34, CvnModel::BusAddressColumn), Qt::EditRole).toInt(), 0x52);
    // Row 34 has D:0.52.03, so the middle part gives bus address 0x52 and the last part gives
    // memory address 3.
    QCOMPARE(second.data(second.index(34, CvnModel::MemoryAddressColumn), Qt::EditRole).toInt(), 3);
}

// These answers need no data file, so the model is asked without afterCreated().
void tst_Va39001Modelv2::fixedAnswers()
{
    Va39001Modelv2 model;
    QCOMPARE(model.objectName(), QStringLiteral("Va39001Modelv2"));
    QCOMPARE(model.modelVersion(), 2);
    QCOMPARE(model.productModel(), QStringLiteral("VA39-001"));
    QCOMPARE(model.rowCount(), 101);
}

void tst_Va39001Modelv2::installedSecondFile_replacesItsTables()
{
    Va39001Model first;
    first.afterCreated();
    Va39001Modelv2 second;
    second.afterCreated();
    second.newFile();

    // Same levels, on the codes of the second revision's 64-tap wipers: every table.
    const QString secondPath = VCore::programPath(QString::fromLatin1(SecondFile));
    QCOMPARE(first.lookupTables().size(), 16);
    for (int row = 0; row < first.rowCount(); ++row) {
        // Rows without a table are passed over, since the checks below dereference the table
        // pointer.
        if (!first.lookupTable(row))
            continue;
        QCOMPARE(choices(second, row), choices(first, row));
        QCOMPARE(second.lookupTable(row)->fileName(), secondPath);
        // 64 taps are numbered 0 to 63, so the last code of each table is 0x3F.
        QCOMPARE(uchar(codes(second, row).back()), uchar(0x3F));
    }
    QCOMPARE(second.productDataFile(), VCore::programPath(QString::fromLatin1(SecondFile)));
    // Legend choices stay with the first file.
    QVERIFY(choices(second, 1).contains(QStringLiteral("COM3")));
    // After newFile() row 33 stands on the entry with index 29, and its embedded form is the
    // single code byte of that entry.
    QCOMPARE(second.toEmbedded(33), QByteArray(1, char(codes(second, 33).at(29))));
}

void tst_Va39001Modelv2::partialSecondFile_replacesNamedTablesOnly()
{
    const QString path = VCore::programPath(QString::fromLatin1(SecondFile));
    QFile::remove(path);
    {
        // The inner block matters: QSettings writes its changes out when it is destroyed, so the
        // file is complete before a model reads it.
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("RxInputLevels"));
        settings.setValue(QStringLiteral("count"), 2);
        settings.setValue(QStringLiteral("0"), QStringList{"1.00", "10"});
        settings.setValue(QStringLiteral("1"), QStringList{"2.00", "20"});
        settings.setValue(QStringLiteral("default"), QStringLiteral("2.00"));
        settings.endGroup();
        // A group that names no table is ignored.
        settings.setValue(QStringLiteral("NoSuchTable/count"), 1);
    }
    Va39001Model first;
    first.afterCreated();
    Va39001Modelv2 second;
    second.afterCreated();
    second.newFile();

    for (int row = 33; row <= 44; ++row)
        QCOMPARE(choices(second, row), (QStringList{"1.00", "2.00"}));
    // Radio 1 receives at 7.75 Vrms: the nearest of the new entries.
    QCOMPARE(second.defaultValue(33).toString(), QStringLiteral("2.00"));
    // These rows take their levels from tables the short file does not name, so they keep the
    // choices of the first file.
    for (int row : {45, 46, 47, 52, 55, 70, 71, 72, 79, 80, 81, 82, 88})
        QCOMPARE(choices(second, row), choices(first, row));
    // An equal count shows that NoSuchTable added no table and that the replaced one was not added
    // a second time.
    QCOMPARE(second.lookupTables().size(), first.lookupTables().size());
}

void tst_Va39001Modelv2::reread_keepsEachTablesFile()
{
    // A second file with one table.
    const QString path = VCore::programPath(QString::fromLatin1(SecondFile));
    QFile::remove(path);
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("RxInputLevels/count"), 2);
        settings.setValue(QStringLiteral("RxInputLevels/0"), QStringList{"0.50", "00"});
        settings.setValue(QStringLiteral("RxInputLevels/1"), QStringList{"1.00", "3F"});
        settings.setValue(QStringLiteral("RxInputLevels/default"), QStringLiteral("1.00"));
    }
    Va39001Modelv2 model;
    model.afterCreated();
    // Holds the codes 00 and 3F, to compare with after the second read.
    const QByteArray before = codes(model, 33);

    // The second file changes on disk; a re-read takes it, and the first file's tables stay.
    {
        QSettings settings(path, QSettings::IniFormat);
        // Codes are written in hex, so "11" is read as 0x11. The level stays 0.50, and just the
        // code of the first entry changes.
        settings.setValue(QStringLiteral("RxInputLevels/0"), QStringList{"0.50", "11"});
        // Not read again: which tables come from the second file is decided once.
        settings.setValue(QStringLiteral("RxDetectThresholdLevels/count"), 1);
        settings.setValue(QStringLiteral("RxDetectThresholdLevels/0"), QStringList{"0", "01"});
    }
    model.readModelData(false);
    QCOMPARE(uchar(codes(model, 33).at(0)), uchar(0x11));
    // The entry that was not rewritten must keep its code, 3F.
    QCOMPARE(codes(model, 33).mid(1), before.mid(1));
    // The detector table added to the file has one entry. More than one choice in row 45 shows
    // that the table still comes from the first file.
    QVERIFY(choices(model, 45).size() > 1);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// for the test to link.
CORVANE_TEST_MAIN(tst_Va39001Modelv2)
#include "tst_va39001modelv2.moc"
