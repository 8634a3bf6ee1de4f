/*
 * Compares the second-revision model with the first-revision one in three situations: with its own
 * data file installed, with a file holding little more than one table group, and with no file at
 * all. The data files are copied under the program path before a model is created, because
 * afterCreated() is where the tests expect the tables to be loaded. The tests alter the second
 * file on disk, so init() restores both product files before the next one runs. Tables are
 * compared by their choices and by their raw code bytes.
 */
#ifndef Q_MOC_RUN
#include "va38001modelv2.h"

#include "lookuptable.h"
#include "rtsfile.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#endif

namespace {

const char *const va38001v2FirstFile = "products/va38001/va38001.dat";
const char *const va38001v2SecondFile = "products/va38001/va38001-v2.dat";

// QFile::copy() refuses to overwrite, so an earlier copy is removed first. A failed removal is
// ignored because the target may simply not exist yet; the result of the copy decides.
bool va38001v2Install(const QString &relative)
{
    const QString target = VCore::programPath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::copy(QStringLiteral(VA38001_DATA_DIR "/") + relative, target);
}

QStringList va38001v2Choices(const CvnModel &model, int row)
{
    return model.data(model.index(row, 0), CvnModel::LookupValuesRole).toStringList();
}

// A row without a table yields an empty array, so two rows that both lack one compare as equal.
QByteArray va38001v2Codes(const CvnModel &model, int row)
{
    const LookUpTable *table = model.lookupTable(row);
    return table ? table->values() : QByteArray();
}

} // namespace

class tst_Va38001Modelv2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void installedSecondFile_replacesItsTables();
    void partialSecondFile_changesTransmitLevelsOnly();
    void missingSecondFile_keepsFirstTables();
};

