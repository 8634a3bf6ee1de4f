// A simulated VA18-002 as the program meets it: identified from its header through the catalogue,
// made by class id with its own panels, read, edited, written with verify at 9600 baud and read
// back by a fresh product; its data file is the VA15-001's but for the product code.
#ifndef Q_MOC_RUN
#include "application.h"
#include "audiosystemsmodel.h"
#include "cvnproduct.h"
#include "nonaircraftradios.h"
#include "productdataheader.h"
#include "simulatedunit.h"
#include "tableeditsectionpanels.h"
#include "testmain.h"
#include "va18002.h"
#include "va18002connectormaps.h"
#include "va18002model.h"
#include "va18002settingspanel.h"
#include "vcore.h"

#include <QFile>
#include <QMap>

#include <memory>
#endif

namespace {

constexpr int Va18002SimPort = 14;
const QString Va18002ReadDone = QStringLiteral("Finished reading data from the VA18-002.");
const QString Va18002WriteDone = QStringLiteral("Finished writing data to the VA18-002!");
// The stamp a write puts into the header: program version, time and data CRC.
constexpr int Va18002StampOffset = 0x28;
// Passed with the stamp's offset to the compare of the unit's memory. The one data byte expected
// to change there, A0.40, lies past 38h and so still counts as a change.
constexpr int Va18002HeaderBytes = 0x38;

QString va18002SimImage()
{
    return QFINDTESTDATA("../../../../../tools/productsim/images/va18-002.json");
}

// The header EEPROM and the wipers of the two potentiometers.
const QList<CorvaneTest::UnitChip> va18002SimChips{{0xA0, 0x100}, {0xA2, 4}, {0xA4, 4}};

QVariant va18002Value(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, 0), Qt::EditRole);
}

// A file that can't be opened gives an empty list, so callers must check the size: two empty lists
// would compare equal.
QStringList va18002FileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

} // namespace

class tst_Va18002Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identify_readEditWriteReadBack();
    void dataFile_differsFromVa15001OnlyInProduct();

private:
    // Kept as a member because a failed check returns from the test function at once;
    // cleanupTestCase() can then still drop the unit before the shared tables and panels go.
    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_Va18002Sim::initTestCase()
{
    // Set before any product is made, since a write stamps the program version into the header.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va15001/va15001.dat"), QStringLiteral("corvanedat/audiosystems.csv"),
               QStringLiteral("corvanedat/non-aircraftradios.csv"), QStringLiteral("corvanedat/products.dat")}));
    AudioSystemsModel::destroyInstance();
    // The radio table has a parent and the panel has none. Both are still deleted by hand in
    // cleanupTestCase(), which fixes their order; a deleted QObject leaves its parent, so the
    // table isn't deleted twice.
    g_nonAircraftRadios = new NonAircraftRadios(this);
    g_nonAircraftRadiosSectionPanel = new NonAircraftRadiosSectionPanel;
}

void tst_Va18002Sim::cleanupTestCase()
{
    // Teardown runs from user to used: the unit first, then each panel before the table or model
    // it goes with, and the program folder last.
    m_unit.reset();
    delete g_nonAircraftRadiosSectionPanel;
    g_nonAircraftRadiosSectionPanel = nullptr;
    AudioSystemsSectionPanel::destroyInstance();
    delete g_nonAircraftRadios;
    g_nonAircraftRadios = nullptr;
    AudioSystemsModel::destroyInstance();
    SimulatedUnit::tearDownProgram();
}

