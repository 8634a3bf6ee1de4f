// Simulated VA38-001 variants of each board revision as the program meets them: identified from
// the header through the catalogue and made as the right class, read (the VA38-001's relays after
// it), edited, written with verify and read back by a fresh product. The rows a variant keeps off
// the product are never written to it.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "field.h"
#include "modalanswerer.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va38001.h"
#include "va38001model.h"
#include "va38001modelv2.h"

#include <memory>
#endif

namespace {

constexpr int Va38VariantPort = 14;
constexpr int Va38VariantPulseMs = 30;

QString va38VariantText(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toString();
}

// Where a row sits on the unit: <kind>:<bus>.<address>.<register>.
struct Va38VariantPlace
{
    int bus;
    int address;
    int offset;
};

Va38VariantPlace va38VariantPlaceOf(const QString &notation)
{
    const QStringList place = notation.split(QLatin1Char('.'));
    return {place.value(0).section(QLatin1Char(':'), 1).toInt(), int(place.value(1).toUInt(nullptr, 16)),
            place.value(2).toInt(nullptr, 16)};
}

// A row's edit: a value of another choice than the one it holds.
QVariant va38VariantOtherChoice(const CvnProduct *product, int row)
{
    const QStringList choices =
        product->model->data(product->model->index(row, 0), CvnModel::LookupValuesRole).toStringList();
    const QString now = va38VariantText(product, row);
    return choices.value(choices.value(1) == now ? 2 : 1);
}

} // namespace

class tst_Va38VariantSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
};

void tst_Va38VariantSim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va38001/va38001.dat"), QStringLiteral("products/va38001/va38001-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
    Va38001::setRelayPulseMs(Va38VariantPulseMs);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
}

void tst_Va38VariantSim::cleanupTestCase()
{
    Va38001::setRelayPulseMs(Va38001::DefaultRelayPulseMs);
    SimulatedUnit::tearDownProgram();
}

void tst_Va38VariantSim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("modelCode");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("modelClass");
    QTest::addColumn<int>("delivery");
    // A radio row and a level row edited; rows kept off the unit.
    QTest::addColumn<int>("radioRow");
    QTest::addColumn<int>("levelRow");
    QTest::addColumn<QList<int>>("unused");
    const QList<int> va38002Unused{29, 44, 63, 68};
    // One road of each plug-in at the line's real pace.
    QTest::newRow("VA38-002 rev1 paced") << "va38-002.json" << "VA38-002" << 1 << "Va38002" << "Va38002Model"
                                         << int(ProductSim::Paced) << 123 << 43 << va38002Unused;
    QTest::newRow("VA38-002 rev2 byte pieces") << "va38-002-v2.json" << "VA38-002" << 2 << "Va38002v2" << "Va38002Modelv2"
                                               << int(ProductSim::Pieces) << 123 << 43 << va38002Unused;
    QTest::newRow("VA38-N01 rev1 paced") << "va38-n01.json" << "VA38-N01" << 1 << "Va38N01" << "Va38N01Model"
                                         << int(ProductSim::Paced) << 24 << 39 << QList<int>{};
    QTest::newRow("VA38-N01 rev2 byte pieces") << "va38-n01-v2.json" << "VA38-N01" << 2 << "Va38N01v2" << "Va38N01Modelv2"
                                               << int(ProductSim::Pieces) << 24 << 39 << QList<int>{};
}

