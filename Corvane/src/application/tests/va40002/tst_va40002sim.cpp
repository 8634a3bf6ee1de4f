// A simulated VA40-002 of each board revision as the program meets it: identified from its
// header through the catalogue, then read, edited, written with verify and read back, with the
// pilot's emergency radio pair going out on its four pins and coming back from them.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va40002model.h"
#include "va40002modelv2.h"

#include <memory>
#endif

namespace
{

constexpr int Va40002Port = 11;

QString va40002Image(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va40-002-v2.json"
                                       : "../../../../../tools/productsim/images/va40-002.json");
}

// The levels the unit's expanders drive on the four emergency-selection pins: pins 3 and 6 of
// 0.A0 and pins 1 and 2 of 1.A8, in their I/O control register F2h.
QList<int> emergencyPins(const ProductSim &sim)
{
    const QByteArray receive = sim.readMemory(0, 0xA0, 0xF2, 1);
    const QByteArray transmit = sim.readMemory(1, 0xA8, 0xF2, 1);
    if (receive.size() != 1 || transmit.size() != 1)
        return {};
    const auto bit = [](const QByteArray &control, int pin) {
        return (quint8(control.at(0)) >> pin) & 1;
    };
    return {bit(receive, 3), bit(receive, 6), bit(transmit, 1), bit(transmit, 2)};
}

int va40002Value(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, 0), Qt::EditRole).toInt();
}

} // namespace

class tst_Va40002Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();

private:
    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_Va40002Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(this, {QStringLiteral("products/va39001/va39001.dat"),
                                               QStringLiteral("products/va39001/va39001-v2.dat"),
                                               QStringLiteral("products/va40002/va40002.dat"),
                                               QStringLiteral("products/va40002/va40002-v2.dat"),
                                               QStringLiteral("corvanedat/legendsconvert.dat"),
                                               QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va40002Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va40002Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_Va40002Sim::cleanup()
{
    m_unit.reset();
}

void tst_Va40002Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    QTest::newRow("rev1 paced") << 1 << "Va40002" << int(ProductSim::Paced);
    QTest::newRow("rev2 byte pieces") << 2 << "Va40002v2" << int(ProductSim::Pieces);
}

void tst_Va40002Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    // Connecting and the factory defaults go fast; the road itself at the case's pace.
    QCOMPARE(m_unit->identify(va40002Image(revision), Va40002Port, quint32(revision)),
             QStringLiteral("VA40-002 %1 %2").arg(revision).arg(className));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(bool(qobject_cast<Va40002Modelv2 *>(product->model)), revision == 2);
    QVERIFY(m_unit->programDefaults(product.get()));
    // COM1 and NAV1 leave the factory as the pilot's pair.
    QCOMPARE(emergencyPins(m_unit->sim()), (QList<int>{1, 0, 1, 0}));
    m_unit->sim().setDelivery(ProductSim::Delivery(delivery));

    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA40-002."));
    QCOMPARE(va40002Value(*product, Va40002Model::PilotEmergSelectionRow), 0);
    QVERIFY(!product->isModified());

    // The second pair, a DME level only its own table has, a renamed legend.
    QAbstractItemModel *values = product->model;
    QVERIFY(
        values->setData(values->index(Va40002Model::PilotEmergSelectionRow, 0), 1, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va40002Model::DmeInputLevelRow, 0),
                            QStringLiteral("1.00"), Qt::EditRole));
    QVERIFY(values->setData(values->index(10, 0), QStringLiteral("VOR2"), Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VA40-002!"));
    QVERIFY(!product->isModified());
    QCOMPARE(emergencyPins(m_unit->sim()), (QList<int>{0, 1, 0, 1}));

    // A fresh object knows nothing of the edit: the pair comes back from the pins.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA40-002."));
    QCOMPARE(va40002Value(*fresh, Va40002Model::PilotEmergSelectionRow), 1);
    QCOMPARE(
        fresh->model
            ->data(fresh->model->index(Va40002Model::PilotEmergSelectionRow, 0), Qt::DisplayRole)
            .toString(),
        QStringLiteral("COM2 &&& VOR2"));
    QCOMPARE(
        fresh->model->data(fresh->model->index(Va40002Model::DmeInputLevelRow, 0), Qt::EditRole)
            .toString(),
        QStringLiteral("1.00"));
    QVERIFY(!fresh->isModified());
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va40002Sim)
#include "tst_va40002sim.moc"
