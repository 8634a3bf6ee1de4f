// A simulated VA39-R04 of each board revision as the program meets it: identified from its
// header through the catalogue, then read, edited, written with verify and read back; in the
// Andrea tie-line mode its ICS levels live only in the tie line's potentiometers and come back
// from them; its one alert switches the unit's record mode.
#ifndef Q_MOC_RUN
#include "alertspanel.h"
#include "application.h"
#include "va39001.h"
#include "cvnproduct.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va39r04model.h"
#include "va39r04modelv2.h"
#endif

namespace {

constexpr int R04SimPort = 11;
using R04Rows = Va39R04Model;

// Any revision other than 2 gets the first board's image, so a further revision needs a branch of
// its own here. QFINDTESTDATA gives an empty string when the file is not found.
QString r04Image(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va39-r04-v2.json"
                                       : "../../../../../tools/productsim/images/va39-r04.json");
}

QVariant r04Value(const CvnProduct &product, int row)
{
    return product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// The entry of a level row's list next to its last: not its default.
QString r04OtherLevel(const CvnProduct &product, int row)
{
    // The choices come from the model's lookup role, so the tests follow the product's own level
    // table instead of repeating its texts.
    const QStringList levels =
        product.model->data(product.model->index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole)
            .toStringList();
    // A list of five gives the entry at index 3. With fewer than two entries the result is empty,
    // which the caller must check before using it as a level.
    return levels.size() > 1 ? levels.at(levels.size() - 2) : QString();
}

} // namespace

// Each test builds its own SimulatedUnit, identifies it and then asks it for a connected product
// of the class the identification named. Edits are proved by making another product object on the
// same unit, since a new object can only show what the unit stored. The installed program files
// and the application version are shared by all tests and set once in initTestCase.
class tst_Va39r04Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test pairs this slot with the test of the same name by its _data suffix, so both must be
    // renamed together.
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void andreaTieLine_levelsKeptThroughReadAndWrite();
    void alertRecord_switchesRecordMode();
};

void tst_Va39r04Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va39001/va39001.dat"), QStringLiteral("products/va39001/va39001-v2.dat"),
               QStringLiteral("products/va39r04/va39r04.dat"), QStringLiteral("products/va39r04/va39r04-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
    // The program's version goes into the header with every write.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
}

void tst_Va39r04Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va39r04Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    // The delivery travels as an int column and is cast back to ProductSim::Delivery in the test.
    // Values must follow the order of the addColumn calls.
    QTest::newRow("rev1 paced") << 1 << "Va39R04" << int(ProductSim::Paced);
    QTest::newRow("rev2 byte pieces") << 2 << "Va39R04v2" << int(ProductSim::Pieces);
}

void tst_Va39r04Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, revision);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    SimulatedUnit unit;
    // The expected text joins model, revision and class, for example "VA39-R04 2 Va39R04v2", so a
    // wrong catalogue match fails before any product is made.
    QCOMPARE(unit.identify(r04Image(revision), R04SimPort, quint32(revision)),
             QStringLiteral("VA39-R04 %1 %2").arg(revision).arg(className));
    auto product = unit.connectedProduct(className);
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    // The cast is checked both ways: revision 2 must have the v2 model, and revision 1 must not.
    QCOMPARE(bool(qobject_cast<Va39R04Modelv2 *>(product->model)), revision == 2);
    // Set only after identifying and connecting, so the row's delivery applies to the transfers
    // below.
    unit.sim().setDelivery(ProductSim::Delivery(delivery));

    // A unit as it leaves the factory: the program's defaults, its data check agreeing.
    product->readProduct();
    // The status is compared without waiting, which relies on readProduct returning only when the
    // transfer has ended. The same holds for writeProduct.
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA39-R04."));
    QVERIFY(!product->isModified());
    QCOMPARE(r04Value(*product, R04Rows::ModeOfOperationRow).toInt(), int(R04Rows::IcsExpansion));
    QCOMPARE(r04Value(*product, R04Rows::IcsModeRow).toInt(), int(R04Rows::IcsType2));

    // The user picks headset expansion type B, external VOX control and another legend.
    QAbstractItemModel *model = product->model;
    QVERIFY(model->setData(model->index(R04Rows::ModeOfOperationRow, 0), int(R04Rows::HeadsetExpansionB), Qt::EditRole));
    QVERIFY(model->setData(model->index(R04Rows::VoxControlRow, 0), 1, Qt::EditRole));
    QVERIFY(model->setData(model->index(1, 0), QStringLiteral("HF1"), Qt::EditRole));
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the VA39-R04!"));
    QVERIFY(!product->isModified());

    // A fresh object reads what was written.
    auto fresh = unit.connectedProduct(className);
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA39-R04."));
    QCOMPARE(r04Value(*fresh, R04Rows::ModeOfOperationRow).toInt(), int(R04Rows::HeadsetExpansionB));
    QCOMPARE(r04Value(*fresh, R04Rows::VoxControlRow).toInt(), 1);
    QCOMPARE(r04Value(*fresh, 1).toString(), QStringLiteral("HF1"));
    // The test never sets this row itself: its value has to agree with the mode of operation that
    // was written.
    QCOMPARE(r04Value(*fresh, R04Rows::FirstPinLabelRow).toInt(), int(R04Rows::HeadsetExpansionB));
    QCOMPARE(fresh->model->connectorText(0, 19), QStringLiteral("VOX CONTROL"));
    fresh->setConnected(false);
    product->setConnected(false);
}

