/*
 * Checks how the VA39-092 model writes its values to a .cvn file and reads them back, also when a
 * file brings values that are overridden or refused. Such a file is INI text with a Corvane group
 * for product and version and a Data group for the rows. The tests start from va39090FileModel(),
 * which holds a new file, and the saved files go into the directory made by initTestCase().
 */
#ifndef Q_MOC_RUN
#include "va39092model.h"

#include "malformedfile.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QSettings>

#include <memory>
#endif

namespace {

std::unique_ptr<Va39092Model> va39090FileModel()
{
    auto model = std::make_unique<Va39092Model>();
    model->afterCreated();
    model->newFile();
    return model;
}

} // namespace

class tst_Va39090ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_keysAndValues();
    void rearMusicSelector_fixedWhateverTheFileBrings();
    void ownLegends_takenOthersRefused_data();
    void ownLegends_takenOthersRefused();
};

void tst_Va39090ModelFile::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39090/va39090.dat")));
    RtsFile::instance()->openFiles();
    QVERIFY(QDir().mkpath(VCore::programPath(QStringLiteral("files"))));
}

// Saves a model with edited and retired rows, looks at the file's keys through QSettings, then
// reads it into a second model and compares the two.
void tst_Va39090ModelFile::roundTrip_keysAndValues()
{
    const std::unique_ptr<Va39092Model> model = va39090FileModel();
    model->setData(model->index(99, 0), QStringLiteral("1.200"));
    model->setData(model->index(98, 0), QStringLiteral("0.300"));
    model->setData(model->index(0, 0), QStringLiteral("two ICS inputs"));
    // Values of retired rows travel with the file all the same.
    model->setCurrentValue(78, 0);
    model->setCurrentValue(59, 1);
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(model->writeFile(saved, false));

    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA39-092"));
    ini.beginGroup(QStringLiteral("Data"));
    const QStringList keys = ini.childKeys();
    // A retired row's key carries the " (Not Used)" of its header. The loop after this one makes
    // sure that the bare key is not written beside it.
    for (const char *key : {"Rt 7 (Not Used)", "Rt 10 (Not Used)", "RxInputLevel_7 (Not Used)",
                            "RxInputLevel_10 (Not Used)", "J1Pin15 (Not Used)", "IcsType (Not Used)",
                            "IcsType1Loads (Not Used)", "IcsType2Loads (Not Used)", "IcsOutPutLevel", "IcsInput1Level",
                            "IcsInput2Level", "IcsType1LoadsLevel", "AlertAudioData_0", "AlertAudioData_2"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    for (const char *key : {"Rt_7", "J1Pin15", "IcsType", "RxInputLevel_10"})
        QVERIFY2(!keys.contains(QLatin1String(key)), key);
    // One key for each of the model's 105 rows, the retired ones included.
    QCOMPARE(keys.size(), 105);
    QCOMPARE(ini.value(QStringLiteral("IcsInput1Level")).toString(), QStringLiteral("1.200"));
    QCOMPARE(ini.value(QStringLiteral("IcsType (Not Used)")).toString(), QStringLiteral("0"));
    ini.endGroup();

    const std::unique_ptr<Va39092Model> reread = va39090FileModel();
    // Has to exist before readFile(), since a message box would stop the test until it is
    // answered. If it has answered nothing, the file was read without a message.
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(reread->readFile(saved));
    QVERIFY2(!none.answered(), qPrintable(none.text()));
    // Rows 102 to 104 hold the alerts' audio data and stay out of this comparison.
    for (int row = 0; row <= 101; ++row)
        QVERIFY2(CvnModel::sameValue(model->currentValue(row), reread->currentValue(row)), qPrintable(QString::number(row)));
    QCOMPARE(reread->currentValue(99).toString(), QStringLiteral("1.200"));
    QCOMPARE(reread->currentValue(78).toInt(), 0);
    QCOMPARE(reread->currentValue(59).toInt(), 1);
    QVERIFY(!reread->isModified());
}

void tst_Va39090ModelFile::rearMusicSelector_fixedWhateverTheFileBrings()
{
    const QString path = VCore::programPath(QStringLiteral("files/selector.cvn"));
    {
        // The inner scope ends the QSettings object, whose destructor writes the file, before
        // readFile() opens it.
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Corvane/Product"), QStringLiteral("VA39-092"));
        ini.setValue(QStringLiteral("Corvane/Version"), QStringLiteral("1.0.0"));
        ini.setValue(QStringLiteral("Data/MusicDme1RearMusicSelector"), QStringLiteral("0"));
    }
    const std::unique_ptr<Va39092Model> model = va39090FileModel();
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(model->readFile(path));
    // The model keeps the file's 0; the fixed 1 appears in the edit role and in the byte for the
    // product.
    QCOMPARE(model->currentValue(75).toInt(), 0);
    QCOMPARE(model->data(model->index(75, 0), Qt::EditRole).toInt(), 1);
    QCOMPARE(model->toEmbedded(75), QByteArray(1, '\1'));
}

// The keys count from 0 and the legend rows from 1, so Button_7 is row 8, the "CALL" legend, and
// Button_10 is row 11, the blank one.
void tst_Va39090ModelFile::ownLegends_takenOthersRefused_data()
{
    using CorvaneTest::DataFileValues;
    using CorvaneTest::refusedKeys;
    CorvaneTest::malformedFileColumns();
    const QString va39092 = QStringLiteral("VA39-092");
    // Two buttons carry legends of this front panel's own, beside the legends of the lists.
    QTest::newRow("own legend") << va39092 << DataFileValues{{"Button_7", "CALL"}} << true << "Button_7" << "CALL" << "";
    QTest::newRow("own blank legend") << va39092 << DataFileValues{{"Button_10", "   "}} << true << "Button_10" << "   "
                                      << "";
    QTest::newRow("listed legend") << va39092 << DataFileValues{{"Button_7", "----"}} << true << "Button_7" << "----"
                                   << "";
    // The first four characters of "CALLING" would make the valid legend "CALL", yet the key is
    // expected among the refused ones.
    QTest::newRow("cut to four bytes") << va39092 << DataFileValues{{"Button_7", "CALLING"}} << true << "Button_7" << ""
                                       << refusedKeys("Button_7");
    // Four characters are a legend "New..." makes on any button.
    QTest::newRow("another button's own") << va39092 << DataFileValues{{"Button_10", "CALL"}} << true << "Button_10"
                                          << "CALL" << "";
}

// checkMalformedFile() takes the columns of the data row itself, so nothing is fetched here.
void tst_Va39090ModelFile::ownLegends_takenOthersRefused()
{
    const std::unique_ptr<Va39092Model> model = va39090FileModel();
    CorvaneTest::checkMalformedFile(*model);
}

CORVANE_TEST_MAIN(tst_Va39090ModelFile)
#include "tst_va39090modelfile.moc"
