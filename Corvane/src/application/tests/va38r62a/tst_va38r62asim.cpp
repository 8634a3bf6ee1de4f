// A simulated VA38-R62A as the program meets it: identified from its header through the
// catalogue, read, a mixer input picked on its page, written with verify and read back; the
// receive board's latching relays set directly on the link after a read and a verified write and
// never after an edit of a row that is not a relay's, and the rows worked back from the unit
// after a read.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "logcapture.h"
#include "sectionpanel.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va38001.h"
#include "va38r62a.h"
#include "va38r62amodel.h"
#include "va38unitlink.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <memory>
#include <utility>
#endif

namespace {

constexpr int Va38R62APort = 13;
// Short, and still far longer than a write takes the simulated expander.
constexpr int Va38R62ATestPulseMs = 30;

QString va38r62aImage()
{
    return QFINDTESTDATA("../../../../../tools/productsim/images/va38-r62a.json");
}

int va38r62aValue(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

} // namespace

class tst_Va38R62ASim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void identify_readEditWriteReadBack();
    void latchingRelays_streamOnTheLink_data();
    void latchingRelays_streamOnTheLink();
    void read_derivesRowsFromTheUnit_data();
    void read_derivesRowsFromTheUnit();

private:
    // A unit started from the image and identified, with the product made for it; fast. The rows
    // of one test function share it: a new function starts a new one.
    Va38R62A *connectedUnit();
    void dropUnit();

    std::unique_ptr<SimulatedUnit> m_unit;
    SimulatedUnit::ProductPtr m_product;
    QString m_unitFunction;
};

void tst_Va38R62ASim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va38r62a/va38r62a.dat"), QStringLiteral("corvanedat/legendsconvert.dat"),
               QStringLiteral("corvanedat/products.dat")}));
    Va38001::setRelayPulseMs(Va38R62ATestPulseMs);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
}

void tst_Va38R62ASim::cleanupTestCase()
{
    dropUnit();
    Va38001::setRelayPulseMs(Va38001::DefaultRelayPulseMs);
    SimulatedUnit::tearDownProgram();
}

void tst_Va38R62ASim::init()
{
    if (m_unitFunction != QLatin1String(QTest::currentTestFunction()))
        dropUnit();
}

void tst_Va38R62ASim::dropUnit()
{
    if (m_product)
        m_product->setConnected(false);
    m_product.reset();
    m_unit.reset();
    m_unitFunction.clear();
}

Va38R62A *tst_Va38R62ASim::connectedUnit()
{
    if (m_product)
        return qobject_cast<Va38R62A *>(m_product.get());
    m_unit = std::make_unique<SimulatedUnit>();
    m_unitFunction = QLatin1String(QTest::currentTestFunction());
    if (m_unit->identify(va38r62aImage(), Va38R62APort, 1) != QStringLiteral("VA38-R62A 1 Va38R62A"))
        return nullptr;
    m_product = m_unit->connectedProduct(QStringLiteral("Va38R62A"));
    return qobject_cast<Va38R62A *>(m_product.get());
}

