// A simulated VA38-044 of each board revision as the program meets it: identified from its header
// through the catalogue, read (the VA38-001's relays after it), a renamed radio and a rotated
// level edited, written with verify and read back by a fresh product.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "modalanswerer.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va38001.h"
#include "va38044model.h"
#include "va38044modelv2.h"

#include <memory>
#endif

namespace {

constexpr int Va38044Port = 12;
constexpr int Va38044TestPulseMs = 30;
// The unit's rotated COM3 to COM5 receive level row.
constexpr int Va38044AuxRxLevelRow = 43;
constexpr int Va38044AuxLegendRow = 5;

QString va38044Image(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va38-044-v2.json"
                                       : "../../../../../tools/productsim/images/va38-044.json");
}

// The relay setting of a read: bus 0 selected, then a drive and a release of the expander.
int va38044RelayRuns(const QByteArray &received)
{
    const QByteArray start = QByteArray::fromHex("4F0F5053A003F2");
    int runs = 0;
    for (int at = received.indexOf(start); at >= 0; at = received.indexOf(start, at + 1))
        ++runs;
    return runs;
}

QString va38044Text(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString();
}

// Where a level row's wiper sits: <kind>:<bus>.<address>.<wiper>.
struct Va38044Wiper
{
    int bus;
    int address;
    int wiper;
};

Va38044Wiper va38044WiperOf(const CvnModel *model, int row)
{
    const QStringList place = model->memoryDotAddress(row).split(QLatin1Char('.'));
    return {place.value(0).section(QLatin1Char(':'), 1).toInt(), int(place.value(1).toUInt(nullptr, 16)),
            place.value(2).toInt(nullptr, 16)};
}

} // namespace

class tst_Va38044Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
};

void tst_Va38044Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va38001/va38001.dat"), QStringLiteral("products/va38001/va38001-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
    Va38001::setRelayPulseMs(Va38044TestPulseMs);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
}

void tst_Va38044Sim::cleanupTestCase()
{
    Va38001::setRelayPulseMs(Va38001::DefaultRelayPulseMs);
    SimulatedUnit::tearDownProgram();
}

void tst_Va38044Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("delivery");
    // The first revision at the line's real pace.
    QTest::newRow("rev1 paced") << 1 << int(ProductSim::Paced);
    QTest::newRow("rev2 byte pieces") << 2 << int(ProductSim::Pieces);
}

void tst_Va38044Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, revision);
    QFETCH(int, delivery);
    SimulatedUnit unit;
    const QString className = revision == 2 ? QStringLiteral("Va38044v2") : QStringLiteral("Va38044");
    QCOMPARE(unit.identify(va38044Image(revision), Va38044Port, quint32(revision)),
             QStringLiteral("VA38-044 %1 %2").arg(revision).arg(className));
    SimulatedUnit::ProductPtr product = unit.connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->model->metaObject()->className()),
             revision == 2 ? QStringLiteral("Va38044Modelv2") : QStringLiteral("Va38044Model"));
    ProductSim &sim = unit.sim();
    sim.setDelivery(ProductSim::Delivery(delivery));
    sim.clearReceived();

    // The unit holds the program's defaults: the read changes nothing and leaves it unmodified.
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA38-044."));
    QVERIFY(!product->isModified());
    QCOMPARE(va38044Text(product.get(), Va38044AuxLegendRow), QStringLiteral("AUX"));
    QCOMPARE(va38044Text(product.get(), 6), QStringLiteral("PA"));
    QTRY_COMPARE(va38044RelayRuns(sim.received()), 1);
    auto *va38001 = qobject_cast<Va38001 *>(product.get());
    QVERIFY(va38001);
    QTRY_VERIFY(!va38001->latchingRelaysPending());

    // The AUX radio renamed and its receive level moved: the level goes to the wiper of the
    // rotated wiring.
    QAbstractItemModel *values = product->model;
    const QStringList levels =
        values->data(values->index(Va38044AuxRxLevelRow, 0), CvnModel::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 2);
    const QString level = levels.at(1) == va38044Text(product.get(), Va38044AuxRxLevelRow) ? levels.at(2) : levels.at(1);
    QVERIFY(values->setData(values->index(Va38044AuxLegendRow, 0), QStringLiteral("SAT"), Qt::EditRole));
    QVERIFY(values->setData(values->index(Va38044AuxRxLevelRow, 0), level, Qt::EditRole));
    QCOMPARE(values->headerData(Va38044AuxRxLevelRow, Qt::Vertical).toString(), QStringLiteral("SAT Rx I/P Lvl"));
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the VA38-044!"));
    QVERIFY(!product->isModified());
    const QByteArray embedded = product->model->toEmbedded(Va38044AuxRxLevelRow);
    const Va38044Wiper wiper = va38044WiperOf(product->model, Va38044AuxRxLevelRow);
    QCOMPARE(wiper.address, revision == 2 ? 0x52 : 0xA2);
    QCOMPARE(wiper.wiper, revision == 2 ? 1 : 3);
    if (revision == 1) {
        // The ISL22343 keeps its wipers in registers 0 to 3.
        QCOMPARE(sim.readMemory(wiper.bus, quint8(wiper.address), wiper.wiper, 1), embedded);
    }
    QTRY_VERIFY(!va38001->latchingRelaysPending());

    // A fresh object knows nothing of the edits: they come back from the unit.
    SimulatedUnit::ProductPtr fresh = unit.connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA38-044."));
    QCOMPARE(va38044Text(fresh.get(), Va38044AuxLegendRow), QStringLiteral("SAT"));
    QCOMPARE(fresh->model->headerData(28, Qt::Vertical).toString(), QStringLiteral("SAT"));
    QCOMPARE(fresh->model->data(fresh->model->index(Va38044AuxRxLevelRow, 0)).toString(),
             product->model->data(product->model->index(Va38044AuxRxLevelRow, 0)).toString());
    QCOMPARE(fresh->model->connectorText(1, 3), QStringLiteral("SAT PTT"));
    QTRY_VERIFY(!qobject_cast<Va38001 *>(fresh.get())->latchingRelaysPending());
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va38044Sim)
#include "tst_va38044sim.moc"
