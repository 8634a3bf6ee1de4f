// A simulated VA16-100 of each hardware version as the program meets it: identified from its
// header through the catalogue, made with its five panels, then read, edited, written with
// verify and read back by a fresh product.
#ifndef Q_MOC_RUN
#include "application.h"
#include "connectormappanel.h"
#include "cvnproduct.h"
#include "device.h"
#include "identityproxyfield.h"
#include "productdataheader.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va16100model.h"
#include "va16100modelv2.h"
#include "va16100settingspanel.h"

#include <memory>
#endif

namespace {

constexpr int Va16100SimPort = 13;
constexpr int Va16100SimHeaderAddress = 0xA0;
// The header of the second hardware: 36 bytes, the last 4 of them its data CRC, so bytes 0 to 31
// are what a write has to leave alone. The level copies start at 24h, which is 36, directly behind
// it.
constexpr int Va16100SimShortHeader = 36;
constexpr int Va16100SimCrcBytes = 4;
constexpr int Va16100SimCopies = 0x24;
constexpr int Va16100SimInputPots = 0x50;

// Every version but 2 gets the first hardware's image. QFINDTESTDATA returns an empty string when
// the file is not found.
QString va16100SimImage(int version)
{
    return QFINDTESTDATA(version == 2 ? "../../../../../tools/productsim/images/va16-100-v2.json"
                                      : "../../../../../tools/productsim/images/va16-100.json");
}

int va16100SimRow(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so a row starts with a simulated unit
// of its own and sees no edits or writes of the row before.
class tst_Va16100Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void secondHardware_showsTheLevelCopies();

private:
    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_Va16100Sim::initTestCase()
{
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va16100/va16100.dat"), QStringLiteral("products/va16100/va16100-v2.dat"),
               QStringLiteral("corvanedat/audiosystems.csv"), QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va16100Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va16100Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

// Runs after a failed check too, since QVERIFY and QCOMPARE only return from the test function.
// The test's own product pointers are out of scope by then, so the unit goes last.
void tst_Va16100Sim::cleanup()
{
    m_unit.reset();
}

void tst_Va16100Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    // The delivery travels as an int because the column is declared as one; the test casts it back
    // to the enum.
    QTest::newRow("v1 paced") << 1 << "Va16100" << int(ProductSim::Paced);
    QTest::newRow("v1 byte pieces") << 1 << "Va16100" << int(ProductSim::Pieces);
    QTest::newRow("v2 paced") << 2 << "Va16100v2" << int(ProductSim::Paced);
    QTest::newRow("v2 byte pieces") << 2 << "Va16100v2" << int(ProductSim::Pieces);
}

void tst_Va16100Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, version);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    QCOMPARE(m_unit->identify(va16100SimImage(version), Va16100SimPort, quint32(version)),
             QStringLiteral("VA16-100 %1 %2").arg(version).arg(className));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    // Checked both ways: version 2 must have the v2 model and version 1 must not.
    QCOMPARE(bool(qobject_cast<Va16100Modelv2 *>(product->model)), version == 2);
    QCOMPARE(product->panels.size(), 5);
    QVERIFY(qobject_cast<Va16100SettingsPanel *>(product->sectionWidget(2)));
    QVERIFY(product->connectorMapPanel());
    // The cast gives both sides one pointer type, which QCOMPARE needs. The connector map is the
    // last of the five panels, index 4.
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->sectionWidget(4));
    // Set only after identification, so the row's delivery governs the reads and the write below.
    m_unit->sim().setDelivery(ProductSim::Delivery(delivery));
    const QByteArray headerBefore = m_unit->sim().readMemory(0, Va16100SimHeaderAddress, 0, Va16100SimShortHeader);

    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA16-100."));
    QVERIFY(!product->isModified());

    // The new values are derived from those just read, 0 becoming 1 and anything else 0, so both
    // edits are real changes whatever the image holds.
    const int priority = va16100SimRow(product.get(), Va16100Model::Group1PriorityRow) == 0 ? 1 : 0;
    const int mode = va16100SimRow(product.get(), Va16100Model::GroupModeRow) == 0 ? 1 : 0;
    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(Va16100Model::Group1PriorityRow, 0), priority, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va16100Model::GroupModeRow, 0), mode, Qt::EditRole));
    // A level too: on the second hardware its wiper and its copy change together.
    const int levelRow = Va16100Model::Input1LevelRow;
    const QByteArray levelBefore = product->model->toEmbedded(levelRow);
    const QModelIndex level = values->index(levelRow, 0);
    // The level goes to its default, or to the level of code 06h when the default is already
    // shown.
    const QVariant standard = values->data(values->index(levelRow, CvnModel::DefaultValueColumn), Qt::EditRole);
    QVERIFY(values->setData(level,
                            level.data(Qt::EditRole) == standard
                                ? product->model->fromEmbedded(levelRow, QByteArray(1, '\x06'))
                                : standard,
                            Qt::EditRole));
    // Taken before the write, so the later comparisons are with the edit itself and not with
    // anything the write may leave in the model.
    const QByteArray levelCode = product->model->toEmbedded(Va16100Model::Input1LevelRow);
    // Two levels that differ in the model could still share a code; the wiper check after the
    // write would then pass without any change in the unit.
    QVERIFY(levelCode != levelBefore);
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VA16-100!"));
    QVERIFY(!product->isModified());
    if (version == 2) {
        // The short header keeps all but its data CRC; the level copies behind it follow the wipers.
        const QByteArray header = m_unit->sim().readMemory(0, Va16100SimHeaderAddress, 0, Va16100SimShortHeader);
        QCOMPARE(header.left(Va16100SimShortHeader - Va16100SimCrcBytes),
                 headerBefore.left(Va16100SimShortHeader - Va16100SimCrcBytes));
        // The proxy fields must come in address order without a gap: the first at 24h, the
        // eighteenth at 35h. Each copy byte is compared with the wiper byte of its source field,
        // read from that field's own device.
        int copies = 0;
        for (const Field *field : qAsConst(product->fields)) {
            const auto *proxy = qobject_cast<const IdentityProxyField *>(field);
            if (!proxy)
                continue;
            const Field *wiper = proxy->source();
            QCOMPARE(proxy->memoryAddress(), Va16100SimCopies + copies++);
            QCOMPARE(m_unit->sim().readMemory(0, Va16100SimHeaderAddress, proxy->memoryAddress(), 1),
                     m_unit->sim().readMemory(0, quint8(wiper->device()->busAddress()), wiper->memoryAddress(), 1));
        }
        // Without the count the loop would also pass if no field were a proxy.
        QCOMPARE(copies, 18);
        // The loop shows only that copies and wipers agree. This shows that input 1's wiper holds
        // the edited code, and so its copy does too.
        QCOMPARE(m_unit->sim().readMemory(0, Va16100SimInputPots, 0, 1), levelCode);
    }

    // This product was never given the edits, so the values it shows after its read have to come
    // from the unit.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA16-100."));
    QCOMPARE(va16100SimRow(fresh.get(), Va16100Model::Group1PriorityRow), priority);
    QCOMPARE(va16100SimRow(fresh.get(), Va16100Model::GroupModeRow), mode);
    QCOMPARE(fresh->model->toEmbedded(Va16100Model::Input1LevelRow), levelCode);
    QCOMPARE(fresh->productDataHeader(ProductDataHeader::ReadHeader)->size(),
             version == 2 ? Va16100SimShortHeader : 56);
    fresh->setConnected(false);
    product->setConnected(false);
}

