/*
 * Saves an edited model to a .cvn file, reads it back into new models of both versions and
 * compares the rows, then gives readFile two handwritten files, one with a bad pin value and one
 * of another product. The data files are installed once in initTestCase, before the first model is
 * built. The saved file is also opened through QSettings, so its key names are checked apart from
 * readFile. Where a message box is expected, a ModalAnswerer is created first to answer it.
 */
#ifndef Q_MOC_RUN
#include "vrx2001model.h"
#include "vrx2001modelv2.h"

#include "cvnwav.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx2001testmodel.h"
#include "wavimage.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <memory>
#endif

namespace {

// Values other than the defaults, one per kind of row.
const QList<QPair<int, QVariant>> vrx2001FileEdits = {
    {0, QStringLiteral("Ramp 3, \"left\" unit")},
    {3, QStringLiteral("HF1")},
    {33, QStringLiteral("ADF1")},
    {42, 1},
    {58, 7},
    {88, 4},
    {107, 1},
    {110, 26},
    {138, QStringLiteral("5.00")},
    {155, QStringLiteral("0.500")},
    {162, 1},
    {175, 0},
    {191, 0},
    {192, QStringLiteral("2")},
    {194, QStringLiteral("2.50")},
    {196, 2},
    {198, 2},
    {215, 1},
    {222, 1},
    {227, QStringLiteral("-6")},
    {230, QStringLiteral("chime.wav")},
};

} // namespace

class tst_Vrx2001ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void roundTrip_everyKey_data();
    void roundTrip_everyKey();
    void pinValues_checked();
    void otherProductFile_refused();
};

void tst_Vrx2001ModelFile::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    // QFile::open creates no directories, so the handwritten files of the later tests need this
    // one to exist.
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
}

void tst_Vrx2001ModelFile::roundTrip_everyKey_data()
{
    // The key of row 175 is spelt differently in the two versions, so the expected name travels
    // with the version number.
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("paxKey");
    QTest::newRow("v1") << 1 << QStringLiteral("PAX Direct Audio Enable (Not Used)");
    QTest::newRow("v2") << 2 << QStringLiteral("PAX Direct Audio Enable");
}

