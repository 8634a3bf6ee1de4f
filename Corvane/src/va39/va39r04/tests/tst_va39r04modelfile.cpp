/*
 * Tests how the VA39-R04 model takes edits and how its values travel through a .cvn file. Before
 * each test function, init() clears the files and alerts folders and builds a fresh model in
 * m_model, so saved files and edits do not leak into the next test. Edits go in through setData().
 * The file tests either save the model and read it into a second one, or hand a few lines of INI
 * text to open(). Rows are addressed by plain number, so a change in the model's row order has to
 * be followed here.
 */
#ifndef Q_MOC_RUN
#include "va39r04model.h"

#include "cvnwav.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "wavimage.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#endif

class tst_Va39R04ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void edit_marksModified_data();
    void edit_marksModified();
    void roundTrip_rowsAndOneAlert();
    void ownRows_valuesChecked_data();
    void ownRows_valuesChecked();
    void unusedAlertRows_notReadFromFile();

private:
    void setRow(int row, const QVariant &value);
    bool open(const QByteArray &contents);

    std::unique_ptr<Va39R04Model> m_model;
};

// The data files must be in place before openFiles(). If an install fails, Qt Test skips the test
// functions, so none runs against missing tables.
void tst_Va39R04ModelFile::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39r04/va39r04.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va39R04ModelFile::init()
{
    // The alerts folder is cleared as well because reading a file with alert audio points row 85
    // into it.
    QDir(VCore::programPath(QStringLiteral("files"))).removeRecursively();
    QDir(VCore::programPath(QStringLiteral("alerts"))).removeRecursively();
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    m_model = std::make_unique<Va39R04Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va39R04ModelFile::cleanup()
{
    m_model.reset();
}

// Drops the result of setData(), so a refused edit shows only later, when the saved or reread
// values are compared.
void tst_Va39R04ModelFile::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Goes through a real file because readFile() takes a path. A short write returns false before the
// model is touched, and the file is closed first so that buffered bytes are on disk when it is
// read.
bool tst_Va39R04ModelFile::open(const QByteArray &contents)
{
    const QString path = VCore::programPath(QStringLiteral("files/file.cvn"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return false;
    file.close();
    return m_model->readFile(path);
}

void tst_Va39R04ModelFile::edit_marksModified_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("modified");
    QTest::newRow("mode of operation") << 98 << QVariant(1) << true;
    QTest::newRow("ICS mode") << 99 << QVariant(2) << true;
    QTest::newRow("Andrea output level") << 100 << QVariant("2.000") << true;
    QTest::newRow("Andrea input level") << 101 << QVariant("2.000") << true;
    QTest::newRow("VOX control") << 106 << QVariant(1) << true;
    QTest::newRow("pin label") << 123 << QVariant(2) << true;
    QTest::newRow("COM1 receive level") << 33 << QVariant("2.50") << true;
    // Its edit value is 1, derived from J2 pin 6.
    QTest::newRow("option pin") << 91 << QVariant(0) << false;
}

// Every edit must be accepted by setData(), even the option pin's 0 against its derived 1. That
// one returns true yet leaves the model unmodified and sends no statusChanged.
void tst_Va39R04ModelFile::edit_marksModified()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(bool, modified);
    QVERIFY(!m_model->isModified());
    QSignalSpy status(m_model.get(), &CvnModel::statusChanged);
    QVERIFY(m_model->setData(m_model->index(row, 0), value, Qt::EditRole));
    QCOMPARE(m_model->isModified(), modified);
    QCOMPARE(!status.isEmpty(), modified);
}

// Checks the text of the saved file before rereading it, because a mistake shared by writing and
// reading would cancel out in the row comparison.
void tst_Va39R04ModelFile::roundTrip_rowsAndOneAlert()
{
    const QByteArray audio = CorvaneTest::wavImage(QByteArray(4, '\x44'));
    setRow(0, QStringLiteral("remote unit"));
    setRow(98, 2);
    setRow(99, 2);
    setRow(100, QStringLiteral("2.250"));
    setRow(101, QStringLiteral("1.500"));
    setRow(106, 1);
    setRow(47, QStringLiteral("0.500"));
    setRow(84, 1);
    setRow(85, QStringLiteral("C:/sounds/alert1.wav"));
    m_model->alertAudio().at(0)->setRawData(audio);
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));

    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA39-R04"));
    ini.beginGroup(QStringLiteral("Data"));
    QStringList keys = ini.childKeys();
    QStringList wanted;
    // Rows 0 to 124 give 125 expected keys, named by their vertical headers. Both lists are sorted
    // because only the set of keys matters, not its order.
    for (int row = 0; row <= 124; ++row)
        wanted.append(m_model->headerData(row, Qt::Vertical).toString());
    keys.sort();
    wanted.sort();
    QCOMPARE(keys, wanted);
    QVERIFY(!ini.contains(QStringLiteral("AlertAudioData_1 (Not Used)")));
    QVERIFY(!ini.contains(QStringLiteral("AlertAudioData_2 (Not Used)")));
    QCOMPARE(ini.value(QStringLiteral("Mode Of Operation")).toString(), QStringLiteral("2"));
    // No label was set above: this 2 follows from the mode written to row 98.
    QCOMPARE(ini.value(QStringLiteral("J2 Pin11 Label")).toString(), QStringLiteral("2"));
    // The 2.250 was entered in row 100, whose own key is the Andreas Mode one, so the type B level
    // has to carry the same value.
    QCOMPARE(ini.value(QStringLiteral("ICS Output Level (Headset Expansion Type B)")).toString(), QStringLiteral("2.250"));
    QCOMPARE(ini.value(QStringLiteral("AlertAudioData_0")).toByteArray(), audio.toBase64());
    ini.endGroup();

    auto reread = std::make_unique<Va39R04Model>();
    reread->afterCreated();
    // Must exist before the read, so that an unexpected message box is answered and reported by
    // its text.
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(reread->readFile(saved));
    QVERIFY2(!none.answered(), qPrintable(none.text()));
    for (int row = 0; row <= 123; ++row) {
        // Row 85 changes by design: the saved path is C:/sounds/alert1.wav, while the reread model
        // points to alert1.wav in the program's alerts folder. It is compared separately below.
        if (row == 85)
            continue;
        const QVariant before = m_model->data(m_model->index(row, 0), Qt::EditRole);
        const QVariant after = reread->data(reread->index(row, 0), Qt::EditRole);
        QVERIFY2(CvnModel::sameValue(before, after), qPrintable(QString::number(row)));
    }
    QCOMPARE(reread->currentValue(85).toString(), VCore::programPath(QStringLiteral("alerts/alert1.wav")));
    QCOMPARE(reread->alertAudio().at(0)->rawData(), audio);
    // Row 103 was never set here; it shows the 0.500 entered in row 47.
    QCOMPARE(reread->data(reread->index(103, 0), Qt::DisplayRole).toString(), QStringLiteral("0.500 Vrms"));
    QVERIFY(!reread->isModified());
}

