/*
 * Checks the VA39-071's model on its own, without widgets or a unit: its fixed answers, each row
 * against the expected table shared with the VA39-090, and the rear music selector that cannot be
 * switched on. The level tables and product files are installed and opened once, before the first
 * model is made. Each test then gets a fresh model holding a new file's values, so an edit in one
 * test is gone in the next.
 */
#ifndef Q_MOC_RUN
#include "va39071model.h"

#include "lookuptable.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39090expectedrows.h"

#include <memory>
#endif

class tst_Va39071Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fixedAnswers();
    void rowTable_fullDump();
    void rearMusicSelector_fixedOff();

private:
    std::unique_ptr<Va39071Model> m_model;
};

void tst_Va39071Model::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39071/va39071.dat")));
    RtsFile::instance()->openFiles();
}

// afterCreated() comes before newFile(), and the default values compared in the full dump are
// those newFile() leaves.
void tst_Va39071Model::init()
{
    m_model = std::make_unique<Va39071Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va39071Model::cleanup()
{
    m_model.reset();
}

void tst_Va39071Model::fixedAnswers()
{
    QCOMPARE(m_model->objectName(), QStringLiteral("Va39071Model"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA39-071"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Audio Controller with RX Volume Controls - Dual ICS Inputs"));
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA39-071"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(m_model->rowCount(), 105);
    QCOMPARE(m_model->receiverRows(), (QList<int>{25, 26, 28, 29, 31}));
    QCOMPARE(m_model->alertAudioDataRows(), (QList<int>{102, 103, 104}));
    QVERIFY(m_model->rowHasWidget(99));
    // Its own level-table file for the ICS levels; the VA39-001 tables as on the VA39-090.
    QVERIFY(m_model->productDataFile().endsWith(QLatin1String("/products/va39071/va39071.dat")));
    // These four rows must read the VA39-071's own file, and their tables must have entries: a
    // right file name alone would not show that anything was loaded.
    for (int row : {98, 99, 100, 101}) {
        QVERIFY(m_model->lookupTable(row)->fileName().endsWith(QLatin1String("/products/va39071/va39071.dat")));
        QVERIFY(!m_model->lookupTable(row)->displayValues().isEmpty());
    }
    QVERIFY(m_model->lookupTable(33)->fileName().endsWith(QLatin1String("/products/va39001/va39001-v2.dat")));
}

void tst_Va39071Model::rowTable_fullDump()
{
    // The array size divided by one element's size gives the number of expected rows. It must
    // equal the model's, or rows missing from the table would go unchecked.
    QCOMPARE(int(sizeof(Va39090Expected::Rows) / sizeof(Va39090Expected::Rows[0])), m_model->rowCount());
    for (const Va39090Expected::Row &base : Va39090Expected::Rows) {
        // The shared table holds base rows; row() turns each into what is expected for the
        // VA39-071 before the comparison.
        const Va39090Expected::Row expected = Va39090Expected::row("VA39-071", base);
        const QStringList dumped = Va39090Expected::dumped(*m_model, expected.row);
        QVERIFY2(dumped == Va39090Expected::expected(expected),
                 qPrintable(QStringLiteral("row %1: %2").arg(expected.row).arg(dumped.join(QStringLiteral(" | ")))));
        QCOMPARE(m_model->currentValue(expected.row).toString(), QString::fromUtf8(expected.defaultValue));
    }
}

void tst_Va39071Model::rearMusicSelector_fixedOff()
{
    QCOMPARE(m_model->valueEditRole(75, 0).toInt(), 0);
    QCOMPARE(m_model->valueEditRole(75, 1).toInt(), 0);
    // Tries to switch the selector on: the value shown and the byte for the unit must both stay 0.
    m_model->setCurrentValue(75, 1);
    QCOMPARE(m_model->data(m_model->index(75, 0), Qt::EditRole).toInt(), 0);
    // Exactly one zero byte is expected; an empty array would not compare equal.
    QCOMPARE(m_model->toEmbedded(75), QByteArray(1, '\0'));
    QVERIFY(!(m_model->flags(m_model->index(75, 0)) & Qt::ItemIsEnabled));
    // No legend names the switch: the caption does, whatever legend 11 holds.
    m_model->setCurrentValue(11, QStringLiteral("SEL"));
    QCOMPARE(m_model->nameDisplayRole(75).toString(), QStringLiteral("Configure MUS Switch as Rear Music Selector"));
}

CORVANE_TEST_MAIN(tst_Va39071Model)
#include "tst_va39071model.moc"
