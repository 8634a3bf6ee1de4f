// The four NVG-pattern variants of the VA39-001, both revisions each, as the program meets their
// simulated units: identified from the header through the catalogue and made as the right class,
// read, edited, written with verify and read back by a fresh product.
#ifndef Q_MOC_RUN
#include "application.h"
#include "cvnproduct.h"
#include "lookuptable.h"
#include "productsim.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va39001model.h"
#include "va39nvgtest.h"
#endif

namespace {

constexpr int NvgSimPort = 11;
// Legend 13 on the unit: 1.A8 from 30h, four bytes.
constexpr int NvgSimLegendBus = 1;
constexpr quint8 NvgSimLegendChip = 0xA8;
constexpr int NvgSimLegend13 = 0x30;
const int NvgSimLegendRow = 13;
const int NvgSimDirectRow = Va39001Model::LastRxInputLevelRow;

} // namespace

class tst_Va39NvgSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
};

void tst_Va39NvgSim::initTestCase()
{
    QVERIFY(Va39NvgTest::setUpUnits(
        this, {QStringLiteral("products/va39001/va39001.dat"), QStringLiteral("products/va39001/va39001-v2.dat"),
               QStringLiteral("products/va39n70/va39n70.dat"), QStringLiteral("products/va39n70/va39n70-v2.dat"),
               QStringLiteral("products/va39070/va39070.dat"), QStringLiteral("products/va39070/va39070-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va39NvgSim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va39NvgSim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("identified");
    QTest::addColumn<int>("delivery");
    // One road of each plug-in at the line's real pace, the others in byte pieces or fast.
    QTest::newRow("N01 paced") << "va39-n01.json" << "VA39-N01 1 Va39N01" << int(ProductSim::Paced);
    QTest::newRow("N01 v2 pieces") << "va39-n01-v2.json" << "VA39-N01 2 Va39N01v2" << int(ProductSim::Pieces);
    QTest::newRow("N11 pieces") << "va39-n11.json" << "VA39-N11 1 Va39N11" << int(ProductSim::Pieces);
    QTest::newRow("N11 v2 paced") << "va39-n11-v2.json" << "VA39-N11 2 Va39N11v2" << int(ProductSim::Paced);
    QTest::newRow("N70 paced") << "va39-n70.json" << "VA39-N70 1 Va39N70" << int(ProductSim::Paced);
    QTest::newRow("N70 v2 fast") << "va39-n70-v2.json" << "VA39-N70 2 Va39N70v2" << int(ProductSim::Fast);
    QTest::newRow("070 fast") << "va39-070.json" << "VA39-070 1 Va39070" << int(ProductSim::Fast);
    QTest::newRow("070 v2 paced") << "va39-070-v2.json" << "VA39-070 2 Va39070v2" << int(ProductSim::Paced);
}

void tst_Va39NvgSim::identify_readEditWriteReadBack()
{
    QFETCH(QString, image);
    QFETCH(QString, identified);
    QFETCH(int, delivery);
    SimulatedUnit unit;
    const QString found = unit.identify(Va39NvgTest::unitImage(image), NvgSimPort, quint32(qHash(image)));
    QCOMPARE(found, identified);
    const QString code = identified.section(QLatin1Char(' '), 0, 0);
    const QString className = identified.section(QLatin1Char(' '), 2, 2);
    auto product = unit.connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    unit.sim().setDelivery(ProductSim::Delivery(delivery));

    // The unit leaves the factory with the program's defaults, and its data check agrees.
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    QVERIFY(!product->isModified());
    QCOMPARE(Va39NvgTest::editValue(*product, NvgSimDirectRow), product->model->defaultValue(NvgSimDirectRow));

    // A legend and the direct input's level (an end of its table) changed and written.
    QAbstractItemModel *model = product->model;
    const QStringList directLevels = product->model->lookupTable(NvgSimDirectRow)->displayValues();
    const QString direct = Va39NvgTest::editValue(*product, NvgSimDirectRow).toString() == directLevels.last()
                               ? directLevels.first()
                               : directLevels.last();
    QVERIFY(model->setData(model->index(NvgSimLegendRow, 0), QStringLiteral("----"), Qt::EditRole));
    QVERIFY(model->setData(model->index(NvgSimDirectRow, 0), direct, Qt::EditRole));
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the %1!").arg(code));
    QVERIFY(!product->isModified());
    QCOMPARE(unit.sim().readMemory(NvgSimLegendBus, NvgSimLegendChip, NvgSimLegend13, 4), QByteArray("----"));

    // A fresh product reads back what was written.
    auto fresh = unit.connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    QCOMPARE(Va39NvgTest::editValue(*fresh, NvgSimLegendRow).toString(), QStringLiteral("----"));
    QCOMPARE(Va39NvgTest::editValue(*fresh, NvgSimDirectRow).toString(), direct);
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va39NvgSim)
#include "tst_va39nvgsim.moc"
