// A simulated VA15-001 as the program meets it: identified from its header through the catalogue,
// made by class id with its six panels, read, edited, written with verify and read back by a
// fresh product; the unit's memory changed only where the edits and the header stamp belong; the
// configuration saved to a data file and reopened.
#ifndef Q_MOC_RUN
#include "application.h"
#include "audiosystemsmodel.h"
#include "cvnproduct.h"
#include "nonaircraftradios.h"
#include "productdataheader.h"
#include "simulatedunit.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "va15001.h"
#include "va15001connectormaps.h"
#include "va15001model.h"
#include "va15001settingspanel.h"
#include "vcore.h"

#include <QMap>

#include <memory>
#endif

namespace {

constexpr int Va15001SimPort = 13;
const QString Va15001ReadDone = QStringLiteral("Finished reading data from the VA15-001.");
const QString Va15001WriteDone = QStringLiteral("Finished writing data to the VA15-001!");
// The stamp a write puts into the header: program version, time and data CRC.
constexpr int Va15001StampOffset = 0x28;
constexpr int Va15001HeaderBytes = 0x38;

QString va15001SimImage()
{
    return QFINDTESTDATA("../../../../../tools/productsim/images/va15-001.json");
}

// The header EEPROM and the wipers of the two potentiometers.
const QList<CorvaneTest::UnitChip> va15001SimChips{{0xA0, 0x100}, {0xA2, 4}, {0xA4, 4}};

QVariant va15001Value(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole);
}

} // namespace

class tst_Va15001Sim : public QObject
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

void tst_Va15001Sim::initTestCase()
{
    // The headers it writes name the program, as the program's own do.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va15001/va15001.dat"), QStringLiteral("corvanedat/audiosystems.csv"),
               QStringLiteral("corvanedat/non-aircraftradios.csv"), QStringLiteral("corvanedat/products.dat")}));
    // As the application makes them at start-up.
    AudioSystemsModel::destroyInstance();
    g_nonAircraftRadios = new NonAircraftRadios(this);
    g_nonAircraftRadiosSectionPanel = new NonAircraftRadiosSectionPanel;
}

void tst_Va15001Sim::cleanupTestCase()
{
    delete g_nonAircraftRadiosSectionPanel;
    g_nonAircraftRadiosSectionPanel = nullptr;
    AudioSystemsSectionPanel::destroyInstance();
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
    SimulatedUnit::tearDownProgram();
}

void tst_Va15001Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_Va15001Sim::cleanup()
{
    m_unit.reset();
}

void tst_Va15001Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("delivery");
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("byte pieces") << int(ProductSim::Pieces);
}

