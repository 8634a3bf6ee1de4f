// The units of the product benchmarks, opened as the benchmarks open them (configurationbench.h)
// but unpaced: the first read of each stock image finds the data check good. A benchmark folder
// without its product's own tables read the unit's levels differently from the program that
// made the image.
#ifndef Q_MOC_RUN
#include "configurationbench.h"
#include "modalanswerer.h"
#include "productstreemodel.h"
#include "testmain.h"

#include <QSignalSpy>
#endif

class tst_BenchUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void stockImage_readCleanAsBenchmarked_data();
    void stockImage_readCleanAsBenchmarked();
};

void tst_BenchUnits::initTestCase()
{
    // The catalogue registers the product classes, as in the program.
    ProductsTreeModel catalogue;
    catalogue.setupModelData(nullptr);
}

void tst_BenchUnits::cleanup()
{
    // Each row's options went with its owner.
    g_cvnOptions = nullptr;
}

void tst_BenchUnits::stockImage_readCleanAsBenchmarked_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("code");
    const QString images = QFINDTESTDATA("../../../../../tools/productsim/images");
    QTest::newRow("VA17-001") << QByteArray("Va17001") << images + QStringLiteral("/va17-001.json")
                              << QStringLiteral("VA17-001");
    QTest::newRow("VA38-001") << QByteArray("Va38001") << images + QStringLiteral("/va38-001.json")
                              << QStringLiteral("VA38-001");
    QTest::newRow("VA39-001") << QByteArray("Va39001") << images + QStringLiteral("/va39-001.json")
                              << QStringLiteral("VA39-001");
}

void tst_BenchUnits::stockImage_readCleanAsBenchmarked()
{
    QFETCH(QByteArray, className);
    QFETCH(QString, image);
    QFETCH(QString, code);
    std::optional<UnitImage::Workshop> workshop;
    QObject options;
    ProductBench::BenchUnit unit;
    QCOMPARE(ProductBench::openUnit(options, workshop, unit, className.constData(), image, CvnCom::DefaultTxDelay,
                                    ProductSim::Fast),
             0);
    // A failed read asks whether to try again.
    CorvaneTest::ModalAnswerer box(QMessageBox::No);
    QSignalSpy available(unit.product, &CvnProduct::availableStatusChanged);
    unit.product->readProduct();
    QCOMPARE(unit.status.currentMessage(), QStringLiteral("Finished reading data from the %1.").arg(code));
    // What a read starts after it (the VA17-001's message headers) ends before the unit goes.
    QTRY_VERIFY_WITH_TIMEOUT(available.isEmpty() || available.last().at(0).toBool(), UnitImage::WaitMs);
}

CORVANE_TEST_MAIN(tst_BenchUnits)
#include "tst_benchunits.moc"
