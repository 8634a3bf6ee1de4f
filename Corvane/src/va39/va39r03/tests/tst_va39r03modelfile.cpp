/*
 * Checks how a Va39R03Model takes edits, writes its rows to an INI file and reads them back.
 * initTestCase() installs the data files once, and init() then gives each test a new model over an
 * emptied files directory. Tests that need a file get it from savedFile(), which has the model
 * write itself and then overwrites chosen keys through QSettings, so the reader can meet values
 * that were never set through the model. Rows are addressed by number in column 0, and their
 * vertical headers are the keys in the file.
 */
#ifndef Q_MOC_RUN
#include "va39r03model.h"

#include "cvnwav.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "wavimage.h"

#include <QDir>
#include <QSettings>

#include <memory>
#endif

// Qt Test runs init() and cleanup() around each data row too, not just around each function, so an
// edit made for one row cannot reach the next.
class tst_Va39R03ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void edit_marksModified_data();
    void edit_marksModified();
    void roundTrip_rowsAndOneAlert();
    void fileRead_keepsStoredModes();
    void choiceOutOfRange_refused_data();
    void choiceOutOfRange_refused();

private:
    void setRow(int row, const QVariant &value);
    // Takes the model as an argument so that the round trip can read the same row from m_model and
    // from the reread model.
    QVariant edited(const Va39R03Model &model, int row) const;
    // The model's data written to files/<name>, then the given keys of group "Data" changed.
    QString savedFile(const QString &name, const QMap<QString, QString> &changes = {});

    std::unique_ptr<Va39R03Model> m_model;
};

void tst_Va39R03ModelFile::initTestCase()
{
    // The tables and the product file have to be in place before RtsFile opens its files.
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39r03/va39r03.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va39R03ModelFile::init()
{
    // Clears what an earlier test saved. Only files is made again here, as savedFile() writes into
    // it.
    QDir(VCore::programPath(QStringLiteral("files"))).removeRecursively();
    QDir(VCore::programPath(QStringLiteral("alerts"))).removeRecursively();
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    m_model = std::make_unique<Va39R03Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va39R03ModelFile::cleanup()
{
    m_model.reset();
}

void tst_Va39R03ModelFile::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

QVariant tst_Va39R03ModelFile::edited(const Va39R03Model &model, int row) const
{
    return model.data(model.index(row, 0), Qt::EditRole);
}

QString tst_Va39R03ModelFile::savedFile(const QString &name, const QMap<QString, QString> &changes)
{
    const QString path = VCore::programPath(QStringLiteral("files/") + name);
    // An empty string stands for failure, here and at the end; callers check it before reading.
    if (!m_model->writeFile(path, false))
        return QString();
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Data"));
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        ini.setValue(it.key(), it.value());
    ini.endGroup();
    // Forces the changes to disk now, so that status() covers the write and the model then reads
    // the finished file.
    ini.sync();
    return ini.status() == QSettings::NoError ? path : QString();
}

void tst_Va39R03ModelFile::edit_marksModified_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("mode of operation") << 98 << QVariant(1);
    QTest::newRow("tie line mode") << 99 << QVariant(2);
    QTest::newRow("ICS out to MIC") << 100 << QVariant("0.500");
    QTest::newRow("J2 pin 29 label") << 115 << QVariant(1);
}

// Each of these edits reaches the product or the file: losing it unnoticed loses the setting.
void tst_Va39R03ModelFile::edit_marksModified()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    // A new file has to start unmodified, or the last check would pass for an edit that marks
    // nothing.
    QVERIFY(!m_model->isModified());
    QVERIFY(m_model->setData(m_model->index(row, 0), value, Qt::EditRole));
    QVERIFY(m_model->isModified());
}

