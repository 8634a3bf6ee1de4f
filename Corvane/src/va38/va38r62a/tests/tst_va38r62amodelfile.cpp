/*
 * Saves a VA38-R62A model to a settings file and loads it into a second model, checking that
 * nothing is lost, added or changed on the way. Each test gets a new model and an emptied files
 * folder, so the only files it can read are those it wrote itself. Two tests also change what is
 * loaded: one edits the stored routing between save and load, the other offers a file saved by a
 * different product. Message boxes are watched during each load, since both their absence and
 * their exact text are part of the result.
 */
#ifndef Q_MOC_RUN
#include "va38r62amodels.h"

#include "modalanswerer.h"
#include "testmain.h"
#include "va38001model.h"
#include "vcore.h"

#include <QDir>
#include <QSettings>
#endif

class tst_Va38R62AModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_everyKey();
    void storedRouting_stillRoutesToBoth();
    void va38001File_refused();

private:
    void setRow(int row, const QVariant &value);
    QString savedPath(const QString &name) const;

    std::unique_ptr<Va38R62AModel> m_model;
};

void tst_Va38R62AModelFile::initTestCase()
{
    QVERIFY(Va38R62ATest::installFiles());
    // A VA38-001 writes the file refused.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
}

// Qt Test runs this before each test function, so edits and saved files never carry over from one
// test to the next.
void tst_Va38R62AModelFile::init()
{
    QDir(VCore::programPath(QStringLiteral("files"))).removeRecursively();
    // The removal above takes the folder itself as well as its contents, so it has to be made
    // again before a test can save into it.
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    m_model = Va38R62ATest::newModel();
}

void tst_Va38R62AModelFile::cleanup()
{
    m_model.reset();
}

// The result of setData is dropped here, so a refused value shows up only where a test later
// compares the row.
void tst_Va38R62AModelFile::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

QString tst_Va38R62AModelFile::savedPath(const QString &name) const
{
    return VCore::programPath(QStringLiteral("files/") + name);
}

void tst_Va38R62AModelFile::roundTrip_everyKey()
{
    // The edits are spread from row 0 to row 79 and mix text, levels and choice indexes. Rows left
    // alone are saved with the values a new model holds.
    setRow(0, QStringLiteral("rear bay, left"));
    setRow(3, 25);
    setRow(11, 10);
    setRow(20, QStringLiteral("5.00"));
    setRow(28, QStringLiteral("1.50"));
    setRow(33, QStringLiteral("0.940"));
    setRow(46, 0);
    setRow(47, QStringLiteral("2"));
    setRow(49, QStringLiteral("1"));
    setRow(59, 1);
    setRow(72, 1);
    setRow(79, 2);
    const QString path = savedPath(QStringLiteral("va38r62a.cvn"));
    QVERIFY(m_model->writeFile(path, false));

    {
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA38-R62A"));
        // Inside the group, allKeys gives names without the "Data/" prefix, which lets them be
        // compared directly with the row headers.
        file.beginGroup(QStringLiteral("Data"));
        // Keys holding "/" are nested groups to QSettings: all of them counted.
        QStringList keys = file.allKeys();
        QStringList wanted;
        for (int row = 0; row < 90; ++row)
            wanted.append(m_model->headerData(row, Qt::Vertical).toString());
        keys.sort();
        wanted.sort();
        // Both lists are sorted because the file's order does not matter. Comparing them whole
        // catches a missing key as well as an extra one.
        QCOMPARE(keys, wanted);
        QCOMPARE(file.value(QStringLiteral("Mixer3OutputLevel2")).toString(), QStringLiteral("1.50"));
        QCOMPARE(file.value(QStringLiteral("COM1 Tx Lvl")).toString(), QStringLiteral("0.940"));
        QCOMPARE(file.value(QStringLiteral("Mixer1Input3")).toString(), QStringLiteral("25"));
        QCOMPARE(file.value(QStringLiteral("Mixer1InputLevel6")).toString(), QStringLiteral("0.25"));
        QCOMPARE(file.value(QStringLiteral("DEV12 I/O_1")).toString(), QStringLiteral("No Value"));
        QCOMPARE(file.value(QStringLiteral("J1Pin1/20")).toString(), QStringLiteral("1"));
    }

    // Read back without a box: the expander rows' "No Value" is taken as it was written.
    const auto reread = Va38R62ATest::newModel();
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(reread->readFile(path));
    QVERIFY2(!none.answered(), qPrintable(none.text()));
    // The row number is the failure message, as a mismatch in any of the 90 rows would otherwise
    // report the same place.
    for (int row = 0; row < 90; ++row) {
        QVERIFY2(CvnModel::sameValue(m_model->data(m_model->index(row, 0), Qt::EditRole),
                                     reread->data(reread->index(row, 0), Qt::EditRole)),
                 QByteArray::number(row).constData());
    }
    // The file holds the index 25 for row 3, while the display role turns that index back into its
    // caption.
    QCOMPARE(reread->data(reread->index(3, 0), Qt::DisplayRole).toString(), QStringLiteral("Garmin SL-40"));
    QCOMPARE(reread->data(reread->index(89, 0), Qt::EditRole).toInt(), 1);
    QVERIFY(!reread->isModified());
}

void tst_Va38R62AModelFile::storedRouting_stillRoutesToBoth()
{
    const QString path = savedPath(QStringLiteral("routing.cvn"));
    QVERIFY(m_model->writeFile(path, false));
    {
        // The inner scope matters: QSettings writes its pending changes at the latest when
        // destroyed, so the edited values are on disk before readFile opens the path.
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("Data/DIR Audio Routing"), 1);
        file.setValue(QStringLiteral("Data/DEV0 I/O_3"), 0);
    }
    const auto read = Va38R62ATest::newModel();
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(read->readFile(path));
    QVERIFY2(!none.answered(), qPrintable(none.text()));
    // The file's 1 is kept, yet the unit is told 0 and the coils follow.
    QCOMPARE(read->currentValue(80).toString(), QStringLiteral("1"));
    auto edited = [&read](int row) { return read->data(read->index(row, 0), Qt::EditRole).toInt(); };
    QCOMPARE(edited(80), 0);
    QCOMPARE(edited(81), 0);
    QCOMPARE(edited(82), 1);
    QCOMPARE(edited(83), 1);
    // One zero byte is expected, which is not the same as an empty array.
    QCOMPARE(read->toEmbedded(80), QByteArray(1, '\0'));
    QCOMPARE(read->toEmbedded(83), QByteArray(1, '\1'));
}

void tst_Va38R62AModelFile::va38001File_refused()
{
    Va38001Model va38001;
    va38001.afterCreated();
    va38001.newFile();
    const QString path = savedPath(QStringLiteral("va38001.cvn"));
    QVERIFY(va38001.writeFile(path, false));

    // An edit made beforehand shows whether a refused load leaves the model alone, since any
    // partial load could overwrite row 0.
    setRow(0, QStringLiteral("kept"));
    // Created before the read, so that it is in place when the refusal opens its box.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_model->readFile(path));
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.text(), QStringLiteral("Wrong product.  The file was saved for a VA38-001."));
    QCOMPARE(m_model->currentValue(0).toString(), QStringLiteral("kept"));
    // A refused file must not become the model's current file either.
    QVERIFY(m_model->fileName() != path);
}

CORVANE_TEST_MAIN(tst_Va38R62AModelFile)
#include "tst_va38r62amodelfile.moc"