void tst_Vrx2001ModelFile::roundTrip_everyKey()
{
    QFETCH(int, version);
    QFETCH(QString, paxKey);
    auto model = vrx2001NewModel(version);
    {
        CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 3);
        for (const auto &edit : vrx2001FileEdits)
            model->setData(model->index(edit.first, 0), edit.second);
    }
    // The second message's audio is in its wave: the row's edit value, never the file's.
    const QByteArray audio = CorvaneTest::wavImage(QByteArray("\x01\x02", 2));
    model->messageWavs().at(1)->setRawData(audio);
    QCOMPARE(model->data(model->index(233, 0), Qt::EditRole).toByteArray(), audio);
    // The expected texts come from the model after the edits, not from the edit list, so a row
    // that changed along with an edited one is compared too. The loop stops before row 232; row
    // 233 holds audio bytes and is checked above.
    QStringList before;
    for (int row = 0; row < 232; ++row)
        before << model->data(model->index(row, 0), Qt::EditRole).toString();

    // One file name per version keeps the two data rows from reading each other's file.
    const QString saved = VCore::programPath(QStringLiteral("files/saved-v%1.cvn").arg(version));
    QVERIFY(model->writeFile(saved, false));
    // QSettings loads the file when it is constructed, so this has to follow writeFile.
    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VRX2-001"));
    ini.beginGroup(QStringLiteral("Data"));
    QCOMPARE(ini.allKeys().size(), 235);
    QVERIFY(ini.contains(paxKey));
    // 0 is the edit made to row 175, whose default is 1.
    QCOMPARE(ini.value(paxKey).toString(), QStringLiteral("0"));
    QCOMPARE(ini.value(QStringLiteral("MessageFile2")).toString(), QStringLiteral("chime.wav"));
    QVERIFY(!ini.value(QStringLiteral("MessageAudioData2")).toByteArray().contains("RIFF"));
    QCOMPARE(ini.value(QStringLiteral("USER2 NAV4 Label")).toString(), QStringLiteral("ADF1"));
    ini.endGroup();

    // A new model starts from its defaults, so the edited values can only come back through the
    // file.
    model = vrx2001NewModel(version);
    {
        // Every value saved is taken back without a word.
        CorvaneTest::ModalAnswerer refused(QMessageBox::Ok);
        QVERIFY(model->readFile(saved));
        QVERIFY2(!refused.answered(), qPrintable(refused.text()));
    }
    for (int row = 0; row < 232; ++row) {
        const QString text = model->data(model->index(row, 0), Qt::EditRole).toString();
        // The row number goes into both texts so that a failure names the row that differs.
        QCOMPARE(QStringLiteral("%1: %2").arg(row).arg(text), QStringLiteral("%1: %2").arg(row).arg(before.at(row)));
    }
    // Row 14 is not in the edit list, yet it holds the label entered in row 33.
    QCOMPARE(model->currentValue(14).toString(), QStringLiteral("ADF1"));
    QCOMPARE(model->currentValue(230).toString(), QStringLiteral("chime.wav"));
    QVERIFY(!model->isModified());

    // A file of the other version reads too: row 175 then keeps its default.
    auto other = vrx2001NewModel(3 - version);
    QVERIFY(other->readFile(saved));
    QCOMPARE(other->currentValue(3).toString(), QStringLiteral("HF1"));
    // 3 - version turns 1 into 2 and 2 into 1. The saved 0 stands under the other version's key
    // name, so this model finds no value for the row.
    QCOMPARE(other->currentValue(175).toInt(), 1);
}

void tst_Vrx2001ModelFile::pinValues_checked()
{
    // "No Value" is what a new file saves for the pins without a default; 2 is no pin level.
    const QString path = VCore::programPath(QStringLiteral("files/pins.cvn"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // QSettings writes a space in a key as %20, so the keys are spelt that way here.
    file.write("[Corvane]\nProduct=VRX2-001\nVersion=1.0.0\n\n[Data]\n"
               "COM7%20Artifical%20Sidetone%20Enabled=No Value\nCOM8%20Artifical%20Sidetone%20Enabled=2\n"
               "COM9%20Artifical%20Sidetone%20Enabled=1\n");
    // Closing flushes the buffered text; readFile opens the file by its path and could otherwise
    // find it incomplete.
    file.close();
    auto model = vrx2001NewModel(1);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // One bad value does not fail the whole read: the result is still true, and the message lists
    // what was not taken.
    QVERIFY(model->readFile(path));
    QVERIFY(answer.answered());
    // The closing list names COM8 alone, so both the "No Value" of COM7 and the 1 of COM9 were
    // accepted.
    QVERIFY(answer.text().endsWith(QStringLiteral("These keep the values they had: COM8 Artifical Sidetone Enabled.")));
    QCOMPARE(model->currentValue(169).toString(), QStringLiteral("No Value"));
    QCOMPARE(model->currentValue(171).toString(), QStringLiteral("1"));
}

void tst_Vrx2001ModelFile::otherProductFile_refused()
{
    const QString path = VCore::programPath(QStringLiteral("files/other.cvn"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Corvane]\nProduct=VRX-001\nVersion=1.0.0\n\n[Data]\nComments=other\n");
    file.close();
    auto model = vrx2001NewModel(1);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!model->readFile(path));
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a VRX-001."));
    // The refusal must leave the model as it was: the comment in the file's Data group may not
    // reach row 0.
    QVERIFY(model->currentValue(0).toString() != QLatin1String("other"));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output is included here, after the
// definition.
CORVANE_TEST_MAIN(tst_Vrx2001ModelFile)
#include "tst_vrx2001modelfile.moc"
