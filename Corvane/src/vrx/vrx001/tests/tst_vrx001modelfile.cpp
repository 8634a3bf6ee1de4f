/*
 * Checks how the first-version VRX-001 model goes to disk and back, and how it warns about a
 * legend used twice. Each test starts from an emptied files folder and a new model, edits rows
 * through setRow and saves with writeFile. The saved file is then read twice over, once with plain
 * Qt classes to pin down the format and once by a second model to compare the rows. Message boxes
 * are caught by a ModalAnswerer, which has to exist before the call that may open one.
 */
#ifndef Q_MOC_RUN
#include "vrx001model.h"

#include "cvnwav.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "wavimage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <memory>
#endif

class tst_Vrx001ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_rowsAndAlerts();
    void json_emptyObject();
    void duplicateLegend_oneWarning_valueStored();

private:
    void setRow(int row, const QVariant &value);
    QVariant edited(const Vrx001Model &model, int row) const;

    std::unique_ptr<Vrx001Model> m_model;
};

void tst_Vrx001ModelFile::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    // The first version's own legend lists.
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx001/vrx001.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Vrx001ModelFile::init()
{
    // Leftovers of an earlier test could satisfy the path and audio checks, so both folders go.
    // The files folder is made again because the tests write straight into it.
    QDir(VCore::programPath(QStringLiteral("files"))).removeRecursively();
    QDir(VCore::programPath(QStringLiteral("alerts"))).removeRecursively();
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    m_model = std::make_unique<Vrx001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Vrx001ModelFile::cleanup()
{
    m_model.reset();
}

void tst_Vrx001ModelFile::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Takes the model as an argument because the round trip reads the same row from the saved and the
// reread model.
QVariant tst_Vrx001ModelFile::edited(const Vrx001Model &model, int row) const
{
    return model.data(model.index(row, 0), Qt::EditRole);
}

void tst_Vrx001ModelFile::roundTrip_rowsAndAlerts()
{
    const QByteArray audio = CorvaneTest::wavImage(QByteArray(4, '\x33'));
    setRow(0, QStringLiteral("remote unit"));
    setRow(9, QStringLiteral("ADF1"));
    setRow(56, QStringLiteral("-21"));
    setRow(105, 1);
    setRow(106, 1);
    setRow(107, 200);
    setRow(110, 3);
    setRow(122, 0);
    setRow(123, 1);
    setRow(134, 42);
    setRow(84, 1);
    setRow(85, QStringLiteral("C:/sounds/alert1.wav"));
    // The audio goes in through the alert object, not through a row; row 135 of the reread model
    // later has to show the same bytes.
    m_model->alertAudio().at(0)->setRawData(audio);
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));

    // Reading the file with QSettings checks its format independently of readFile, which could
    // otherwise hide an error made the same way on both sides.
    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VRX-001"));
    ini.beginGroup(QStringLiteral("Data"));
    QStringList keys = ini.childKeys();
    QStringList wanted;
    // Keys are the vertical header texts of rows 0 to 136. Row 137, which has no alert behind it,
    // must not be written. Both lists are sorted because the order of the keys in the file is not
    // the order of the rows.
    for (int row = 0; row <= 136; ++row)
        wanted.append(m_model->headerData(row, Qt::Vertical).toString());
    keys.sort();
    wanted.sort();
    QCOMPARE(keys, wanted);
    QCOMPARE(ini.value(QStringLiteral("TxRotaryKnob")).toString(), QStringLiteral("3"));
    // The numbers in the keys count from 0, so the legend of row 9 is stored under Button_8.
    QCOMPARE(ini.value(QStringLiteral("Button_8")).toString(), QStringLiteral("ADF1"));
    // Audio is binary, so it is stored as Base64 text. The second alert was given none and has to
    // leave an empty value.
    QCOMPARE(ini.value(QStringLiteral("AlertAudioData_0")).toByteArray(), audio.toBase64());
    QVERIFY(ini.value(QStringLiteral("AlertAudioData_1")).toByteArray().isEmpty());
    ini.endGroup();

    auto reread = std::make_unique<Vrx001Model>();
    reread->afterCreated();
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(reread->readFile(saved));
    QVERIFY2(!none.answered(), qPrintable(none.text()));
    // Row 85 is skipped because its path changes on reading, as checked below. The audio rows from
    // 135 on are left out of the loop and compared as bytes.
    for (int row = 0; row <= 134; ++row) {
        if (row == 85)
            continue;
        QVERIFY2(CvnModel::sameValue(edited(*m_model, row), edited(*reread, row)), qPrintable(QString::number(row)));
    }
    // The alert comes back into the program's alerts folder with its audio.
    QCOMPARE(reread->currentValue(85).toString(), VCore::programPath(QStringLiteral("alerts/alert1.wav")));
    QCOMPARE(reread->alertAudio().at(0)->rawData(), audio);
    QCOMPARE(edited(*reread, 135).toByteArray(), audio);
    QCOMPARE(reread->data(reread->index(123, 0), Qt::DisplayRole).toString(), QStringLiteral("ICS"));
    QVERIFY(!reread->isModified());
}

void tst_Vrx001ModelFile::json_emptyObject()
{
    QVERIFY(m_model->toJsonObject().isEmpty());
    const QString saved = VCore::programPath(QStringLiteral("files/saved.json"));
    QVERIFY(m_model->writeFile(saved, true));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    // The product and the program version only: the model adds nothing.
    QCOMPARE(written.size(), 2);
    QCOMPARE(written.value(QStringLiteral("Product")).toString(), QStringLiteral("VRX-001"));

    // Rows in a JSON file are not taken.
    setRow(107, 5);
    QFile other(VCore::programPath(QStringLiteral("files/rows.json")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write(R"({"Product": "VRX-001", "Corvane Version": "1.0.0", "RxVolumeKnob": 9, "Comments": "json"})");
    other.close();
    m_model->readFile(other.fileName());
    // Tests that the file's 9 was not taken, not that the earlier 5 is still there, so a read that
    // resets the rows would pass as well.
    QVERIFY(edited(*m_model, 107).toInt() != 9);
    QVERIFY(m_model->currentValue(0).toString() != QLatin1String("json"));
}

void tst_Vrx001ModelFile::duplicateLegend_oneWarning_valueStored()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 3);
    // Button 1 holds COM1 by default, so this makes a duplicate. The box is a note and no refusal:
    // the value is stored all the same.
    setRow(10, QStringLiteral("COM1"));
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.text(), QStringLiteral("Note: The label COM1 has already been assigned."));
    QCOMPARE(edited(*m_model, 10).toString(), QStringLiteral("COM1"));
    // Rows 1 and 10 both hold COM1 now: one box all the same.
    setRow(9, QStringLiteral("COM1"));
    QCOMPARE(answer.answeredCount(), 2);
    QCOMPARE(edited(*m_model, 9).toString(), QStringLiteral("COM1"));
    QCOMPARE(m_model->toEmbedded(9), QByteArray("COM1"));
    // A legend no other button holds must not open a box, so the count stays at 2.
    setRow(11, QStringLiteral("ADF2"));
    QCOMPARE(answer.answeredCount(), 2);
}

CORVANE_TEST_MAIN(tst_Vrx001ModelFile)
#include "tst_vrx001modelfile.moc"
