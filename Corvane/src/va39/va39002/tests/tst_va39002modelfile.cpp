/*
 * Checks the data file of the model on its own, with no product or panel built. Every test starts
 * from an emptied files directory and a new model, which init() makes and cleanup() releases.
 * Contents come either from the model's own writeFile(), inspected as INI text and then read into
 * a second model, or from hand-written bytes passed through open(). A ModalAnswerer set up before
 * a read answers the message box the read may raise and records its text.
 */
#ifndef Q_MOC_RUN
#include "va39002model.h"

#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <memory>
#endif

class tst_Va39002ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTrip_keysAndValues();
    void va39001File_refused();
    void j1Pin20_checkedOnRead_data();
    void j1Pin20_checkedOnRead();

private:
    // Writes contents to files/file.cvn and returns the result of readFile(); false can also mean
    // that the file was not written in full.
    bool open(const QByteArray &contents);
    std::unique_ptr<Va39002Model> m_model;
};

void tst_Va39002ModelFile::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    RtsFile::instance()->openFiles();
}

void tst_Va39002ModelFile::init()
{
    QDir(VCore::programPath(QStringLiteral("files"))).removeRecursively();
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    m_model = std::make_unique<Va39002Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va39002ModelFile::cleanup()
{
    m_model.reset();
}

bool tst_Va39002ModelFile::open(const QByteArray &contents)
{
    const QString path = VCore::programPath(QStringLiteral("files/file.cvn"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return false;
    // QFile buffers its writes, so the file is closed before the model opens it by path.
    file.close();
    return m_model->readFile(path);
}

void tst_Va39002ModelFile::roundTrip_keysAndValues()
{
    m_model->setData(m_model->index(98, 0), 1);
    m_model->setData(m_model->index(6, 0), QStringLiteral("HF1"));
    m_model->setData(m_model->index(0, 0), QStringLiteral("two directs"));
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));

    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA39-002"));
    ini.beginGroup(QStringLiteral("Data"));
    const QStringList keys = ini.childKeys();
    for (int row = 0; row <= 100; ++row)
        QVERIFY2(keys.contains(m_model->headerData(row, Qt::Vertical).toString()), qPrintable(QString::number(row)));
    for (const char *key : {"Button_8 (Not Used)", "Button_18 (Not Used)", "SideTonePaLevel (Not Used)",
                            "AlertAudioFile_2 (Not Used)", "AlertLevel_2 (Not Used)", "J1Pin20", "CvrSelectSet",
                            "CvrSelectReset", "AlertAudioData_0", "AlertAudioData_1"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    for (const char *key : {"Button_8", "AlertAudioData_2", "SideTonePaLevel"})
        QVERIFY2(!keys.contains(QLatin1String(key)), key);
    // Rows 0 to 100 give 101 names if none repeats, which leaves two further keys; an unexpected
    // extra key fails here.
    QCOMPARE(keys.size(), 103);
    QCOMPARE(ini.value(QStringLiteral("J1Pin20")).toString(), QStringLiteral("1"));
    ini.endGroup();

    auto reread = std::make_unique<Va39002Model>();
    reread->afterCreated();
    // A message box here would be answered instead of blocking the run, and the check after the
    // read then fails.
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(reread->readFile(saved));
    QVERIFY(!none.answered());
    // Every row the file holds comes back as written.
    for (int row = 0; row <= 100; ++row)
        QVERIFY2(CvnModel::sameValue(m_model->data(m_model->index(row, 0), Qt::EditRole),
                                     reread->data(reread->index(row, 0), Qt::EditRole)),
                 qPrintable(QString::number(row)));
    // The loop compares two models and would also pass if setData() had been ignored in both, so
    // the written values are checked themselves.
    QCOMPARE(reread->data(reread->index(98, 0), Qt::EditRole).toInt(), 1);
    QCOMPARE(reread->data(reread->index(6, 0), Qt::EditRole).toString(), QStringLiteral("HF1"));
    QVERIFY(!reread->isModified());
}

void tst_Va39002ModelFile::va39001File_refused()
{
    // Must exist before the read, because the modal box opens inside readFile().
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!open("[Corvane]\nProduct=VA39-001\nVersion=1.0.0\n\n[Data]\nComments=other\n"));
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a VA39-001."));
    QVERIFY(m_model->currentValue(0).toString() != QLatin1String("other"));
}

void tst_Va39002ModelFile::j1Pin20_checkedOnRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << "0" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("text") << "DIRECT" << false;
}

void tst_Va39002ModelFile::j1Pin20_checkedOnRead()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // Starting from 1 shows that a refused text leaves the row alone: "2" raises the message and
    // the row stays 1, while "0" replaces it.
    m_model->setCurrentValue(98, 1);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const QByteArray contents = "[Corvane]\nProduct=VA39-002\nVersion=1.0.0\n\n[Data]\nJ1Pin20=" + text.toLatin1()
                                + "\nCvrSelectSet=No Value\nCvrSelectReset=No Value\n";
    // A bad pin value does not fail the whole read, unlike a wrong product.
    QVERIFY(open(contents));
    QCOMPARE(answer.answered(), !accepted);
    QCOMPARE(m_model->currentValue(98).toString(), accepted ? text : QStringLiteral("1"));
}

CORVANE_TEST_MAIN(tst_Va39002ModelFile)
#include "tst_va39002modelfile.moc"
