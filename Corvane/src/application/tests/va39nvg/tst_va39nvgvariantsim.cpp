// The NVG variants of the VA39-002, VA39-043 and VA39-060 as the program meets their simulated
// units: identified from the header through the catalogue and made as the right class, read with
// the variant's defaults, a legend written with verify and read back by a fresh product; and the
// VA39-N22's call alert recorded through the second alert channel.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "application.h"
#include "cvnproduct.h"
#include "productsim.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va39001.h"
#include "va39nvgtest.h"
#endif

namespace {

constexpr int NvgVariantSimPort = 12;
const char *const NvgVariantNoLegend = "----";

} // namespace

class tst_Va39NvgVariantSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void n22CallAlert_recordedOnTheSecondChannel();
};

void tst_Va39NvgVariantSim::initTestCase()
{
    QVERIFY(Va39NvgTest::setUpUnits(
        this, {QStringLiteral("products/va39001/va39001.dat"), QStringLiteral("products/va39001/va39001-v2.dat"),
               QStringLiteral("products/va39060/va39060.dat"), QStringLiteral("corvanedat/legendsconvert.dat"),
               QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va39NvgVariantSim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va39NvgVariantSim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("identified");
    QTest::addColumn<int>("delivery");
    QTest::addColumn<int>("legendRow");
    // One road of each plug-in at the line's real pace, the others in byte pieces or fast.
    QTest::newRow("N02 paced") << "va39-n02.json" << "VA39-N02 1 Va39N02" << int(ProductSim::Paced) << 13;
    QTest::newRow("N02 v2 pieces") << "va39-n02-v2.json" << "VA39-N02 2 Va39N02v2" << int(ProductSim::Pieces) << 13;
    QTest::newRow("N22 pieces") << "va39-n22.json" << "VA39-N22 1 Va39N22" << int(ProductSim::Pieces) << 13;
    QTest::newRow("N22 v2 paced") << "va39-n22-v2.json" << "VA39-N22 2 Va39N22v2" << int(ProductSim::Paced) << 17;
    QTest::newRow("N42 paced") << "va39-n42.json" << "VA39-N42 1 Va39N42" << int(ProductSim::Paced) << 13;
    QTest::newRow("N43 paced") << "va39-n43.json" << "VA39-N43 1 Va39N43" << int(ProductSim::Paced) << 13;
    QTest::newRow("N60 paced") << "va39-n60.json" << "VA39-N60 1 Va39N60" << int(ProductSim::Paced) << 1;
}

void tst_Va39NvgVariantSim::identify_readEditWriteReadBack()
{
    QFETCH(QString, image);
    QFETCH(QString, identified);
    QFETCH(int, delivery);
    QFETCH(int, legendRow);
    SimulatedUnit unit;
    QCOMPARE(unit.identify(Va39NvgTest::unitImage(image), NvgVariantSimPort, quint32(qHash(image))), identified);
    const QString code = identified.section(QLatin1Char(' '), 0, 0);
    const QString className = identified.section(QLatin1Char(' '), 2, 2);
    auto product = unit.connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    unit.sim().setDelivery(ProductSim::Delivery(delivery));

    // The unit leaves the factory with the variant's defaults, and its data check agrees.
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    QVERIFY(!product->isModified());
    QCOMPARE(Va39NvgTest::editValue(*product, legendRow), product->model->defaultValue(legendRow));
    QVERIFY(Va39NvgTest::editValue(*product, legendRow).toString() != QLatin1String(NvgVariantNoLegend));

    // A legend taken off, written with verify, where the variant's model places it.
    const Va39NvgTest::BytePlace place = Va39NvgTest::bytePlace(product->model->memoryDotAddress(legendRow));
    QVERIFY(place.bus >= 0);
    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(legendRow, 0), QLatin1String(NvgVariantNoLegend), Qt::EditRole));
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the %1!").arg(code));
    QVERIFY(!product->isModified());
    QCOMPARE(unit.sim().readMemory(place.bus, place.chip, place.reg, place.size), QByteArray(NvgVariantNoLegend));

    // A fresh product reads back what was written.
    auto fresh = unit.connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    QCOMPARE(Va39NvgTest::editValue(*fresh, legendRow).toString(), QLatin1String(NvgVariantNoLegend));
    fresh->setConnected(false);
    product->setConnected(false);
}

void tst_Va39NvgVariantSim::n22CallAlert_recordedOnTheSecondChannel()
{
    SimulatedUnit unit;
    QCOMPARE(unit.identify(Va39NvgTest::unitImage(QStringLiteral("va39-n22.json")), NvgVariantSimPort, 22),
             QStringLiteral("VA39-N22 1 Va39N22"));
    auto product = unit.connectedProduct(QStringLiteral("Va39N22"));
    QVERIFY(product);
    unit.sim().setDelivery(ProductSim::Pieces);
    auto *n22 = qobject_cast<Va39001 *>(product.get());
    QVERIFY(n22);
    AlertsPanel *panel = n22->alertsPanel();
    QVERIFY(panel);
    unit.sim().clearGpioWrites();
    // The one call alert, and any other alert number asked, switch the second channel (5), and 7
    // ends the recording.
    for (const int alert : {0, 2}) {
        emit panel->enableAlertRecord(alert, true);
        emit panel->enableAlertRecord(alert, false);
    }
    QTRY_COMPARE_WITH_TIMEOUT(unit.sim().gpioWrites(), QByteArray::fromHex("05070507"), 10000);
    QTRY_VERIFY(!product->busy);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va39NvgVariantSim)
#include "tst_va39nvgvariantsim.moc"
