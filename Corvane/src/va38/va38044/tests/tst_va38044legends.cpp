// VA38-044 legends of any kind in data files, through the product classes without a link:
// legends made on the front panel with New... (two of the user's own, one shown twice, blank
// ones) and what a read of an erased or a blank unit shows, saved and opened again in products
// made afresh.
#ifndef Q_MOC_RUN
#include "cvnoptions.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va38044.h"
#include "va38044v2.h"
#include "va38legendfiles.h"
#endif

using LegendFiles = CorvaneTest::Va38LegendFiles<Va38044, Va38044v2>;

class tst_Va38044Legends : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frontPanel_newLegendsSavedAndReopened_data();
    void frontPanel_newLegendsSavedAndReopened();
    void read_erasedOrBlankUnitSavedAndReopened_data();
    void read_erasedOrBlankUnitSavedAndReopened();
};

void tst_Va38044Legends::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    RtsFile::instance()->openFiles();
}

void tst_Va38044Legends::frontPanel_newLegendsSavedAndReopened_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("key");
    QTest::newRow("rev1 Return") << 1 << int(Qt::Key_Return);
    QTest::newRow("rev2 Enter") << 2 << int(Qt::Key_Enter);
}

// Legends made on the front panel with New...: two of the user's own on one list, the same one
// on two buttons, two blanked buttons; with their radios' levels moved, saved and opened again.
void tst_Va38044Legends::frontPanel_newLegendsSavedAndReopened()
{
    QFETCH(int, revision);
    QFETCH(int, key);
    LegendFiles::newLegendsSavedAndReopened(revision, key,
                                            {{3, QStringLiteral("AB12")},
                                             {4, QStringLiteral("CD")},
                                             {9, QStringLiteral("CD")},
                                             {5, QStringLiteral("  ")},
                                             {6, QStringLiteral("    ")}},
                                            {41, 42, 43, 44, 47, 60, 61});
}

void tst_Va38044Legends::read_erasedOrBlankUnitSavedAndReopened_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("filler");
    QTest::newRow("rev1 erased") << 1 << 0xFF;
    QTest::newRow("rev1 blank") << 1 << 0x00;
    QTest::newRow("rev2 erased") << 2 << 0xFF;
    QTest::newRow("rev2 blank") << 2 << 0x00;
}

// What a read of a unit whose chips hold FFh or 00h shows, every legend the same, is saved and
// opened again unchanged.
void tst_Va38044Legends::read_erasedOrBlankUnitSavedAndReopened()
{
    QFETCH(int, revision);
    QFETCH(int, filler);
    const auto product = LegendFiles::readOfFilledUnit(revision, filler);
    QCOMPARE(product->model->data(product->model->index(3, 0), Qt::EditRole),
             product->model->data(product->model->index(4, 0), Qt::EditRole));
    LegendFiles::savedAndReopened(*product, revision, QStringLiteral("files/unit.cvn"));
}

CORVANE_TEST_MAIN(tst_Va38044Legends)
#include "tst_va38044legends.moc"