// At the line's real pace: the relays follow the read and the verified write, never the edit.
void tst_Va38R62ASim::identify_readEditWriteReadBack()
{
    Va38R62A *product = connectedUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    sim.setDelivery(ProductSim::Paced);
    sim.clearReceived();
    sim.clearI2cWrites();

    // The unit holds the program's defaults: the read changes nothing.
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA38-R62A."));
    QVERIFY(!product->isModified());
    QTRY_COMPARE(Va38UnitLink::runs(sim.received()), 1);
    // After the read's last command; the defaults leave every relay off and select the composite.
    QVERIFY(sim.received().endsWith(Va38UnitLink::stream(QByteArray::fromHex("5D01"), QByteArray::fromHex("1900"))));

    // The user picks mixer 1's second input at the keyboard on its page.
    SectionPanel *mixers = product->panels.value(Va38R62A::MixersPanelId);
    QVERIFY(mixers);
    mixers->show();
    QVERIFY(QTest::qWaitForWindowExposed(mixers));
    const int row = Va38R62AModel::FirstMixer1RadioRow + 1;
    auto *box = qobject_cast<CvnRtComboBox *>(product->widgets->widget(row));
    QVERIFY(box);
    QVERIFY(box->comboBox->count() > 1);
    mixers->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mixers));
    box->comboBox->setFocus();
    QTRY_VERIFY(box->comboBox->hasFocus());
    const int before = box->comboBox->currentIndex();
    const int target = before + 1 < box->comboBox->count() ? before + 1 : before - 1;
    CorvaneTest::LogCapture log;
    QTest::keyClick(box->comboBox, Qt::Key_Down, Qt::AltModifier);
    QWidget *popup = box->comboBox->view();
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, target > before ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(box->comboBox->currentIndex(), target);
    QTRY_COMPARE(va38r62aValue(product, row), box->rtId());
    mixers->hide();
    // And raises mixer 1's first input level a step on the next page.
    SectionPanel *inputs = product->panels.value(Va38R62A::InputLevelsPanelId);
    QVERIFY(inputs);
    inputs->show();
    QVERIFY(QTest::qWaitForWindowExposed(inputs));
    inputs->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(inputs));
    const int level = Va38R62AModel::FirstMixerInputLevelRow;
    auto *slider = qobject_cast<CvnSlider *>(product->widgets->widget(level));
    QVERIFY(slider);
    slider->slider->setFocus();
    QTRY_VERIFY(slider->slider->hasFocus());
    const QByteArray defaultLevel = product->model->toEmbedded(level);
    QTest::keyClick(slider->slider, slider->slider->value() < slider->slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
    QTRY_VERIFY(product->model->toEmbedded(level) != defaultLevel);
    QTRY_COMPARE(m_unit->status(), QStringLiteral("Data updated in the VA38-R62A."));
    inputs->hide();
    // No relay setting follows an edit, also on a connected product.
    QCoreApplication::processEvents();
    QCOMPARE(Va38UnitLink::energized(log), 0);
    QCOMPARE(Va38UnitLink::runs(sim.received()), 1);

    // Both CVR relays on; the write with its verify sets them afterwards.
    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(Va38R62AModel::J1Pin1Row, 0), 1, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va38R62AModel::J1Pin13Row, 0), 1, Qt::EditRole));
    QCOMPARE(Va38UnitLink::runs(sim.received()), 1);
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VA38-R62A!"));
    QVERIFY(!product->isModified());
    QTRY_COMPARE(Va38UnitLink::runs(sim.received()), 2);
    QVERIFY(sim.received().endsWith(Va38UnitLink::stream(QByteArray::fromHex("BD00"), QByteArray::fromHex("1900"))));
    const auto lastWrites = [&sim] {
        const QList<QByteArray> writes = Va38UnitLink::expanderWrites(sim);
        return writes.mid(qMax(0, writes.size() - 2));
    };
    QTRY_COMPARE(lastWrites(), (QList<QByteArray>{QByteArray::fromHex("BD00"), QByteArray::fromHex("1900")}));
    QCOMPARE(Va38UnitLink::energized(log), 1);

    // A fresh object knows nothing of the edits: they come back from the unit.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("Va38R62A"));
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA38-R62A."));
    QVERIFY(!fresh->isModified());
    // The mixer radios have no place in the unit: they live in the model and the data file.
    QCOMPARE(va38r62aValue(fresh.get(), row), 2);
    QVERIFY(fresh->model->toEmbedded(level) != defaultLevel);
    QCOMPARE(va38r62aValue(fresh.get(), Va38R62AModel::J1Pin1Row), 1);
    QCOMPARE(va38r62aValue(fresh.get(), Va38R62AModel::J1Pin13Row), 1);
    for (const int level : CvnModel::rowRange(Va38R62AModel::FirstMixerInputLevelRow, Va38R62AModel::LastMixer3OutputLevelRow))
        QCOMPARE(fresh->model->toEmbedded(level), product->model->toEmbedded(level));
    QTRY_COMPARE(Va38UnitLink::runs(sim.received()), 3);
    fresh->setConnected(false);
}

void tst_Va38R62ASim::latchingRelays_streamOnTheLink_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QByteArray>("driven");
    QTest::addColumn<QByteArray>("released");
    // Rows 55, 74, 72, 73.
    QTest::newRow("on coils") << QList<int>{0, 1, 1, 1} << QByteArray::fromHex("BD00") << QByteArray::fromHex("1900");
    QTest::newRow("off coils") << QList<int>{1, 0, 0, 0} << QByteArray::fromHex("4C01") << QByteArray::fromHex("0800");
}

