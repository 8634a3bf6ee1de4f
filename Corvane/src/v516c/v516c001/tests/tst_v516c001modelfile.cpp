/*
 * Checks that V516C001Model saves its values to an INI file and reads them back, and that it
 * refuses a file of another product or values that do not fit. The data files are installed and
 * opened once; after that every test function and data row starts with an emptied folder and a new
 * model. The round trip runs from one model through the file into a second one, while the
 * malformed cases are table rows handed to a shared checker.
 */
#ifndef Q_MOC_RUN
#include "v516c001model.h"

#include "malformedfile.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <memory>
#endif

namespace {

// QFile::copy neither overwrites a file nor creates folders, so the folder is made and an old copy
// removed first. The results of those two steps are ignored: remove() also returns false when
// there was no old copy, and a real failure shows up as a failed copy.
bool v516FileInstall(const QString &relative)
{
    const QString target = VCore::programPath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::copy(QStringLiteral(V516C001_DATA_DIR "/") + relative, target);
}

} // namespace

class tst_V516C001ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_allKeys();
    void otherProductFile_refused();
    void malformedFile_refusedValuesKept_data();
    void malformedFile_refusedValuesKept();

private:
    std::unique_ptr<V516C001Model> m_model;
};

void tst_V516C001ModelFile::initTestCase()
{
    QVERIFY(v516FileInstall(QStringLiteral("products/v516c001/v516c001.dat")));
    QVERIFY(v516FileInstall(QStringLiteral("corvanedat/legendsconvert.dat")));
    // Comes last because both files have to be in place before the shared instance opens them.
    RtsFile::instance()->openFiles();
}

void tst_V516C001ModelFile::init()
{
    // Qt Test runs this before each test function and each data row, so a file saved by one is
    // gone for the next. The folder itself is removed too and has to be made again.
    QDir(VCore::programPath(QStringLiteral("files"))).removeRecursively();
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    m_model = std::make_unique<V516C001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_V516C001ModelFile::cleanup()
{
    m_model.reset();
}

void tst_V516C001ModelFile::roundTrip_allKeys()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 4);
    const QString notes = QString::fromUtf8("\u266B/io");
    // Semicolon, quotes and equals sign have a meaning of their own in INI files, so this text
    // fails the comparison below if escaping goes wrong in either direction.
    m_model->setData(m_model->index(0, 0), QStringLiteral("hangar 3; \"quoted\" = text"));
    m_model->setData(m_model->index(7, 0), QStringLiteral("HF1"));
    m_model->setData(m_model->index(20, 0), QStringLiteral("MUSC"));
    m_model->setData(m_model->index(19, 0), QStringLiteral("----"));
    m_model->setData(m_model->index(23, 0), 10);
    m_model->setData(m_model->index(84, 0), 2);
    m_model->setData(m_model->index(88, 0), 1);
    m_model->setData(m_model->index(77, 0), m_model->lookupTable(77)->displayValues().at(2));
    m_model->setData(m_model->index(80, 0), QStringLiteral("-3"));
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));

    // The file is opened with QSettings instead of the model, so that an error made alike in
    // writing and reading cannot cancel itself out.
    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("V516C-001"));
    ini.beginGroup(QStringLiteral("Data"));
    // Keys with a slash sit in sub-groups of the settings: count them all.
    QCOMPARE(ini.allKeys().size(), 92);
    for (int row = 0; row < 92; ++row)
        QVERIFY2(ini.contains(m_model->headerData(row, Qt::Vertical).toString()), QByteArray::number(row).constData());
    QCOMPARE(ini.value(QStringLiteral("MUSIC Label")).toString(), QStringLiteral("MUSC"));
    ini.endGroup();

    V516C001Model other;
    other.afterCreated();
    other.newFile();
    // The second model still holds its default legend here, not the MUSC set above, so the match
    // at row 20 further down has to come from the file.
    QCOMPARE(other.currentValue(20).toString(), notes);
    QVERIFY(other.readFile(saved));
    // Gives queued events a chance to run, so that a late dialog or change would be caught by the
    // two checks that follow.
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
    QVERIFY(!other.isModified());
    for (int row = 0; row < 92; ++row)
        QVERIFY2(other.currentValue(row).toString() == m_model->currentValue(row).toString(),
                 QByteArray::number(row).constData());
    // Rows 42, 85 and 89 are not set by this test. Fixed values are compared here because two
    // models with the same wrong value would pass the loop above.
    QCOMPARE(other.currentValue(42).toString(), QStringLiteral("4.50"));
    QCOMPARE(other.currentValue(85).toString(), QStringLiteral("0"));
    QCOMPARE(other.currentValue(89).toInt(), 1);
}