void tst_Va15001Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, delivery);
    QCOMPARE(m_unit->identify(va15001SimImage(), Va15001SimPort, 15), QStringLiteral("VA15-001 1 Va15001"));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(QStringLiteral("Va15001"));
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), QStringLiteral("Va15001"));
    QCOMPARE(product->panels.size(), 6);
    QVERIFY(qobject_cast<Va15001SettingsPanel *>(product->sectionWidget(2)));
    QCOMPARE(product->sectionWidget(3), static_cast<SectionPanel *>(AudioSystemsSectionPanel::instance()));
    QCOMPARE(product->sectionWidget(4), static_cast<SectionPanel *>(g_nonAircraftRadiosSectionPanel));
    QVERIFY(qobject_cast<Va15001ConnectorMapPanel *>(product->sectionWidget(5)));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(5));
    // The id past the last panel adds none.
    product->createPanel(6);
    QCOMPARE(product->panels.size(), 6);
    ProductSim &sim = m_unit->sim();
    sim.setDelivery(ProductSim::Delivery(delivery));

    product->readProduct();
    QCOMPARE(m_unit->status(), Va15001ReadDone);
    QVERIFY(!product->isModified());
    const ProductDataHeader *header = product->productDataHeader(ProductDataHeader::CurrentHeader);
    QCOMPARE(header->calculatedHeaderCrc(), header->headerCrc());
    QCOMPARE(header->fileDataCrc(), header->productDataCrc());
    QCOMPARE(header->serialNumber(), QStringLiteral("1234"));
    // The unit's configuration: the first audio system and radio, the switches off.
    QCOMPARE(va15001Value(product.get(), Va15001Model::AudioSystemRow).toInt(), 1);
    QCOMPARE(va15001Value(product.get(), Va15001Model::RadioRow).toInt(), 1);
    QCOMPARE(va15001Value(product.get(), Va15001Model::MicBiasRow).toInt(), 0);
    QCOMPARE(va15001Value(product.get(), Va15001Model::SidetoneEnabledRow).toInt(), 0);

    // Sidetone on (its level goes to the table's default) and another receive level.
    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(Va15001Model::SidetoneEnabledRow, 0), 1, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va15001Model::RxAttenuatePlusRow, 0), QStringLiteral("2.00"), Qt::EditRole));
    const QStringList shown{values->data(values->index(Va15001Model::SidetonePlusRow, 0)).toString(),
                            values->data(values->index(Va15001Model::RxAttenuatePlusRow, 0)).toString()};
    QCOMPARE(shown, (QStringList{"-12 dB", "2.00 Vrms"}));

    const QMap<QString, QByteArray> before = CorvaneTest::unitMemory(sim, va15001SimChips);
    product->writeProduct();
    QCOMPARE(m_unit->status(), Va15001WriteDone);
    QVERIFY(!product->isModified());
    const QMap<QString, QByteArray> after = CorvaneTest::unitMemory(sim, va15001SimChips);
    // The sidetone switch, both legs of the sidetone and of the receive level.
    QCOMPARE(CorvaneTest::unitMemoryChanges(before, after, Va15001StampOffset, Va15001HeaderBytes), (QStringList{"A0.40", "A4.00", "A4.01", "A4.02", "A4.03"}));
    QCOMPARE(after.value("A4"), QByteArray::fromHex("4040B6B6"));
    const ProductDataHeader *written = product->productDataHeader(ProductDataHeader::ReadHeader);
    QCOMPARE(after.value("A0").mid(Va15001StampOffset, Va15001HeaderBytes - Va15001StampOffset),
             const_cast<ProductDataHeader *>(written)->data().mid(Va15001StampOffset,
                                                                  Va15001HeaderBytes - Va15001StampOffset));

    // A fresh object knows nothing of the edits: the unit gives them back.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("Va15001"));
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), Va15001ReadDone);
    QCOMPARE(va15001Value(fresh.get(), Va15001Model::SidetoneEnabledRow).toInt(), 1);
    QCOMPARE((QStringList{fresh->model->data(fresh->model->index(Va15001Model::SidetonePlusRow, 0)).toString(),
                          fresh->model->data(fresh->model->index(Va15001Model::RxAttenuatePlusRow, 0)).toString()}),
             shown);
    const ProductDataHeader *reread = fresh->productDataHeader(ProductDataHeader::CurrentHeader);
    QCOMPARE(reread->fileDataCrc(), reread->productDataCrc());
    QCOMPARE(reread->calculatedHeaderCrc(), reread->headerCrc());

    // Saved to a data file and reopened by another object.
    const QString path = VCore::programPath(QStringLiteral("va15001-sim.cvn"));
    QVERIFY(fresh->writeFile(path));
    SimulatedUnit::ProductPtr reopened(CvnProduct::createProduct("Va15001"));
    QVERIFY(reopened);
    QVERIFY(reopened->readFile(path));
    for (int row = 0; row < Va15001Model::RowCount; ++row)
        QVERIFY2(CvnModel::sameValue(va15001Value(reopened.get(), row), va15001Value(fresh.get(), row)),
                 qPrintable(QStringLiteral("row %1").arg(row)));
    QVERIFY(!reopened->isModified());
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va15001Sim)
#include "tst_va15001sim.moc"