void tst_Va38001Modelv2::initTestCase()
{
    QVERIFY(va38001v2Install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

// Qt Test calls this before each test function, which undoes the removal or rewriting of the
// second file by the test before.
void tst_Va38001Modelv2::init()
{
    QVERIFY(va38001v2Install(QString::fromLatin1(va38001v2FirstFile)));
    QVERIFY(va38001v2Install(QString::fromLatin1(va38001v2SecondFile)));
}

void tst_Va38001Modelv2::installedSecondFile_replacesItsTables()
{
    Va38001Model first;
    first.afterCreated();
    Va38001Modelv2 second;
    second.afterCreated();
    second.newFile();

    const QString secondPath = VCore::programPath(QString::fromLatin1(va38001v2SecondFile));
    QCOMPARE(second.productDataFile(), secondPath);
    QCOMPARE(second.lookupTables().size(), 19);
    // Same levels on the 64-tap codes of the second revision's receive and transmit wipers.
    for (int row : {39, 51, 58, 63}) {
        QCOMPARE(va38001v2Choices(second, row), va38001v2Choices(first, row));
        QCOMPARE(second.lookupTable(row)->fileName(), secondPath);
        // 0x3F is 63, the last of 64 positions counted from 0.
        QCOMPARE(uchar(va38001v2Codes(second, row).back()), uchar(0x3F));
    }
    // The qualified call runs CvnModel's own lookup even where a derived class overrides it. Table
    // 1000 is the one the early units use in the partial file test.
    QCOMPARE(second.CvnModel::lookupTable(1000)->fileName(), secondPath);
    // Every wiper of this revision is an X9408's: every table is the second file's, on 64 taps.
    for (const LookUpTable *table : second.lookupTables()) {
        QVERIFY2(table->fileName() == secondPath, qPrintable(table->groupName()));
        // The cast matters where char is signed: a code of 0x80 would be negative there and pass
        // the upper limit.
        for (const char code : table->values())
            QVERIFY2(uchar(code) <= 0x3F, qPrintable(table->groupName()));
    }
    QCOMPARE(va38001v2Choices(second, 52), va38001v2Choices(first, 52));
    // Choices and codes run in parallel, so the index of 7.75 among the choices picks the byte
    // that row 39 must encode to after newFile().
    const int position = va38001v2Choices(second, 39).indexOf(QStringLiteral("7.75"));
    QCOMPARE(second.toEmbedded(39), QByteArray(1, va38001v2Codes(second, 39).at(position)));

    // A new read keeps each table on its own file.
    second.readModelData(false);
    QCOMPARE(second.lookupTable(58)->fileName(), secondPath);
    QCOMPARE(uchar(va38001v2Codes(second, 58).back()), uchar(0x3F));
    QCOMPARE(second.lookupTables().size(), 19);
}

void tst_Va38001Modelv2::partialSecondFile_changesTransmitLevelsOnly()
{
    const QString path = VCore::programPath(QString::fromLatin1(va38001v2SecondFile));
    QFile::remove(path);
    {
        // The inner scope destroys the settings object, which writes the file out before the
        // models below read it.
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("TxLevels"));
        settings.setValue(QStringLiteral("count"), 2);
        // The second entry is the code in hexadecimal: "10" is expected back as the byte 0x10,
        // which is 16, not 10.
        settings.setValue(QStringLiteral("0"), QStringList{"0.100", "10"});
        settings.setValue(QStringLiteral("1"), QStringList{"0.200", "20"});
        settings.setValue(QStringLiteral("default"), QStringLiteral("0.200"));
        settings.endGroup();
        // The legend lists come from the first file whatever the second holds.
        settings.setValue(QStringLiteral("Legends/1"), QStringList{"----", "ONLY"});
    }
    Va38001Model first;
    first.afterCreated();
    Va38001Modelv2 second;
    second.afterCreated();
    second.newFile();

    for (int row = 0; row < first.rowCount(); ++row) {
        const QByteArray where = "row " + QByteArray::number(row);
        // The six rows 58 to 63 take the two-entry table; the other rows must match the first
        // model in both choices and codes.
        if (row >= 58 && row <= 63) {
            QVERIFY2(va38001v2Choices(second, row) == (QStringList{"0.100", "0.200"}), where.constData());
            QVERIFY2(va38001v2Codes(second, row) == QByteArray("\x10\x20"), where.constData());
        } else {
            QVERIFY2(va38001v2Choices(second, row) == va38001v2Choices(first, row), where.constData());
            QVERIFY2(va38001v2Codes(second, row) == va38001v2Codes(first, row), where.constData());
        }
    }
    QVERIFY(va38001v2Choices(second, 1).contains(QStringLiteral("COM1")));
    QVERIFY(!va38001v2Choices(second, 1).contains(QStringLiteral("ONLY")));
    // Early units keep their own transmit table from the first file.
    second.productDataHeader(ProductDataHeader::CurrentHeader)
        ->setProductInfo(QStringLiteral("VA38-001"), QStringLiteral("2000"), 0, QStringLiteral("A"));
    // With this product information row 58 leaves the two-entry table and gives the codes the
    // first model holds under 1000.
    QCOMPARE(va38001v2Codes(second, 58), va38001v2Codes(first, 1000));
}

void tst_Va38001Modelv2::missingSecondFile_keepsFirstTables()
{
    // The removal must succeed, which also proves that init() had put the file there.
    QVERIFY(QFile::remove(VCore::programPath(QString::fromLatin1(va38001v2SecondFile))));
    Va38001Model first;
    first.afterCreated();
    Va38001Modelv2 second;
    second.afterCreated();
    for (int row : {39, 58, 76, 104})
        QCOMPARE(va38001v2Codes(second, row), va38001v2Codes(first, row));
    // The address of row 65 is expected in this form even though the tables now come from the
    // first file.
    QCOMPARE(second.memoryDotAddress(65), QStringLiteral("I:1.A8.05.LE"));
}

CORVANE_TEST_MAIN(tst_Va38001Modelv2)
#include "tst_va38001modelv2.moc"