void tst_Va39R04ModelFile::ownRows_valuesChecked_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("mode") << "Mode Of Operation" << 98 << "2" << true;
    // A byte past the buttons is what a read of the unit shows, and a file saved after it holds.
    QTest::newRow("mode past the buttons") << "Mode Of Operation" << 98 << "3" << true;
    QTest::newRow("mode past a byte") << "Mode Of Operation" << 98 << "256" << false;
    QTest::newRow("pin label as a read shows") << "J2 Pin11 Label" << 117 << "255" << true;
    QTest::newRow("ICS mode negative") << "ICS Mode" << 99 << "-1" << false;
    QTest::newRow("VOX control") << "VOX Control" << 106 << "1" << true;
    // This row allows only its two states, so 2 is refused although the mode row accepts 3 from a
    // file.
    QTest::newRow("VOX control two") << "VOX Control" << 106 << "2" << false;
    QTest::newRow("pin label") << "J2 Pin11 Label" << 117 << "1" << true;
    QTest::newRow("pin label text") << "J2 Pin11 Label" << 117 << "ALERT" << false;
    QTest::newRow("Andrea level") << "ICS Output Level (Andreas Mode)" << 100 << "2.750" << true;
    QTest::newRow("Andrea level too high") << "ICS Output Level (Andreas Mode)" << 100 << "3.000" << false;
}

// A refused value does not fail the read: open() still returns true, the row keeps its value from
// newFile() and a message appears. With VOX Control, "1" is stored silently, while "2" leaves the
// row as it was.
void tst_Va39R04ModelFile::ownRows_valuesChecked()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    const QString before = m_model->currentValue(row).toString();
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(open("[Corvane]\nProduct=VA39-R04\nVersion=0.77.1\n\n[Data]\n" + key.toLatin1() + "=\"" + value.toUtf8()
                 + "\"\n"));
    QCoreApplication::processEvents();
    QCOMPARE(m_model->currentValue(row).toString(), accepted ? value : before);
    QCOMPARE(answer.answered(), !accepted);
}

// The unused alerts' rows are kept out of files, so a value a file holds under their keys is not
// read either: what the model holds is what it saves, and the file opens again as it was read.
void tst_Va39R04ModelFile::unusedAlertRows_notReadFromFile()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(open("[Corvane]\nProduct=VA39-R04\nVersion=0.77.1\n\n[Data]\n"
                 "AlertAudioData_1 (Not Used)=x\nAlertAudioData_2 (Not Used)=5\n"));
    QCoreApplication::processEvents();
    QVERIFY2(!answer.answered(), qPrintable(answer.text()));
    for (const int row : {125, 126})
        QCOMPARE(m_model->currentValue(row).toString(),
                 m_model->data(m_model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString());
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));
    Va39R04Model reread;
    reread.afterCreated();
    QVERIFY(reread.readWholeFile(saved));
    QVERIFY(reread.cmp(m_model.get()));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
CORVANE_TEST_MAIN(tst_Va39R04ModelFile)
#include "tst_va39r04modelfile.moc"