void tst_Va39r04Sim::andreaTieLine_levelsKeptThroughReadAndWrite()
{
    SimulatedUnit unit;
    QCOMPARE(unit.identify(r04Image(1), R04SimPort, 3), QStringLiteral("VA39-R04 1 Va39R04"));
    auto product = unit.connectedProduct(QStringLiteral("Va39R04"));
    QVERIFY(product);
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA39-R04."));

    // The Andrea tie line with levels of its own, written to the unit.
    QAbstractItemModel *model = product->model;
    // An empty result means the row offers fewer than two levels, and the check below stops the
    // test there.
    const QString output = r04OtherLevel(*product, R04Rows::AndreaOutputLevelRow);
    const QString input = r04OtherLevel(*product, R04Rows::AndreaInputLevelRow);
    QVERIFY(!output.isEmpty() && !input.isEmpty());
    QVERIFY(model->setData(model->index(R04Rows::IcsModeRow, 0), int(R04Rows::IcsAndrea), Qt::EditRole));
    QVERIFY(model->setData(model->index(R04Rows::AndreaOutputLevelRow, 0), output, Qt::EditRole));
    QVERIFY(model->setData(model->index(R04Rows::AndreaInputLevelRow, 0), input, Qt::EditRole));
    // The values are taken from the model after the edit, so the later sessions are compared with
    // what the model holds and not with the text passed in.
    const QVariant outputValue = r04Value(*product, R04Rows::AndreaOutputLevelRow);
    const QVariant inputValue = r04Value(*product, R04Rows::AndreaInputLevelRow);
    // Were a level equal to its default, a read that lost it and fell back to the default would
    // still pass.
    QVERIFY(outputValue != product->model->defaultValue(R04Rows::AndreaOutputLevelRow));
    QVERIFY(inputValue != product->model->defaultValue(R04Rows::AndreaInputLevelRow));
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the VA39-R04!"));
    product->setConnected(false);

    // Another session: the levels come back from the tie line's potentiometers, and a write of
    // another change keeps them in the unit.
    auto fresh = unit.connectedProduct(QStringLiteral("Va39R04"));
    fresh->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA39-R04."));
    QCOMPARE(r04Value(*fresh, R04Rows::IcsModeRow).toInt(), int(R04Rows::IcsAndrea));
    QCOMPARE(r04Value(*fresh, R04Rows::AndreaOutputLevelRow), outputValue);
    QCOMPARE(r04Value(*fresh, R04Rows::AndreaInputLevelRow), inputValue);
    QVERIFY(fresh->model->setData(fresh->model->index(2, 0), QStringLiteral("HF2"), Qt::EditRole));
    fresh->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the VA39-R04!"));
    fresh->setConnected(false);

    // The second object already held the levels in its model, so only a third one shows that the
    // unit kept them through the second write.
    auto third = unit.connectedProduct(QStringLiteral("Va39R04"));
    third->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA39-R04."));
    QCOMPARE(r04Value(*third, R04Rows::AndreaOutputLevelRow), outputValue);
    QCOMPARE(r04Value(*third, R04Rows::AndreaInputLevelRow), inputValue);
    QCOMPARE(r04Value(*third, 2).toString(), QStringLiteral("HF2"));
    third->setConnected(false);
}

void tst_Va39r04Sim::alertRecord_switchesRecordMode()
{
    SimulatedUnit unit;
    QCOMPARE(unit.identify(r04Image(2), R04SimPort, 4), QStringLiteral("VA39-R04 2 Va39R04v2"));
    auto product = unit.connectedProduct(QStringLiteral("Va39R04v2"));
    QVERIFY(product);
    // The alerts panel is reached through Va39001, which the revision 2 product class must
    // therefore derive from.
    auto *r04 = qobject_cast<Va39001 *>(product.get());
    QVERIFY(r04);
    AlertsPanel *panel = r04->alertsPanel();
    QVERIFY(panel);
    // Drops the pin writes made so far, so the comparison below sees only those the two signals
    // cause.
    unit.sim().clearGpioWrites();
    // The signals are emitted directly in place of a user's clicks, on and then off with no wait
    // between, so the second request must neither overtake nor replace the first.
    emit panel->enableAlertRecord(0, true);
    emit panel->enableAlertRecord(0, false);
    // Exactly two writes are expected, in order: 06h for record on and 07h for off, which differ
    // only in the lowest bit.
    QTRY_COMPARE_WITH_TIMEOUT(unit.sim().gpioWrites(), QByteArray::fromHex("0607"), SimulatedUnit::WaitMs);
    // The simulator can hold both writes before the program has finished its side, so the product
    // must be idle before it is disconnected.
    QTRY_VERIFY_WITH_TIMEOUT(!product->busy, SimulatedUnit::WaitMs);
    product->setConnected(false);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc file has to be
// included after it or its meta-object code would be undefined at link time.
CORVANE_TEST_MAIN(tst_Va39r04Sim)
#include "tst_va39r04sim.moc"
