// A simulated VA39-R03 of each board revision as the program meets it: identified from its
// header through the catalogue, then read, edited, written with verify and read back. In the GMA
// headset expansion the unit keeps the ICS-to-microphone level only as the type 2 loads wiper:
// a read takes it back from there, so that the next write does not put another level in. The
// Andrea tie line sets the type 2 loads at the top tap of their wiper on either board.
#ifndef Q_MOC_RUN
#include "application.h"
#include "cvnproduct.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va39r03.h"
#include "va39r03model.h"
#include "va39r03modelv2.h"

#include <memory>
#endif

namespace {

constexpr int Va39r03Port = 11;
// Legend 13 on the unit: 1.A8 from 30h, four bytes.
constexpr int Va39r03LegendBus = 1;
constexpr quint8 Va39r03LegendChip = 0xA8;
constexpr int Va39r03Legend13 = 0x30;
// A level of the ICS-to-microphone table other than its default.
const QString Va39r03MicLevel = QStringLiteral("0.300");
const QString Va39r03ReadStatus = QStringLiteral("Finished reading data from the VA39-R03.");
const QString Va39r03WriteStatus = QStringLiteral("Finished writing data to the VA39-R03!");

QString va39r03Image(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va39-r03-v2.json"
                                       : "../../../../../tools/productsim/images/va39-r03.json");
}

QVariant va39r03Value(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

} // namespace

class tst_Va39r03Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_keepsGmaMicLevel_data();
    void identify_readEditWriteReadBack_keepsGmaMicLevel();
    void andreaTieLine_writtenVerifiedAtTheWipersTopTap_data();
    void andreaTieLine_writtenVerifiedAtTheWipersTopTap();

private:
    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_Va39r03Sim::initTestCase()
{
    // The program's version goes into the header with every write; a version before 0.70 would
    // make the unit's build configuration read as "A".
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va39001/va39001.dat"), QStringLiteral("products/va39001/va39001-v2.dat"),
               QStringLiteral("products/va39r03/va39r03.dat"), QStringLiteral("products/va39r03/va39r03-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va39r03Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va39r03Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_Va39r03Sim::cleanup()
{
    m_unit.reset();
}

void tst_Va39r03Sim::identify_readEditWriteReadBack_keepsGmaMicLevel_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    QTest::newRow("rev1 paced") << 1 << "Va39R03" << int(ProductSim::Paced);
    QTest::newRow("rev2 byte pieces") << 2 << "Va39R03v2" << int(ProductSim::Pieces);
}

void tst_Va39r03Sim::identify_readEditWriteReadBack_keepsGmaMicLevel()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    // Connecting goes fast; the road itself at the case's pace.
    QCOMPARE(m_unit->identify(va39r03Image(revision), Va39r03Port, quint32(revision)),
             QStringLiteral("VA39-R03 %1 %2").arg(revision).arg(className));
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    QCOMPARE(bool(qobject_cast<Va39R03Modelv2 *>(product->model)), revision == 2);
    m_unit->sim().setDelivery(ProductSim::Delivery(delivery));

    // A unit as it leaves the factory holds the VA39-R03 defaults, and its data check agrees.
    product->readProduct();
    QCOMPARE(m_unit->status(), Va39r03ReadStatus);
    QVERIFY(!product->isModified());
    QCOMPARE(va39r03Value(*product, Va39R03Model::ModeOfOperationRow).toInt(), 0);
    QCOMPARE(va39r03Value(*product, Va39R03Model::IcsTieLineModeRow).toInt(), 0);
    const QVariant defaultLevel = product->model->defaultValue(Va39R03Model::IcsOutToMicRow);
    QVERIFY(defaultLevel.toString() != Va39r03MicLevel);
    QCOMPARE(va39r03Value(*product, Va39R03Model::IcsOutToMicRow).toString(), defaultLevel.toString());

    // The user picks the GMA headset expansion with another microphone level, and clears a legend.
    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(Va39R03Model::IcsTieLineModeRow, 0), 2, Qt::EditRole));
    QVERIFY(model->setData(model->index(Va39R03Model::IcsOutToMicRow, 0), Va39r03MicLevel, Qt::EditRole));
    QVERIFY(model->setData(model->index(13, 0), QStringLiteral("----"), Qt::EditRole));
    const QByteArray micWiper = product->model->toEmbedded(Va39R03Model::IcsOutToMicRow);
    QCOMPARE(product->model->toEmbedded(Va39001Model::IcsType2LoadsRow), micWiper);
    product->writeProduct();
    QCOMPARE(m_unit->status(), Va39r03WriteStatus);
    QVERIFY(!product->isModified());
    QCOMPARE(m_unit->sim().readMemory(Va39r03LegendBus, Va39r03LegendChip, Va39r03Legend13, 4), QByteArray("----"));
    product->setConnected(false);
    product.reset();

    // A fresh object knows nothing of the edit: the level comes back from the wiper, the data
    // check agrees, and a write of another change keeps the level in the unit. Unpaced from here.
    m_unit->sim().setDelivery(ProductSim::Pieces);
    const struct
    {
        const char *pass;
        const char *legend;
        const char *newLegend;
    } passes[] = {{"first read", "----", "MUTE"}, {"read after a write", "MUTE", "----"}};
    for (const auto &pass : passes) {
        SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(className);
        QVERIFY(fresh);
        fresh->readProduct();
        QVERIFY2(m_unit->status() == Va39r03ReadStatus, pass.pass);
        QVERIFY(!fresh->isModified());
        QCOMPARE(va39r03Value(*fresh, Va39R03Model::IcsTieLineModeRow).toInt(), 2);
        QCOMPARE(fresh->model->rxEmbeddedValue(Va39001Model::IcsType2LoadsRow), micWiper);
        QCOMPARE(va39r03Value(*fresh, Va39R03Model::IcsOutToMicRow).toString(), Va39r03MicLevel);
        QCOMPARE(va39r03Value(*fresh, 13).toString(), QLatin1String(pass.legend));
        QVERIFY(fresh->model->setData(fresh->model->index(13, 0), QLatin1String(pass.newLegend), Qt::EditRole));
        fresh->writeProduct();
        QVERIFY2(m_unit->status() == Va39r03WriteStatus, pass.pass);
        QCOMPARE(m_unit->sim().readMemory(Va39r03LegendBus, Va39r03LegendChip, Va39r03Legend13, 4), QByteArray(pass.newLegend));
        fresh->setConnected(false);
    }
}