void tst_Va38VariantSim::identify_readEditWriteReadBack()
{
    QFETCH(QString, image);
    QFETCH(QString, modelCode);
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(QString, modelClass);
    QFETCH(int, delivery);
    QFETCH(int, radioRow);
    QFETCH(int, levelRow);
    QFETCH(QList<int>, unused);
    SimulatedUnit unit;
    const QString imagePath = QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + image);
    QVERIFY(!imagePath.isEmpty());
    QCOMPARE(unit.identify(imagePath, Va38VariantPort, quint32(revision)),
             QStringLiteral("%1 %2 %3").arg(modelCode).arg(revision).arg(className));
    SimulatedUnit::ProductPtr product = unit.connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->model->metaObject()->className()), modelClass);
    QCOMPARE(product->model->modelVersion(), revision);
    for (const Field *field : qAsConst(product->fields))
        QVERIFY2(!unused.contains(field->row()), qPrintable(QString::number(field->row())));
    ProductSim &sim = unit.sim();
    sim.setDelivery(ProductSim::Delivery(delivery));

    // The unit holds the program's defaults: the read changes nothing and leaves it unmodified.
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(modelCode));
    QVERIFY(!product->isModified());
    auto *va38001 = qobject_cast<Va38001 *>(product.get());
    QVERIFY(va38001);
    QTRY_VERIFY(!va38001->latchingRelaysPending());

    // The places the VA38-001 keeps the unused rows in, where no row of the variant is.
    Va38001Model firstBase;
    Va38001Modelv2 secondBase;
    const Va38001Model &base = revision == 2 ? secondBase : firstBase;
    QList<Va38VariantPlace> untouched;
    for (const int row : unused) {
        const QString notation = base.memoryDotAddress(row);
        bool taken = false;
        for (int other = 0; other < product->model->rowCount(); ++other)
            taken = taken || product->model->memoryDotAddress(other) == notation;
        if (!taken)
            untouched << va38VariantPlaceOf(notation);
    }
    QList<QByteArray> before;
    for (const Va38VariantPlace &place : qAsConst(untouched))
        before << sim.readMemory(place.bus, quint8(place.address), place.offset, 1);

    // A new radio and level, and the unused rows edited: only the first two reach the unit.
    QAbstractItemModel *values = product->model;
    const QVariant radio = va38VariantText(product.get(), radioRow).toInt() == 3 ? 4 : 3;
    QVERIFY(values->setData(values->index(radioRow, 0), radio, Qt::EditRole));
    const QVariant level = va38VariantOtherChoice(product.get(), levelRow);
    QVERIFY(values->setData(values->index(levelRow, 0), level, Qt::EditRole));
    for (const int row : unused)
        product->model->setCurrentValue(row, 5);
    QList<QVariant> edited;
    for (int row = 0; row < product->model->rowCount(); ++row)
        edited << values->data(values->index(row, 0), Qt::EditRole);
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the %1!").arg(modelCode));
    QVERIFY(!product->isModified());
    QTRY_VERIFY(!va38001->latchingRelaysPending());
    if (revision == 1) {
        // Registers of the second revision's potentiometers are not memory the unit shows.
        for (int k = 0; k < untouched.size(); ++k) {
            const Va38VariantPlace &place = untouched.at(k);
            QCOMPARE(sim.readMemory(place.bus, quint8(place.address), place.offset, 1), before.at(k));
        }
        QCOMPARE(untouched.isEmpty(), unused.isEmpty());
    }

    // A fresh object knows nothing of the edits: they come back from the unit, the unused rows
    // at their defaults.
    SimulatedUnit::ProductPtr fresh = unit.connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(modelCode));
    for (int row = 0; row < fresh->model->rowCount(); ++row) {
        const QVariant back = fresh->model->data(fresh->model->index(row, 0), Qt::EditRole);
        if (unused.contains(row))
            QCOMPARE(back.toString(), fresh->model->data(fresh->model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString());
        else
            QVERIFY2(back == edited.at(row), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(back.toString())));
    }
    QCOMPARE(va38VariantText(fresh.get(), radioRow).toInt(), radio.toInt());
    QCOMPARE(va38VariantText(fresh.get(), levelRow), level.toString());
    QTRY_VERIFY(!qobject_cast<Va38001 *>(fresh.get())->latchingRelaysPending());
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va38VariantSim)
#include "tst_va38variantsim.moc"