void tst_V516C001ModelFile::otherProductFile_refused()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    const QString path = VCore::programPath(QStringLiteral("files/other.cvn"));
    {
        // The inner block closes the file, and so flushes it, before the model reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Corvane]\nProduct=VA39-001\nVersion=1.0.0\n\n[Data]\nComments=other\nCOM1 Label=HF2\n");
    }
    QVERIFY(!m_model->readFile(path));
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a VA39-001."));
    // The refusal must come before any value is applied: the comment and the first legend of the
    // file, both readable in form, must not reach the model.
    QVERIFY(m_model->currentValue(0).toString() != QLatin1String("other"));
    QCOMPARE(m_model->currentValue(1).toString(), QStringLiteral("COM1"));
}

void tst_V516C001ModelFile::malformedFile_refusedValuesKept_data()
{
    using CorvaneTest::DataFileValues;
    using CorvaneTest::refusedKeys;
    CorvaneTest::malformedFileColumns();
    const QString v516 = QStringLiteral("V516C-001");
    // The flag after the values tells whether the file as a whole is taken. It stays true when
    // single values are refused and is false for the two last rows, where there is no data group
    // or the product differs.
    QTest::newRow("legend") << v516 << DataFileValues{{"COM7 Label", "HF2"}} << true << "COM7 Label" << "HF2" << "";
    QTest::newRow("legend beyond Latin-1") << v516 << DataFileValues{{"MUSIC Label", "MUSC"}} << true << "MUSIC Label"
                                           << "MUSC" << "";
    // Cut to "ZZZZ" on its way to the product, were it taken.
    QTest::newRow("legend too long") << v516 << DataFileValues{{"COM1 Label", "ZZZZZZZZ"}} << true << "COM1 Label"
                                     << "" << refusedKeys("COM1 Label");
    // What "New..." makes on any button: four characters, or a blank legend as typed.
    QTest::newRow("legend of another button") << v516 << DataFileValues{{"ICS Label", "EMER"}} << true << "ICS Label"
                                              << "EMER" << "";
    QTest::newRow("blank legend") << v516 << DataFileValues{{"NAV1 Label", "  "}} << true << "NAV1 Label" << "  "
                                  << "";
    QTest::newRow("short legend, neither fitted nor trimmed") << v516 << DataFileValues{{"NAV1 Label", " AB"}} << true
                                                              << "NAV1 Label" << "" << refusedKeys("NAV1 Label");
    // 1000 does not fit into a byte, whose largest value is 255.
    QTest::newRow("radio past a byte") << v516 << DataFileValues{{"COM1", "1000"}} << true << "COM1" << ""
                                       << refusedKeys("COM1");
    // The refused keys are expected as EMER Label, then COM1, the reverse of the list given here.
    // That agrees with the model's row order, where legends stand before radios.
    QTest::newRow("two refused, one read")
        << v516 << DataFileValues{{"Comments", "bay 5"}, {"COM1", "x"}, {"EMER Label", "EMERGENCY"}} << true
        << "Comments" << "bay 5" << refusedKeys("EMER Label, COM1");
    QTest::newRow("no data group") << v516 << DataFileValues() << false << "Comments" << ""
                                   << "holds no configuration data.";
    QTest::newRow("other product") << QStringLiteral("VA14-001") << DataFileValues{{"COM1 Label", "HF1"}} << false
                                   << "COM1 Label" << "" << "The file was saved for a VA14-001.";
}

void tst_V516C001ModelFile::malformedFile_refusedValuesKept()
{
    CorvaneTest::checkMalformedFile(*m_model);
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it.
CORVANE_TEST_MAIN(tst_V516C001ModelFile)
#include "tst_v516c001modelfile.moc"
