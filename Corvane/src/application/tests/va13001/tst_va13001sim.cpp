// A simulated VA13-001, a unit with a header EEPROM and nothing else: identified from its header
// through the products list and the catalogue as the product class Va13001, made and connected
// without an interface.
#ifndef Q_MOC_RUN
#include "simulatedunit.h"
#include "testmain.h"
#include "va13001.h"
#endif

namespace {

constexpr int Va13001SimPort = 13;

} // namespace

class tst_Va13001Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void identified_throughTheCatalogue();
};

void tst_Va13001Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(this, {QStringLiteral("corvanedat/products.dat"),
                                               QStringLiteral("products/va13001/va13001.dat")}));
}

void tst_Va13001Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va13001Sim::identified_throughTheCatalogue()
{
    SimulatedUnit unit;
    QCOMPARE(unit.identify(QFINDTESTDATA("data/va13-001-header.json"), Va13001SimPort, 13001),
             QStringLiteral("VA13-001 1 Va13001"));
    SimulatedUnit::ProductPtr product = unit.connectedProduct(QStringLiteral("Va13001"));
    QVERIFY(qobject_cast<Va13001 *>(product.get()));
    QVERIFY(product->connected);
    QVERIFY(!product->productInterface);
    QVERIFY(product->fields.isEmpty());
    unit.com().comClose();
}

CORVANE_TEST_MAIN(tst_Va13001Sim)
#include "tst_va13001sim.moc"
