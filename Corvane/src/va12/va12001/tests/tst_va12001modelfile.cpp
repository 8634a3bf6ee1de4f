/*
 * Saves and opens product files with Va12001Model and checks what comes back: a round trip over
 * the rows, defaults for absent keys, a bad pin value and another product's file. The data files
 * are installed once, then init gives each test a newly made model and cleanup destroys it. Tests
 * on hand-written contents go through open, which writes the text to disk and has the model read
 * it.
 */
#ifndef Q_MOC_RUN
#include "va12001model.h"

#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <memory>
#endif

namespace {

// Values other than the defaults, one per kind of row.
const QList<QPair<int, QVariant>> va12001FileEdits = {
    {0, QStringLiteral("Ramp 3, \"left\" unit")},
    {3, QStringLiteral("HF1")},
    {26, QStringLiteral("SAT")},
    {42, 1},
    {58, 7},
    {69, 4},
    {70, 1},
    {74, 11},
    {95, QStringLiteral("5.00")},
    {118, QStringLiteral("0.500")},
    {124, 1},
    {134, 1},
    {145, QStringLiteral("0.800")},
    {154, 0},
    {158, QStringLiteral("2.50")},
    {159, 2},
    {161, 2},
};

} // namespace

class tst_Va12001ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_everyKey();
    void missingKey_readsDefault();
    void pinValues_checked();
    void otherProductFile_refused();

private:
    bool open(const QByteArray &contents);
    QString text(int row) const;

    std::unique_ptr<Va12001Model> m_model;
};

void tst_Va12001ModelFile::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
}

void tst_Va12001ModelFile::init()
{
    m_model = std::make_unique<Va12001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va12001ModelFile::cleanup()
{
    m_model.reset();
}

// A failed write returns false just as a refused file does, so a test that expects a refusal must
// also check the message shown.
bool tst_Va12001ModelFile::open(const QByteArray &contents)
{
    const QString path = VCore::programPath(QStringLiteral("files/opened.cvn"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        return false;
    // Closing writes out what QFile still buffers; readFile could otherwise find the file short or
    // empty.
    file.close();
    return m_model->readFile(path);
}

QString tst_Va12001ModelFile::text(int row) const
{
    return m_model->currentValue(row).toString();
}

void tst_Va12001ModelFile::roundTrip_everyKey()
{
    for (const auto &edit : va12001FileEdits)
        m_model->setData(m_model->index(edit.first, 0), edit.second);
    // Taken from the model after the edits, so the comparison below covers edited and untouched
    // rows alike.
    QStringList before;
    for (int row = 0; row < m_model->rowCount(); ++row)
        before << text(row);
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));

    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA12-001"));
    ini.beginGroup(QStringLiteral("Data"));
    QStringList keys;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString key = m_model->headerData(row, Qt::Vertical).toString();
        keys << key;
        QVERIFY2(ini.contains(key), qPrintable(key));
    }
    // allKeys counts within the Data group and below it, which matters because QSettings takes the
    // slash in "USER1 CVR 2 x O/P Lvl" for a group separator.
    QCOMPARE(ini.allKeys().size(), 176);
    QVERIFY(keys.contains(QStringLiteral("COM7 Artifical Sidetone Enabled")));
    QVERIFY(keys.contains(QStringLiteral("USER1 CVR 2 x O/P Lvl")));
    ini.endGroup();

    m_model = std::make_unique<Va12001Model>();
    m_model->afterCreated();
    QVERIFY(m_model->readFile(saved));
    // The row number goes into both texts so that a mismatch names its row, as in "74: 11".
    for (int row = 0; row < m_model->rowCount(); ++row)
        QCOMPARE(QStringLiteral("%1: %2").arg(row).arg(text(row)), QStringLiteral("%1: %2").arg(row).arg(before.at(row)));
    // Compared with the edit itself: had setData refused 11, before and after would still agree.
    QCOMPARE(text(74), QStringLiteral("11"));
    QCOMPARE(m_model->data(m_model->index(174, 0), Qt::EditRole).toInt(), 1);
    QVERIFY(!m_model->isModified());
}

void tst_Va12001ModelFile::missingKey_readsDefault()
{
    // In an INI key %20 stands for a space, so the second entry is "COM10 Label", row 10. Rows 26
    // and 116 are absent from the file.
    QVERIFY(open("[Corvane]\nProduct=VA12-001\nVersion=1.0.0\n\n[Data]\nComments=kept\nCOM10%20Label=SAT\n"));
    QCOMPARE(text(0), QStringLiteral("kept"));
    QCOMPARE(text(10), QStringLiteral("SAT"));
    QCOMPARE(text(26), QStringLiteral("CM10"));
    QCOMPARE(text(116), m_model->defaultValue(116).toString());
}

void tst_Va12001ModelFile::pinValues_checked()
{
    // "No Value" is what a new file saves for the pins without a default; 2 is no pin level.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The answerer must exist before the read, since a modal box waits for its answer. One bad
    // value does not fail the file: open returns true, rows 132 and 134 take their values, and
    // COM8 is named in the message.
    QVERIFY(open("[Corvane]\nProduct=VA12-001\nVersion=1.0.0\n\n[Data]\n"
                 "COM7%20Artifical%20Sidetone%20Enabled=No Value\nCOM8%20Artifical%20Sidetone%20Enabled=2\n"
                 "COM9%20Artifical%20Sidetone%20Enabled=1\n"));
    QVERIFY(answer.answered());
    QVERIFY(answer.text().endsWith(QStringLiteral("These keep the values they had: COM8 Artifical Sidetone Enabled.")));
    QCOMPARE(text(132), QStringLiteral("No Value"));
    QCOMPARE(text(134), QStringLiteral("1"));
}

void tst_Va12001ModelFile::otherProductFile_refused()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!open("[Corvane]\nProduct=VA39-001\nVersion=1.0.0\n\n[Data]\nComments=other\n"));
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a VA39-001."));
    // Row 0 holds Comments, which must not be taken from a refused file.
    QVERIFY(text(0) != QLatin1String("other"));
}

CORVANE_TEST_MAIN(tst_Va12001ModelFile)
#include "tst_va12001modelfile.moc"
