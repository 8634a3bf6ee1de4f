// A simulated VA39-002 of each board revision as the program meets it: identified from its
// header through the catalogue, then read, edited, written with verify and read back, with the
// J1 pin 1/20 choice going out on the two select pins and coming back from them.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "device.h"
#include "identityproxyfield.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va39002.h"
#include "va39002model.h"
#include "va39002modelv2.h"

#include <memory>
#endif

namespace {

constexpr int Va39002Port = 9;

QString va39002Image(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va39-002-v2.json"
                                       : "../../../../../tools/productsim/images/va39-002.json");
}

// The levels the unit's I/O expander drives on the select pins: pin 7 and pin 8 of 0.A0, in
// its I/O control registers F2h and F3h.
QPair<int, int> selectPins(const ProductSim &sim)
{
    const QByteArray control = sim.readMemory(0, 0xA0, 0xF2, 2);
    if (control.size() != 2)
        return {-1, -1};
    return {(quint8(control.at(0)) >> 7) & 1, quint8(control.at(1)) & 1};
}

} // namespace

class tst_Va39002Sim : public QObject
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

void tst_Va39002Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va39001/va39001.dat"),
         QStringLiteral("products/va39001/va39001-v2.dat"),
         QStringLiteral("corvanedat/legendsconvert.dat"),
         QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va39002Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va39002Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_Va39002Sim::cleanup()
{
    m_unit.reset();
}

void tst_Va39002Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    QTest::newRow("rev1 paced") << 1 << "Va39002" << int(ProductSim::Paced);
    QTest::newRow("rev2 byte pieces") << 2 << "Va39002v2" << int(ProductSim::Pieces);
}

void tst_Va39002Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    // Connecting and the factory defaults go fast; the road itself at the case's pace.
    QCOMPARE(m_unit->identify(va39002Image(revision), Va39002Port, quint32(revision)),
             QStringLiteral("VA39-002 %1 %2").arg(revision).arg(className));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(bool(qobject_cast<Va39002Modelv2 *>(product->model)), revision == 2);
    if (revision == 2) {
        // Rows 56 and 90 have no wiper: 30 copies on 1.AA registers 20h-3Dh.
        int copies = 0;
        for (Field *field : qAsConst(product->fields)) {
            if (auto *proxy = qobject_cast<IdentityProxyField *>(field)) {
                QCOMPARE(proxy->device()->busAddress(), 0xAA);
                QCOMPARE(proxy->memoryAddress(), 0x20 + copies);
                ++copies;
            }
        }
        QCOMPARE(copies, 30);
    }
    QVERIFY(m_unit->programDefaults(product.get()));
    QCOMPARE(selectPins(m_unit->sim()), qMakePair(1, 0));
    m_unit->sim().setDelivery(ProductSim::Delivery(delivery));

    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA39-002."));
    QCOMPARE(product->model->data(product->model->index(Va39002Model::J1Pin20Row, 0), Qt::EditRole).toInt(), 0);
    QVERIFY(!product->isModified());

    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(Va39002Model::J1Pin20Row, 0), 1, Qt::EditRole));
    QVERIFY(values->setData(values->index(10, 0), QStringLiteral("NAV3"), Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VA39-002!"));
    QVERIFY(!product->isModified());
    QCOMPARE(selectPins(m_unit->sim()), qMakePair(0, 1));
    if (revision == 1) {
        // Buttons 9 and 19 keep their places and are written blank.
        QCOMPARE(m_unit->sim().readMemory(1, 0xA8, 0x20, 4), QByteArray::fromHex("2D2D2D2D"));
        QCOMPARE(m_unit->sim().readMemory(1, 0xAA, 0x08, 4), QByteArray::fromHex("2D2D2D2D"));
        QCOMPARE(m_unit->sim().readMemory(1, 0xA8, 0x24, 4), QByteArray("NAV3"));
    } else {
        // Legend 10 sits where the VA39-001 keeps legend 9.
        QCOMPARE(m_unit->sim().readMemory(1, 0xA8, 0x20, 4), QByteArray("NAV3"));
    }

    // A fresh object knows nothing of the edit: the choice comes back from the select pins.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA39-002."));
    QCOMPARE(fresh->model->data(fresh->model->index(Va39002Model::J1Pin20Row, 0), Qt::EditRole).toInt(), 1);
    QCOMPARE(fresh->model->data(fresh->model->index(10, 0), Qt::EditRole).toString(), QStringLiteral("NAV3"));
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va39002Sim)
#include "tst_va39002sim.moc"