void tst_Va39R03ModelFile::roundTrip_rowsAndOneAlert()
{
    const QByteArray audio = CorvaneTest::wavImage(QByteArray(4, '\x5A'));
    setRow(0, QStringLiteral("remote unit"));
    setRow(98, 1);
    setRow(100, QStringLiteral("0.750"));
    setRow(83, 0);
    setRow(84, 1);
    setRow(85, QStringLiteral("C:/sounds/tie.wav"));
    // The alert gets its bytes directly; the test creates no file at the path given for row 85.
    m_model->alertAudio().at(0)->setRawData(audio);
    const QString saved = savedFile(QStringLiteral("saved.cvn"));
    QVERIFY(!saved.isEmpty());

    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA39-R03"));
    ini.beginGroup(QStringLiteral("Data"));
    // Both lists are sorted because childKeys() need not follow row order. The comparison then
    // fails on a missing key as well as on an extra one.
    QStringList keys = ini.childKeys();
    QStringList wanted;
    for (int row = 0; row <= 116; ++row)
        wanted.append(m_model->headerData(row, Qt::Vertical).toString());
    keys.sort();
    wanted.sort();
    QCOMPARE(keys, wanted);
    QVERIFY(!keys.contains(QStringLiteral("AlertAudioData_1 (Not Used)")));
    QVERIFY(!keys.contains(QStringLiteral("AlertAudioData_2 (Not Used)")));
    QCOMPARE(ini.value(QStringLiteral("Mode Of Operation")).toString(), QStringLiteral("1"));
    // No setRow() above names this label, so the 1 comes from the model itself.
    QCOMPARE(ini.value(QStringLiteral("J2 Pin11 Label")).toString(), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("ICS Out To MIC")).toString(), QStringLiteral("0.750"));
    QCOMPARE(ini.value(QStringLiteral("AlertAudioData_0")).toByteArray(), audio.toBase64());
    ini.endGroup();

    auto reread = std::make_unique<Va39R03Model>();
    reread->afterCreated();
    // Must exist before readFile(), so that a message box raised by the read is caught and its
    // text reported.
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(reread->readFile(saved));
    QVERIFY2(!none.answered(), qPrintable(none.text()));
    for (int row = 0; row <= 115; ++row) {
        // The path does not come back as it was set: C:/sounds/tie.wav is read as alerts/tie.wav
        // under the program path. Row 116, the audio, is compared as bytes below.
        if (row == 85)
            continue;
        QVERIFY2(CvnModel::sameValue(edited(*m_model, row), edited(*reread, row)), qPrintable(QString::number(row)));
    }
    QCOMPARE(reread->currentValue(85).toString(), VCore::programPath(QStringLiteral("alerts/tie.wav")));
    QCOMPARE(edited(*reread, 116).toByteArray(), audio);
    // Filling the rows from a file must not count as an edit.
    QVERIFY(!reread->isModified());
}

void tst_Va39R03ModelFile::fileRead_keepsStoredModes()
{
    // Headset expansion with the GMA tie mode cannot be edited in, but a file may hold it.
    const QString saved = savedFile(QStringLiteral("modes.cvn"), {{QStringLiteral("Mode Of Operation"), "1"},
                                                                  {QStringLiteral("ICS Tie Line Mode"), "2"},
                                                                  {QStringLiteral("J2 Pin9 Label"), "1"}});
    QVERIFY(!saved.isEmpty());
    // m_model itself was never edited, so the 1, 2 and 1 expected below can only come from the
    // changed file.
    QVERIFY(m_model->readFile(saved));
    QCOMPARE(edited(*m_model, 98).toInt(), 1);
    QCOMPARE(edited(*m_model, 99).toInt(), 2);
    QCOMPARE(edited(*m_model, 107).toInt(), 1);
    QCOMPARE(edited(*m_model, 108).toInt(), 0);
    // The mode row is locked for this combination, yet the value read into it stays.
    QVERIFY(!m_model->flags(m_model->index(98, 0)).testFlag(Qt::ItemIsEnabled));
    QVERIFY(!m_model->isModified());
}

void tst_Va39R03ModelFile::choiceOutOfRange_refused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("tie mode 2") << "ICS Tie Line Mode" << "2" << true;
    // A byte past the choices is what a read of the unit shows, and a file saved after it holds.
    QTest::newRow("tie mode 3, as a read shows") << "ICS Tie Line Mode" << "3" << true;
    // The limit is the byte, not the list of choices: 256 is refused, while 255 is still taken for
    // the pin label below.
    QTest::newRow("tie mode past a byte") << "ICS Tie Line Mode" << "256" << false;
    QTest::newRow("mode 1") << "Mode Of Operation" << "1" << true;
    QTest::newRow("mode 2, as a read shows") << "Mode Of Operation" << "2" << true;
    QTest::newRow("mode past a byte") << "Mode Of Operation" << "256" << false;
    QTest::newRow("pin label as a read shows") << "J1 Pin2 Label" << "255" << true;
    // Choices are stored as numbers, so the text of a choice is refused.
    QTest::newRow("mode text") << "Mode Of Operation" << "HEADSET EXPANSION" << false;
    QTest::newRow("pin label -1") << "J1 Pin2 Label" << "-1" << false;
    QTest::newRow("level off the table") << "ICS Out To MIC" << "7.5" << false;
}

void tst_Va39R03ModelFile::choiceOutOfRange_refused()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    const QString saved = savedFile(QStringLiteral("choice.cvn"), {{key, text}});
    QVERIFY(!saved.isEmpty());
    QStringList refused;
    QCOMPARE(m_model->readWholeFile(saved, &refused), accepted);
    // Only one key was changed, so a refusal must name exactly that key: "256" for the mode gives
    // false and a list holding just "Mode Of Operation". An accepted value leaves the list empty.
    QCOMPARE(refused, accepted ? QStringList() : QStringList{key});
}

CORVANE_TEST_MAIN(tst_Va39R03ModelFile)
#include "tst_va39r03modelfile.moc"