void tst_Va38R62ASim::latchingRelays_streamOnTheLink()
{
    QFETCH(QList<int>, values);
    QFETCH(QByteArray, driven);
    QFETCH(QByteArray, released);
    Va38R62A *product = connectedUnit();
    QVERIFY(product);
    const QList<int> rows{Va38R62AModel::MuteRxRow, Va38R62AModel::J1Pin14Row, Va38R62AModel::J1Pin1Row,
                          Va38R62AModel::J1Pin13Row};
    for (int k = 0; k < rows.size(); ++k) {
        product->model->setData(product->model->index(rows.at(k), 0), values.at(k), Qt::EditRole);
        QCOMPARE(va38r62aValue(product, rows.at(k)), values.at(k));
    }
    ProductSim &sim = m_unit->sim();
    sim.clearReceived();
    sim.clearI2cWrites();

    CvnCom &com = m_unit->com();
    const Va38UnitLink::Sent sent = Va38UnitLink::send(com, [product] { product->pulseLatchingRelays(); });
    QCOMPARE(com.comMode(), CvnCom::ProtocolMode);
    // A command list, never direct mode: the two trace lines as the drive and the release go.
    QVERIFY(!sent.modes.contains(int(CvnCom::DirectMode)));
    QCOMPARE(sent.lines, Va38UnitLink::lines());

    // The unit's side: the same bytes, both writes in the journal, the coils released.
    // Behind the bridge's port set-up, which no list of this connection has made yet.
    QVERIFY(sim.received().endsWith(Va38UnitLink::stream(driven, released)));
    QTRY_COMPARE(Va38UnitLink::expanderWrites(sim), (QList<QByteArray>{driven, released}));
    QCOMPARE(sim.readMemory(0, Va38UnitLink::Expander, Va38UnitLink::ControlRegister, 2), released);
}

void tst_Va38R62ASim::read_derivesRowsFromTheUnit_data()
{
    QTest::addColumn<int>("isolatePins");
    QTest::addColumn<int>("leftSelection");
    QTest::addColumn<int>("rightSelection");
    QTest::addColumn<int>("isolateMode");
    QTest::newRow("pins 1/1, COM3 left") << 0x03 << 59 << -1 << 2;
    QTest::newRow("pins 1/0, COM1 right") << 0x01 << -1 << 63 << 0;
    QTest::newRow("pins 0/1, none") << 0x02 << -1 << -1 << 1;
    QTest::newRow("pins 0/0, COM5 both") << 0x00 << 61 << 67 << 1;
}

void tst_Va38R62ASim::read_derivesRowsFromTheUnit()
{
    QFETCH(int, isolatePins);
    QFETCH(int, leftSelection);
    QFETCH(int, rightSelection);
    QFETCH(int, isolateMode);
    Va38R62A *product = connectedUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();

    // What the rows showed before must not matter (set in the model only: an edit of a connected
    // product would write them to the unit).
    QAbstractItemModel *values = product->model;
    const QList<std::pair<int, int>> shown{{Va38R62AModel::J3Pin15Row, isolateMode == 1 ? 2 : 1},
                                           {Va38R62AModel::LastLeftSimulcastRow, leftSelection >= 0 ? 0 : 1},
                                           {Va38R62AModel::LastRightSimulcastRow, rightSelection >= 0 ? 0 : 1}};
    for (const auto &row : shown) {
        values->setData(values->index(row.first, 0), row.second, Qt::EditRole);
        QCOMPARE(va38r62aValue(product, row.first), row.second);
    }

    // The unit as another program left it: the selections and the two isolate pins only. Each
    // selection is an expander pin, I:<bus>.<address>.<pin>, a bit of the I/O control registers.
    for (int selection = Va38R62AModel::FirstLeftSimulcastRow; selection < Va38R62AModel::LastRightSimulcastRow;
         ++selection) {
        if (selection == Va38R62AModel::LastLeftSimulcastRow)
            continue;
        QCOMPARE(product->model->memoryDotAddress(selection).left(4), QStringLiteral("I:1."));
        QVERIFY(Va38UnitLink::setPin(sim, product->model->memoryDotAddress(selection),
                                     selection == leftSelection || selection == rightSelection));
    }
    QVERIFY(Va38UnitLink::setPin(sim, product->model->memoryDotAddress(Va38R62AModel::IcsIsolateFirstPinRow), isolatePins & 0x01));
    QVERIFY(Va38UnitLink::setPin(sim, product->model->memoryDotAddress(Va38R62AModel::IcsIsolateSecondPinRow), isolatePins & 0x02));

    sim.clearReceived();
    product->readProduct();
    // Nothing but a program keeps the data check, so it fails; the rows are taken all the same.
    QCOMPARE(m_unit->status(), QStringLiteral("*** Data check error after reading data from the VA38-R62A."));
    QCOMPARE(va38r62aValue(product, Va38R62AModel::J3Pin15Row), isolateMode);
    QCOMPARE(va38r62aValue(product, Va38R62AModel::LastLeftSimulcastRow), leftSelection >= 0 ? 1 : 0);
    QCOMPARE(va38r62aValue(product, Va38R62AModel::LastRightSimulcastRow), rightSelection >= 0 ? 1 : 0);
    // The relays follow a read whose check failed too.
    QTRY_COMPARE(Va38UnitLink::runs(sim.received()), 1);
}

CORVANE_TEST_MAIN(tst_Va38R62ASim)
#include "tst_va38r62asim.moc"
