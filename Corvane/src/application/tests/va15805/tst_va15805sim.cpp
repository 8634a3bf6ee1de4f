// A simulated VA15-805 as the program meets it: identified from its header through the
// catalogue, made with its six panels, then read, edited, written with verify and read back by a
// fresh product at 9600-baud pacing; its configuration saved and opened again from a data file.
#ifndef Q_MOC_RUN
#include "application.h"
#include "connectormappanel.h"
#include "cvnproduct.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va15805fixtures.h"
#include "va15805model.h"
#include "va15805settingspanel.h"

#include <memory>
#endif

namespace {

constexpr int Va15805SimPort = 12;

QString va15805SimImage()
{
    return QFINDTESTDATA("../../../../../tools/productsim/images/va15-805.json");
}

QVariant va15805SimRow(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

QVariant va15805SimDisplay(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::DisplayRole);
}

} // namespace

class tst_Va15805Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identify_readEditWriteReadBack();

private:
    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_Va15805Sim::initTestCase()
{
    // The headers it writes name the program, as the program's own do.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va15805/va15805.dat"), QStringLiteral("corvanedat/products.dat")}));
    QVERIFY(Va15805Fixtures::install(this));
}

void tst_Va15805Sim::cleanupTestCase()
{
    m_unit.reset();
    Va15805Fixtures::uninstall();
    SimulatedUnit::tearDownProgram();
}

void tst_Va15805Sim::identify_readEditWriteReadBack()
{
    m_unit = std::make_unique<SimulatedUnit>();
    QCOMPARE(m_unit->identify(va15805SimImage(), Va15805SimPort, 805u), QStringLiteral("VA15-805 1 Va15805"));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(QStringLiteral("Va15805"));
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), QStringLiteral("Va15805"));
    QCOMPARE(product->panelCount(), 7);
    QCOMPARE(product->panels.size(), 6);
    QVERIFY(qobject_cast<Va15805SettingsPanel *>(product->sectionWidget(2)));
    QVERIFY(product->connectorMapPanel());
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(5));

    ProductSim &sim = m_unit->sim();
    sim.setDelivery(ProductSim::Paced);
    // A unit whose mic bias was switched off elsewhere.
    QVERIFY(sim.writeMemory(0, 0xA2, 2, QByteArray("\xFF", 1)));
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA15-805."));
    QVERIFY(!product->isModified());
    // The image holds the program's defaults: the default headset and intercom and their levels.
    QCOMPARE(va15805SimRow(product.get(), Va15805Model::HeadsetRow), QVariant(22));
    QCOMPARE(va15805SimRow(product.get(), Va15805Model::IntercomRow), QVariant(1));
    QCOMPARE(va15805SimRow(product.get(), Va15805Model::MicLevelPlusRow).toString(), QStringLiteral("500.000"));
    QCOMPARE(va15805SimRow(product.get(), Va15805Model::PhonesLevelPlusRow).toString(), QStringLiteral("3.87"));
    QCOMPARE(va15805SimDisplay(product.get(), Va15805Model::MicBiasRow).toString(), QStringLiteral("Off"));

    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(Va15805Model::IntercomRow, 0), 2, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va15805Model::HeadsetRow, 0), 33, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va15805Model::PhonesLevelPlusRow, 0), QStringLiteral("2.75"), Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VA15-805!"));
    QVERIFY(!product->isModified());
    // 150 mVrms is entry 4 of 11 of the mic table, 2.75 Vrms entry 4 of 9 of the 225-ohm table;
    // both legs alike, the mic bias on.
    QCOMPARE(sim.readMemory(0, 0xA2, 0, 3), QByteArray("\x66\x66\x00", 3));
    QCOMPARE(sim.readMemory(0, 0xA4, 2, 2), QByteArray("\x80\x80", 2));
    QCOMPARE(sim.readMemory(0, 0xA0, 0x41, 2), QByteArray("\x02\x21", 2));

    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("Va15805"));
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA15-805."));
    for (int row = 0; row < Va15805Model::RowCount; ++row)
        QCOMPARE(va15805SimRow(fresh.get(), row), va15805SimRow(product.get(), row));
    QCOMPARE(va15805SimDisplay(fresh.get(), Va15805Model::MicBiasRow).toString(), QStringLiteral("On"));
    QCOMPARE(va15805SimRow(fresh.get(), Va15805Model::PhonesLevelPlusRow).toString(), QStringLiteral("2.75"));

    // The configuration kept in a data file and opened again by another product.
    const QString file = VCore::programPath(QStringLiteral("data/va15805-sim.cvn"));
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(fresh->writeFile(file));
    fresh->setConnected(false);
    // Opened away from the unit: a connected product would write what it opens.
    SimulatedUnit::ProductPtr opened = m_unit->connectedProduct(QStringLiteral("Va15805"));
    QVERIFY(opened);
    opened->setConnected(false);
    QVERIFY(opened->readFile(file));
    for (int row = 0; row < Va15805Model::RowCount; ++row)
        QCOMPARE(va15805SimRow(opened.get(), row), va15805SimRow(fresh.get(), row));
    QVERIFY(!opened->isModified());
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va15805Sim)
#include "tst_va15805sim.moc"
