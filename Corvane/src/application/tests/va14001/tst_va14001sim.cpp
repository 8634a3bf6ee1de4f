// A simulated VA14-001 of each hardware version as the program meets it: identified from its
// header through the catalogue, made with its nine panels, then read, edited, written with
// verify and read back by a fresh product.
#ifndef Q_MOC_RUN
#include "accesscontrolcase.h"
#include "application.h"
#include "connectormappanel.h"
#include "cvnproduct.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va14001.h"
#include "va14001model.h"
#include "va14001modelv2.h"
#include "va14001settingspanel.h"

#include <memory>
#endif

namespace {

constexpr int Va14001SimPort = 11;

QString va14001SimImage(int version)
{
    return QFINDTESTDATA(version == 2 ? "../../../../../tools/productsim/images/va14-001-v2.json"
                                      : "../../../../../tools/productsim/images/va14-001.json");
}

int va14001SimRow(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

} // namespace

class tst_Va14001Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void wiperWriteIntoAccessControl_retryStoresTheLevel();
    void wiperWriteIntoAccessControl_laterWipersStoredAgain();

private:
    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_Va14001Sim::initTestCase()
{
    // The headers it writes name the program, as the program's own do.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va14001/va14001.dat"), QStringLiteral("products/va14001/va14001-v2.dat"),
               QStringLiteral("corvanedat/audiosystems.csv"), QStringLiteral("corvanedat/musicsystems.csv"),
               QStringLiteral("corvanedat/bluetoothdevices.csv"), QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va14001Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va14001Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_Va14001Sim::cleanup()
{
    m_unit.reset();
}

void tst_Va14001Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    QTest::newRow("v1 paced") << 1 << "Va14001" << int(ProductSim::Paced);
    QTest::newRow("v2 byte pieces") << 2 << "Va14001v2" << int(ProductSim::Pieces);
}

void tst_Va14001Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, version);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    QCOMPARE(m_unit->identify(va14001SimImage(version), Va14001SimPort, quint32(version)),
             QStringLiteral("VA14-001 %1 %2").arg(version).arg(className));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(bool(qobject_cast<Va14001Modelv2 *>(product->model)), version == 2);
    QCOMPARE(product->panelCount(), 9);
    QVERIFY(qobject_cast<Va14001SettingsPanel *>(product->sectionWidget(2)));
    QVERIFY(product->connectorMapPanel());
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(7));
    m_unit->sim().setDelivery(ProductSim::Delivery(delivery));

    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA14-001."));
    QVERIFY(!product->isModified());

    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(Va14001Model::SecurityRow, 0), 1, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va14001Model::BluetoothSourceRow, 0), 1, Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VA14-001!"));
    QVERIFY(!product->isModified());
    if (version == 1) {
        // The verified write is followed by the module's: security went to the module too.
        QVERIFY2(m_unit->sim().bluetoothSettings().value(QStringLiteral("security")).toString() != QLatin1String("NORMAL"),
                 qPrintable(m_unit->sim().bluetoothCommands().join(QLatin1Char('|'))));
    }

    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA14-001."));
    QCOMPARE(va14001SimRow(fresh.get(), Va14001Model::SecurityRow), 1);
    QCOMPARE(va14001SimRow(fresh.get(), Va14001Model::BluetoothSourceRow), 1);
    fresh->setConnected(false);
    product->setConnected(false);
}

// U5E's wiper write whose register byte 00h arrives 08h puts a level of 80h or more into its
// access control register, whose volatile bit then keeps every later wiper write out of the
// IVRs: the update fails and the register goes back; the retry stores the level.
void tst_Va14001Sim::wiperWriteIntoAccessControl_retryStoresTheLevel()
{
    QCOMPARE(m_unit->identify(va14001SimImage(1), Va14001SimPort, 1u), QStringLiteral("VA14-001 1 Va14001"));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(QStringLiteral("Va14001"));
    QVERIFY(product);
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA14-001."));
    CorvaneTest::wiperWriteIntoAccessControl(
        &*product, m_unit->sim(), [this] { return m_unit->status(); }, Device::TypeX95840, 3,
        [](quint8 level) { return level >= 0x80; });
}

// A full write whose frame for U5E's wiper 0 lands in the access control register with its
// volatile bit set: the later wipers play levels their IVRs do not hold until they are written
// again into both.
void tst_Va14001Sim::wiperWriteIntoAccessControl_laterWipersStoredAgain()
{
    QCOMPARE(m_unit->identify(va14001SimImage(1), Va14001SimPort, 1u), QStringLiteral("VA14-001 1 Va14001"));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(QStringLiteral("Va14001"));
    QVERIFY(product);
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA14-001."));
    CorvaneTest::laterWipersWhileAccessControlVolatile(&*product, m_unit->sim(), [this] { return m_unit->status(); },
                                                       Device::TypeX95840, 3);
}

CORVANE_TEST_MAIN(tst_Va14001Sim)
#include "tst_va14001sim.moc"