void tst_Va18002Sim::identify_readEditWriteReadBack()
{
    m_unit = std::make_unique<SimulatedUnit>();
    QCOMPARE(m_unit->identify(va18002SimImage(), Va18002SimPort, 18), QStringLiteral("VA18-002 1 Va18002"));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(QStringLiteral("Va18002"));
    QVERIFY(product);
    // Comparing the meta-objects asks for exactly this class; a qobject_cast would also accept a
    // subclass.
    QCOMPARE(product->metaObject(), &Va18002::staticMetaObject);
    QCOMPARE(product->panels.size(), 6);
    QVERIFY(qobject_cast<Va18002SettingsPanel *>(product->sectionWidget(2)));
    QVERIFY(qobject_cast<Va18002ConnectorMapPanel *>(product->connectorMapPanel()));
    ProductSim &sim = m_unit->sim();
    // From here on both reads and the write run at the line's pace.
    sim.setDelivery(ProductSim::Paced);

    product->readProduct();
    QCOMPARE(m_unit->status(), Va18002ReadDone);
    QVERIFY(!product->isModified());
    const ProductDataHeader *header = product->productDataHeader(ProductDataHeader::CurrentHeader);
    QCOMPARE(header->calculatedHeaderCrc(), header->headerCrc());
    QCOMPARE(header->fileDataCrc(), header->productDataCrc());
    QCOMPARE(va18002Value(product.get(), Va18002Model::AudioSystemRow).toInt(), 1);
    // Sidetone starts off, so setting it to 1 below is a real change that the write has to carry
    // to the unit.
    QCOMPARE(va18002Value(product.get(), Va18002Model::SidetoneEnabledRow).toInt(), 0);

    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(Va18002Model::SidetoneEnabledRow, 0), 1, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va18002Model::RxAttenuatePlusRow, 0), QStringLiteral("2.00"), Qt::EditRole));
    const QStringList shown{values->data(values->index(Va18002Model::SidetonePlusRow, 0)).toString(),
                            values->data(values->index(Va18002Model::RxAttenuatePlusRow, 0)).toString()};
    // The sidetone level was not set here: "-12 dB" is what its row shows once sidetone is
    // enabled. The extra parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(shown, (QStringList{"-12 dB", "2.00 Vrms"}));

    const QMap<QString, QByteArray> before = CorvaneTest::unitMemory(sim, va18002SimChips);
    product->writeProduct();
    QCOMPARE(m_unit->status(), Va18002WriteDone);
    QVERIFY(!product->isModified());
    const QMap<QString, QByteArray> after = CorvaneTest::unitMemory(sim, va18002SimChips);
    // Just one header chip byte outside the stamp and the four wipers of A4 may change. A changed
    // wiper of A2 would add an entry and fail the test.
    QCOMPARE(CorvaneTest::unitMemoryChanges(before, after, Va18002StampOffset, Va18002HeaderBytes),
             (QStringList{"A0.40", "A4.00", "A4.01", "A4.02", "A4.03"}));
    // The wipers go in pairs: 0 and 1 hold 40h, 2 and 3 hold B6h.
    QCOMPARE(after.value("A4"), QByteArray::fromHex("4040B6B6"));
    // The model code stays the panel's.
    QCOMPARE(after.value("A0").left(8), QByteArray("VA18-002"));

    // A second object on the same unit has not seen the edits, so the values it shows after its
    // read come from the unit's memory.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("Va18002"));
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), Va18002ReadDone);
    QCOMPARE(va18002Value(fresh.get(), Va18002Model::SidetoneEnabledRow).toInt(), 1);
    QCOMPARE((QStringList{fresh->model->data(fresh->model->index(Va18002Model::SidetonePlusRow, 0)).toString(),
                          fresh->model->data(fresh->model->index(Va18002Model::RxAttenuatePlusRow, 0)).toString()}),
             shown);
    fresh->setConnected(false);
    product->setConnected(false);
}

// The same settings saved by a VA18-002 and by a VA15-001.
void tst_Va18002Sim::dataFile_differsFromVa15001OnlyInProduct()
{
    QMap<QString, QStringList> saved;
    for (const char *className : {"Va18002", "Va15001"}) {
        SimulatedUnit::ProductPtr product(CvnProduct::createProduct(className));
        QVERIFY(product);
        product->model->newFile();
        QAbstractItemModel *values = product->model;
        QVERIFY(values->setData(values->index(Va18002Model::RadioRow, 0), 2, Qt::EditRole));
        QVERIFY(values->setData(values->index(Va18002Model::SidetoneEnabledRow, 0), 1, Qt::EditRole));
        QVERIFY(values->setData(values->index(Va18002Model::CommentsRow, 0), QStringLiteral("rack 2"), Qt::EditRole));
        const QString path = VCore::programPath(QStringLiteral("%1.cvn").arg(QLatin1String(className)));
        QVERIFY(product->writeFile(path));
        saved.insert(QLatin1String(className), va18002FileLines(path));
    }
    const QStringList panel = saved.value("Va18002");
    const QStringList adapter = saved.value("Va15001");
    // Equal sizes must be proven first, as the loop below indexes both lists by the first one's
    // size.
    QCOMPARE(panel.size(), adapter.size());
    // Rules out two unreadable or nearly empty files, which would otherwise match.
    QVERIFY(panel.size() > 20);
    QStringList differing;
    for (int i = 0; i < panel.size(); ++i) {
        // Collects every differing pair instead of stopping at the first, so a failure shows them
        // together.
        if (panel.at(i) != adapter.at(i))
            differing << panel.at(i) + QStringLiteral(" / ") + adapter.at(i);
    }
    // The whole list is compared: a second differing line fails the test, and so does a product
    // line that is the same in both files.
    QCOMPARE(differing, (QStringList{"Product=VA18-002 / Product=VA15-001"}));
}

CORVANE_TEST_MAIN(tst_Va18002Sim)
#include "tst_va18002sim.moc"