// The X9408 wipers of the second hardware are not what a read shows: the copies kept behind the
// header are. Input 1's wiper at 10h, its copy at 20h: the level of code 20h is shown.
void tst_Va16100Sim::secondHardware_showsTheLevelCopies()
{
    QCOMPARE(m_unit->identify(va16100SimImage(2), Va16100SimPort, 2), QStringLiteral("VA16-100 2 Va16100v2"));
    m_unit->sim().setDelivery(ProductSim::Fast);
    // Both bytes go straight into the simulated memory before the product is made, so wiper and
    // copy disagree without any write by the program.
    QVERIFY(m_unit->sim().writeMemory(0, Va16100SimInputPots, 0, QByteArray(1, '\x10')));
    QVERIFY(m_unit->sim().writeMemory(0, Va16100SimHeaderAddress, Va16100SimCopies, QByteArray(1, '\x20')));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(QStringLiteral("Va16100v2"));
    QVERIFY(product);
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA16-100."));
    auto *model = qobject_cast<Va16100Model *>(product->model);
    QVERIFY(model);
    const int row = Va16100Model::Input1LevelRow;
    QCOMPARE(model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole),
             model->fromEmbedded(row, QByteArray(1, '\x20')));
    // If codes 10h and 20h gave the same level, the comparison above could not tell the copy from
    // the wiper.
    QVERIFY(model->fromEmbedded(row, QByteArray(1, '\x20')) != model->fromEmbedded(row, QByteArray(1, '\x10')));
    // The way back as well: the shown level converts to the copy's code, not to the wiper's 10h.
    QCOMPARE(model->toEmbedded(row), QByteArray(1, '\x20'));
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va16100Sim)
#include "tst_va16100sim.moc"
