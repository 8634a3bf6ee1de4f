// A simulated VA12-070 as the program meets it, at 9600-baud pacing: identified from its header
// through the catalogue as the VA12-070, read (the relays pulsed after it), a legend and a level
// edited, written with verify, and read back by a product made anew.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "device.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va12001.h"
#include "va12001model.h"
#include "va12070.h"
#include "va12070connectormappanel.h"
#include "va12070frontpanel.h"
#include "va12070model.h"
#endif

namespace {

constexpr int Va12070SimPort = 13;
const QString Va12070ReadDone = QStringLiteral("Finished reading data from the VA12-070.");
const QString Va12070WriteDone = QStringLiteral("Finished writing data to the VA12-070!");

QVariant va12070SimValue(const CvnProduct *product, int row, int role = Qt::EditRole)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), role);
}

// A legend of the row's list that no faceplate legend holds (a duplicate would ask the user).
QString va12070SimUnusedLegend(const CvnProduct *product, int row)
{
    QStringList held;
    for (int legend = Va12001Model::FirstButtonLegendRow; legend <= Va12001Model::LastButtonLegendRow; ++legend)
        held << va12070SimValue(product, legend).toString();
    for (const QString &text : va12070SimValue(product, row, CvnModel::LookupValuesRole).toStringList()) {
        if (!held.contains(text) && !text.trimmed().isEmpty() && text != QLatin1String("----"))
            return text;
    }
    return QString();
}

} // namespace

class tst_Va12070Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void identify_readEditWriteReadBack();
};

void tst_Va12070Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(this, {QStringLiteral("products/va12001/va12001.dat"),
                                               QStringLiteral("corvanedat/legendsconvert.dat"),
                                               QStringLiteral("corvanedat/products.dat")}));
    // Short for the test's sake, yet as the real pulse outlasts the expanders' store.
    Va12001::setRelayPulseMs(Device::storeTimeMs(Device::TypeDS4520));
}

void tst_Va12070Sim::cleanupTestCase()
{
    Va12001::setRelayPulseMs(Va12001::DefaultRelayPulseMs);
    SimulatedUnit::tearDownProgram();
}

void tst_Va12070Sim::identify_readEditWriteReadBack()
{
    SimulatedUnit unit;
    QCOMPARE(unit.identify(QFINDTESTDATA("../../../../../tools/productsim/images/va12-070.json"), Va12070SimPort, 1),
             QStringLiteral("VA12-070 1 Va12070"));
    SimulatedUnit::ProductPtr product = unit.connectedProduct(QStringLiteral("Va12070"));
    QVERIFY(product);
    QCOMPARE(QByteArray(product->metaObject()->className()), QByteArray("Va12070"));
    QVERIFY(qobject_cast<Va12070Model *>(product->model));
    QVERIFY(qobject_cast<Va12070FrontPanel *>(product->panels.value(Va12001::FrontPanelId)));
    QVERIFY(qobject_cast<Va12070ConnectorMapPanel *>(product->connectorMapPanel()));
    ProductSim &sim = unit.sim();
    sim.setDelivery(ProductSim::Paced);
    sim.clearReceived();

    // The read ends with the relays set as the defaults have them.
    product->readProduct();
    QCOMPARE(unit.status(), Va12070ReadDone);
    QVERIFY(!product->isModified());
    // Each expander write read back, each frame with the GPIO read that proves its bus.
    const QByteArray pulse = QByteArray::fromHex("4F0850" "53A003F29801504950" "53A001F253A102504950"
                                                 "53A003F29001504950" "53A001F253A102504950" "4F0050"
                                                 "53AC03F20E00504950" "53AC01F253AD02504950"
                                                 "53AC03F20C00504950" "53AC01F253AD02504950");
    QVERIFY(sim.received().endsWith(pulse));

    // A faceplate legend and a receive level edited, written with verify.
    const QString legend = va12070SimUnusedLegend(product.get(), Va12001Model::FirstButtonLegendRow);
    QVERIFY(!legend.isEmpty());
    QVERIFY(product->model->setData(product->model->index(Va12001Model::FirstButtonLegendRow, 0), legend));
    const int levelRow = Va12001Model::FirstRxInputLevelRow;
    const QStringList levels = va12070SimValue(product.get(), levelRow, CvnModel::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 2);
    const QString level = va12070SimValue(product.get(), levelRow, Qt::DisplayRole).toString();
    QVERIFY(product->model->setData(product->model->index(levelRow, 0), levels.at(levels.indexOf(level) == 1 ? 2 : 1)));
    const QString shownLevel = va12070SimValue(product.get(), levelRow, Qt::DisplayRole).toString();
    QVERIFY(shownLevel != level);
    product->writeProduct();
    QCOMPARE(unit.status(), Va12070WriteDone);
    QVERIFY(!product->isModified());
    QTRY_VERIFY_WITH_TIMEOUT(!static_cast<Va12001 *>(product.get())->latchingRelaysPending(), SimulatedUnit::WaitMs);

    // A product made anew reads them back.
    SimulatedUnit::ProductPtr fresh = unit.connectedProduct(QStringLiteral("Va12070"));
    QVERIFY(fresh);
    product->setConnected(false);
    fresh->readProduct();
    QCOMPARE(unit.status(), Va12070ReadDone);
    QCOMPARE(va12070SimValue(fresh.get(), Va12001Model::FirstButtonLegendRow).toString(), legend);
    QCOMPARE(va12070SimValue(fresh.get(), levelRow, Qt::DisplayRole).toString(), shownLevel);
    QTRY_VERIFY_WITH_TIMEOUT(!static_cast<Va12001 *>(fresh.get())->latchingRelaysPending(), SimulatedUnit::WaitMs);
    fresh->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va12070Sim)
#include "tst_va12070sim.moc"
