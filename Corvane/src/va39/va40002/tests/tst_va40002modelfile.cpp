// VA40-002 configuration files: the keys of the emergency selection, no key for the third alert,
// and the pilot's choice checked when a file is read.
#ifndef Q_MOC_RUN
#include "va40002model.h"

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

// Each test function starts from an emptied files folder and a fresh model holding a new file, so
// neither saved files nor row values carry over. One test writes the model to an INI file, looks
// at the raw keys through QSettings and reads the file into a second model. The other passes
// hand-written file text through open() and checks the resulting choice and whether a message box
// came up.
class tst_Va40002ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTrip_emergencyKeysNoThirdAlert();
    void pilotChoice_checkedOnRead_data();
    void pilotChoice_checkedOnRead();

private:
    bool open(const QByteArray &contents);
    std::unique_ptr<Va40002Model> m_model;
};

void tst_Va40002ModelFile::initTestCase()
{
    // A failed QVERIFY here makes Qt Test skip all the test functions, so none of them runs
    // without its tables.
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va40002/va40002.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va40002ModelFile::init()
{
    // A folder that does not exist counts as removed, so the first run needs no special case;
    // mkpath then puts back an empty one.
    QDir(VCore::programPath(QStringLiteral("files"))).removeRecursively();
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    m_model = std::make_unique<Va40002Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va40002ModelFile::cleanup()
{
    m_model.reset();
}

// False when the file cannot be opened or is written short; otherwise the answer is readFile()'s
// own.
bool tst_Va40002ModelFile::open(const QByteArray &contents)
{
    const QString path = VCore::programPath(QStringLiteral("files/file.cvn"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return false;
    // Closing flushes the buffer, so that readFile() finds the whole text on disk.
    file.close();
    return m_model->readFile(path);
}

void tst_Va40002ModelFile::roundTrip_emergencyKeysNoThirdAlert()
{
    m_model->setData(m_model->index(Va40002Model::PilotEmergSelectionRow, 0), 1);
    m_model->setData(m_model->index(41, 0), QStringLiteral("0.25"));
    m_model->setData(m_model->index(0, 0), QStringLiteral("second pair"));
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));

    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA40-002"));
    ini.beginGroup(QStringLiteral("Data"));
    const QStringList keys = ini.childKeys();
    for (int row = 0; row <= 105; ++row)
        QVERIFY2(keys.contains(m_model->headerData(row, Qt::Vertical).toString()),
                 qPrintable(QString::number(row)));
    for (const char *key :
         {"PilotEmergSelection", "Com1Nav1EmergSelect", "Com2Nav2EmergSelect", "Com1EmergSelect",
          "Com2EmergSelect", "J1Pin20", "AlertAudioData_0", "AlertAudioData_1"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    QVERIFY(!keys.contains(QStringLiteral("AlertAudioData_2 (Not Used)")));
    QVERIFY(!keys.contains(QStringLiteral("AlertAudioData_2")));
    // The total catches keys that the checks above do not name: rows 0 to 105 with a key each make
    // 106, which leaves room for two more.
    QCOMPARE(keys.size(), 108);
    QCOMPARE(ini.value(QStringLiteral("PilotEmergSelection")).toString(), QStringLiteral("1"));
    ini.endGroup();

    // Read back without a complaint: the pins' stored texts are not checked, row 101 decides them.
    auto reread = std::make_unique<Va40002Model>();
    reread->afterCreated();
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(reread->readFile(saved));
    QVERIFY2(!none.answered(), qPrintable(none.text()));
    for (int row = 0; row <= 105; ++row)
        QVERIFY2(CvnModel::sameValue(m_model->data(m_model->index(row, 0), Qt::EditRole),
                                     reread->data(reread->index(row, 0), Qt::EditRole)),
                 qPrintable(QString::number(row)));
    QCOMPARE(reread->data(reread->index(Va40002Model::PilotEmergSelectionRow, 0), Qt::DisplayRole)
                 .toString(),
             QStringLiteral("COM2 &&& NAV2"));
    QCOMPARE(reread->data(reread->index(41, 0), Qt::EditRole).toString(), QStringLiteral("0.25"));
    QVERIFY(!reread->isModified());
}

void tst_Va40002ModelFile::pilotChoice_checkedOnRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << "0" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("text") << "COM2" << false;
}

void tst_Va40002ModelFile::pilotChoice_checkedOnRead()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // The preset tells a refused value from an accepted one: "2" and "COM2" must leave the 1
    // standing, while "0" must replace it. For the row "1" only the missing message box proves
    // anything.
    m_model->setCurrentValue(Va40002Model::PilotEmergSelectionRow, 1);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The pin texts are nonsense on purpose. With the choices 0 and 1 no box may appear, so a
    // check on the pins' texts would fail those rows.
    const QByteArray contents =
        "[Corvane]\nProduct=VA40-002\nVersion=1.0.0\n\n[Data]\nPilotEmergSelection=" +
        text.toLatin1() +
        "\nCom1Nav1EmergSelect=No Value\nCom2Nav2EmergSelect=7\nCom1EmergSelect=x\n";
    // A refused choice is reported in a box but does not make the read fail.
    QVERIFY(open(contents));
    QCOMPARE(answer.answered(), !accepted);
    if (!accepted)
        QVERIFY2(answer.text().contains(QStringLiteral("PilotEmergSelection")),
                 qPrintable(answer.text()));
    QCOMPARE(m_model->currentValue(Va40002Model::PilotEmergSelectionRow).toString(),
             accepted ? text : QStringLiteral("1"));
}

CORVANE_TEST_MAIN(tst_Va40002ModelFile)
#include "tst_va40002modelfile.moc"