void tst_Va39r03Sim::andreaTieLine_writtenVerifiedAtTheWipersTopTap_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    // The ICS loads' wipers (type 1, type 2) and the type 2 loads' top tap.
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("type1Wiper");
    QTest::addColumn<int>("type2Wiper");
    QTest::addColumn<int>("topTap");
    QTest::newRow("rev1 ISL22343") << 1 << "Va39R03" << 0xA0 << 3 << 1 << 0x7F;
    QTest::newRow("rev2 X9408") << 2 << "Va39R03v2" << 0x50 << 1 << 3 << 0x3F;
}

// The Andrea tie line puts the type 2 loads at full scale: the wiper's top tap, which the chip
// holds, so the write goes out and verifies; a read brings the mode back and the next write
// verifies again.
void tst_Va39r03Sim::andreaTieLine_writtenVerifiedAtTheWipersTopTap()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(int, chip);
    QFETCH(int, type1Wiper);
    QFETCH(int, type2Wiper);
    QFETCH(int, topTap);
    constexpr int loadsBus = 1;
    const QByteArray andreaType1Loads(1, '\x10');
    QCOMPARE(m_unit->identify(va39r03Image(revision), Va39r03Port, quint32(revision)),
             QStringLiteral("VA39-R03 %1 %2").arg(revision).arg(className));
    m_unit->setDelivery(ProductSim::Pieces);
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(className);
    QVERIFY(product);
    product->readProduct();
    QCOMPARE(m_unit->status(), Va39r03ReadStatus);
    QVERIFY(m_unit->sim().readMemory(loadsBus, quint8(chip), type2Wiper, 1) != QByteArray(1, char(topTap)));

    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(Va39R03Model::IcsTieLineModeRow, 0), int(Va39R03Model::AndreaTieLine),
                           Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), Va39r03WriteStatus);
    QVERIFY(!product->isModified());
    QCOMPARE(m_unit->sim().readMemory(loadsBus, quint8(chip), type2Wiper, 1).toHex(), QByteArray(1, char(topTap)).toHex());
    QCOMPARE(m_unit->sim().readMemory(loadsBus, quint8(chip), type1Wiper, 1).toHex(), andreaType1Loads.toHex());
    product->setConnected(false);
    product.reset();

    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), Va39r03ReadStatus);
    QVERIFY(!fresh->isModified());
    QCOMPARE(va39r03Value(*fresh, Va39R03Model::IcsTieLineModeRow).toInt(), int(Va39R03Model::AndreaTieLine));
    QVERIFY(fresh->model->setData(fresh->model->index(13, 0), QStringLiteral("MUTE"), Qt::EditRole));
    fresh->writeProduct();
    QCOMPARE(m_unit->status(), Va39r03WriteStatus);
    QCOMPARE(m_unit->sim().readMemory(loadsBus, quint8(chip), type2Wiper, 1).toHex(), QByteArray(1, char(topTap)).toHex());
    QCOMPARE(m_unit->sim().readMemory(Va39r03LegendBus, Va39r03LegendChip, Va39r03Legend13, 4), QByteArray("MUTE"));
    fresh->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va39r03Sim)
#include "tst_va39r03sim.moc"
