// A simulated VA38-001 of each board revision as the program meets it: identified from its header
// through the catalogue, then read, edited, written with verify and read back; the receive board's
// latching relays set directly on the link after a read, after a verified write and after an edit
// of a relay setting, and the rows worked back from the unit after a read.
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "device.h"
#include "identityproxyfield.h"
#include "logcapture.h"
#include "sectionpanel.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va38001.h"
#include "va38001model.h"
#include "va38001modelv2.h"

#include <QAbstractButton>
#include <QUndoStack>

#include <memory>

namespace {

constexpr int Va38001Port = 11;
// Short, and still far longer than a write takes the simulated expander.
constexpr int Va38001TestPulseMs = 30;
constexpr int Va38001RelayExpanderAddress = 0xA0;
constexpr int Va38001RelayRegister = 0xF2;

QString va38001Image(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va38-001-v2.json"
                                       : "../../../../../tools/productsim/images/va38-001.json");
}

// The direct-mode stream of one relay setting: bus 0 selected, the coils driven, then released.
QByteArray va38001RelayStream(const QByteArray &driven, const QByteArray &released)
{
    return QByteArray::fromHex("4F0F50") + QByteArray::fromHex("53A003F2") + driven + QByteArray::fromHex("50")
           + QByteArray::fromHex("53A003F2") + released + QByteArray::fromHex("50");
}

// How many relay settings went over the link: a drive and a release of the expander's I/O control
// right after each other, which no command list sends.
int va38001RelayRuns(const QByteArray &received)
{
    const QByteArray start = QByteArray::fromHex("4F0F5053A003F2");
    const QByteArray release = QByteArray::fromHex("53A003F2");
    int runs = 0;
    for (int at = received.indexOf(start); at >= 0; at = received.indexOf(start, at + 1)) {
        if (received.mid(at + start.size() + 3, release.size()) == release)
            ++runs;
    }
    return runs;
}

// The relay expander's writes in the unit's journal.
QList<QByteArray> va38001ExpanderWrites(const ProductSim &sim)
{
    QList<QByteArray> writes;
    for (const ProductSim::I2cWrite &write : sim.i2cWrites()) {
        if (write.bus == 0 && write.address == Va38001RelayExpanderAddress && write.reg == Va38001RelayRegister)
            writes << write.bytes;
    }
    return writes;
}

int va38001Value(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

} // namespace

class tst_Va38001Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void latchingRelays_streamOnTheLink_data();
    void latchingRelays_streamOnTheLink();
    void latchingRelays_waitForTheRunningList();
    void latchingRelays_followRelayEdits_data();
    void latchingRelays_followRelayEdits();
    void read_derivesRowsFromTheUnit_data();
    void read_derivesRowsFromTheUnit();

private:
    // A unit of the revision, identified, with the product made for it; delivered fast.
    SimulatedUnit::ProductPtr connectedUnit(int revision);
    // The product after a read of the unit with the factory defaults, the read's relays done.
    SimulatedUnit::ProductPtr readUnit();

    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_Va38001Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va38001/va38001.dat"), QStringLiteral("products/va38001/va38001-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va38001Sim::cleanupTestCase()
{
    SimulatedUnit::tearDownProgram();
}

void tst_Va38001Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_Va38001Sim::cleanup()
{
    m_unit.reset();
}

SimulatedUnit::ProductPtr tst_Va38001Sim::connectedUnit(int revision)
{
    const QString className = revision == 2 ? QStringLiteral("Va38001v2") : QStringLiteral("Va38001");
    if (m_unit->identify(va38001Image(revision), Va38001Port, quint32(revision))
        != QStringLiteral("VA38-001 %1 %2").arg(revision).arg(className))
        return nullptr;
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(className);
    if (auto *va38 = qobject_cast<Va38001 *>(product.get()))
        va38->setRelayPulseMs(Va38001TestPulseMs);
    return product;
}

SimulatedUnit::ProductPtr tst_Va38001Sim::readUnit()
{
    SimulatedUnit::ProductPtr product = connectedUnit(1);
    if (!product || !m_unit->programDefaults(product.get()))
        return nullptr;
    if (!QTest::qWaitFor([&product] { return !qobject_cast<Va38001 *>(product.get())->latchingRelaysPending(); }))
        return nullptr;
    product->readProduct();
    if (m_unit->status() != QStringLiteral("Finished reading data from the VA38-001."))
        return nullptr;
    if (!QTest::qWaitFor([this] { return va38001RelayRuns(m_unit->sim().received()) > 0; }))
        return nullptr;
    m_unit->sim().clearReceived();
    m_unit->sim().clearI2cWrites();
    return product;
}

void tst_Va38001Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("delivery");
    QTest::newRow("rev1 fast") << 1 << int(ProductSim::Fast);
    QTest::newRow("rev2 byte pieces") << 2 << int(ProductSim::Pieces);
}

void tst_Va38001Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, revision);
    QFETCH(int, delivery);
    SimulatedUnit::ProductPtr product = connectedUnit(revision);
    QVERIFY(product);
    QCOMPARE(bool(qobject_cast<Va38001Modelv2 *>(product->model)), revision == 2);
    ProductSim &sim = m_unit->sim();

    if (revision == 2) {
        // Every wiper has a row: 40 copies in U24 from register 24 on, the receive board's first.
        QList<const IdentityProxyField *> proxies;
        for (const Field *field : qAsConst(product->fields)) {
            if (const auto *proxy = qobject_cast<const IdentityProxyField *>(field))
                proxies << proxy;
        }
        QCOMPARE(proxies.size(), 40);
        QList<int> firstRows;
        for (int n = 0; n < proxies.size(); ++n) {
            const IdentityProxyField *proxy = proxies.at(n);
            QCOMPARE(proxy->device()->busNumber(), 1);
            QCOMPARE(proxy->device()->busAddress(), 0xAA);
            QCOMPARE(proxy->memoryAddress(), 24 + n);
            if (n < 4) {
                const Field *source = proxy->source();
                QCOMPARE(source->device()->busNumber(), 0);
                QCOMPARE(source->device()->busAddress(), 0x52);
                QCOMPARE(source->memoryAddress(), n);
                firstRows << source->row();
            }
        }
        QCOMPARE(firstRows, (QList<int>{42, 41, 39, 40}));

    }

    QVERIFY(m_unit->programDefaults(product.get()));
    QTRY_VERIFY(!qobject_cast<Va38001 *>(product.get())->latchingRelaysPending());
    sim.setDelivery(ProductSim::Delivery(delivery));
    sim.clearReceived();
    sim.clearI2cWrites();

    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA38-001."));
    QVERIFY(!product->isModified());
    // Each level comes from its copy in U24.
    for (const Field *field : qAsConst(product->fields)) {
        if (const auto *proxy = qobject_cast<const IdentityProxyField *>(field)) {
            const int row = proxy->source()->row();
            QVERIFY2(product->model->toEmbedded(row) == sim.readMemory(1, 0xAA, proxy->memoryAddress(), 1),
                     qPrintable(QStringLiteral("row %1").arg(row)));
        }
    }
    // The relays follow the read, after its last command.
    QTRY_COMPARE(va38001RelayRuns(sim.received()), 1);
    QVERIFY(sim.received().endsWith(va38001RelayStream(QByteArray::fromHex("4D01"), QByteArray::fromHex("0900"))
                                        .mid(3)));

    // Both CVR relays on, and a level that lives on a potentiometer.
    QAbstractItemModel *values = product->model;
    const int level = Va38001Model::FirstRxInputLevelRow;
    const QStringList levels = values->data(values->index(level, 0), CvnModel::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 2);
    const QString newLevel = levels.at(1) == values->data(values->index(level, 0)).toString() ? levels.at(2) : levels.at(1);
    QVERIFY(values->setData(values->index(Va38001Model::J1Pin1Row, 0), 1, Qt::EditRole));
    QVERIFY(values->setData(values->index(Va38001Model::J1Pin13Row, 0), 1, Qt::EditRole));
    QVERIFY(values->setData(values->index(level, 0), newLevel, Qt::EditRole));
    const QString shownLevel = values->data(values->index(level, 0)).toString();
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VA38-001!"));
    QVERIFY(!product->isModified());
    QTRY_COMPARE(va38001RelayRuns(sim.received()), 2);
    const QList<QByteArray> writes = va38001ExpanderWrites(sim);
    QVERIFY(writes.size() >= 2);
    QCOMPARE(writes.mid(writes.size() - 2), (QList<QByteArray>{QByteArray::fromHex("AD00"), QByteArray::fromHex("0900")}));
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF2, 2), QByteArray::fromHex("0900"));

    // A fresh object knows nothing of the edit: it comes back from the unit.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QString::fromLatin1(product->metaObject()->className()));
    QVERIFY(fresh);
    qobject_cast<Va38001 *>(fresh.get())->setRelayPulseMs(Va38001TestPulseMs);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA38-001."));
    QCOMPARE(va38001Value(fresh.get(), Va38001Model::J1Pin1Row), 1);
    QCOMPARE(va38001Value(fresh.get(), Va38001Model::J1Pin13Row), 1);
    QCOMPARE(fresh->model->data(fresh->model->index(level, 0)).toString(), shownLevel);
    QTRY_COMPARE(va38001RelayRuns(sim.received()), 3);
    fresh->setConnected(false);
    product->setConnected(false);
}

void tst_Va38001Sim::latchingRelays_streamOnTheLink_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("normalCrossover");
    QTest::addColumn<QByteArray>("driven");
    QTest::addColumn<QByteArray>("released");
    const QList<int> rows{Va38001::MuteRxRow, Va38001Model::J1Pin14Row, Va38001Model::DirectAudioRoutingRow,
                          Va38001Model::J1Pin1Row, Va38001Model::J1Pin13Row};
    QTest::newRow("on coils") << rows << QList<int>{0, 1, 1, 1, 1} << 0 << QByteArray::fromHex("B300")
                              << QByteArray::fromHex("1100");
    QTest::newRow("off coils") << rows << QList<int>{1, 0, 0, 0, 0} << 1 << QByteArray::fromHex("4C01")
                               << QByteArray::fromHex("0800");
}

void tst_Va38001Sim::latchingRelays_streamOnTheLink()
{
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, values);
    QFETCH(int, normalCrossover);
    QFETCH(QByteArray, driven);
    QFETCH(QByteArray, released);
    SimulatedUnit::ProductPtr product = connectedUnit(1);
    QVERIFY(product);
    auto *va38 = qobject_cast<Va38001 *>(product.get());
    for (int k = 0; k < rows.size(); ++k) {
        product->model->setData(product->model->index(rows.at(k), 0), values.at(k), Qt::EditRole);
        QCOMPARE(va38001Value(product.get(), rows.at(k)), values.at(k));
    }
    QCOMPARE(va38001Value(product.get(), Va38001::NormalCrossoverRow), normalCrossover);
    ProductSim &sim = m_unit->sim();
    sim.clearReceived();
    sim.clearI2cWrites();

    CvnCom &com = m_unit->com();
    QList<int> modes;
    connect(&com, &CvnCom::transmittedData, this, [&] { modes << int(com.comMode()); });
    CorvaneTest::LogCapture log;
    va38->setLatchingRelays();
    QCOMPARE(com.comMode(), CvnCom::ProtocolMode);
    QCOMPARE(modes, (QList<int>{CvnCom::DirectMode, CvnCom::DirectMode, CvnCom::DirectMode}));

    // The program's side, in order: direct mode, bus 0, the drive, the release, protocol mode.
    QStringList sent;
    for (const CorvaneTest::LogRecord &record : log.records()) {
        if (record.function.contains(QLatin1String("setComMode")))
            sent << QStringLiteral("mode ") + record.message.trimmed();
        else if (record.function.contains(QLatin1String("directWriteBuffer")))
            sent << record.message.section(QLatin1Char('"'), 1, 1);
        else if (record.message.contains(QLatin1String("Energizing DEVICE A0 Latching Relay...")))
            sent << record.message.trimmed();
    }
    const QString drive = QString::fromLatin1(driven.toHex().toUpper());
    const QString release = QString::fromLatin1(released.toHex().toUpper());
    QCOMPARE(sent, (QStringList{QStringLiteral("mode 1"), QStringLiteral("4F0F50"),
                                QStringLiteral("Energizing DEVICE A0 Latching Relay..."),
                                QStringLiteral("53A003F2") + drive + QStringLiteral("50"),
                                QStringLiteral("De-Energizing DEVICE A0 Latching Relay..."),
                                QStringLiteral("53A003F2") + release + QStringLiteral("50"), QStringLiteral("mode 0")}));

    // The unit's side: the same bytes, both writes in the journal, the coils released.
    QTRY_COMPARE(sim.received(), va38001RelayStream(driven, released));
    QTRY_COMPARE(va38001ExpanderWrites(sim), (QList<QByteArray>{driven, released}));
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF2, 2), released);
    product->setConnected(false);
}

// A verified write hands its finished slot back before the relays go; while another list of the
// product runs they wait for it.
void tst_Va38001Sim::latchingRelays_waitForTheRunningList()
{
    SimulatedUnit::ProductPtr product = connectedUnit(1);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    sim.clearReceived();
    product->busy = true;
    product->afterWrite();
    QTest::qWait(3 * Va38001TestPulseMs);
    QCOMPARE(sim.received(), QByteArray());
    product->busy = false;
    QTRY_COMPARE(va38001RelayRuns(sim.received()), 1);
    product->setConnected(false);
}

void tst_Va38001Sim::latchingRelays_followRelayEdits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("runs");
    QTest::newRow("left CVR") << int(Va38001Model::J1Pin1Row) << true << QString() << 1;
    QTest::newRow("right CVR") << int(Va38001Model::J1Pin13Row) << true << QString() << 1;
    QTest::newRow("direct routing") << int(Va38001Model::DirectAudioRoutingRow) << true << QString() << 1;
    QTest::newRow("composite, a plain pin") << int(Va38001Model::J1Pin14Row) << true << QString() << 0;
    QTest::newRow("left CVR, not connected") << int(Va38001Model::J1Pin1Row) << false << QString() << 0;
    QTest::newRow("routing undone") << int(Va38001Model::DirectAudioRoutingRow) << true << "undo" << 2;
}

void tst_Va38001Sim::latchingRelays_followRelayEdits()
{
    QFETCH(int, row);
    QFETCH(bool, connected);
    QFETCH(QString, then);
    QFETCH(int, runs);
    SimulatedUnit::ProductPtr product = readUnit();
    QVERIFY(product);
    product->setConnected(connected);
    SectionPanel *pins = product->panels.value(Va38001::PinConfigurationPanelId);
    QVERIFY(pins);
    pins->show();
    QVERIFY(QTest::qWaitForWindowExposed(pins));

    // The user picks the other choice of the row's buttons.
    const int before = va38001Value(product.get(), row);
    const QStringList choices =
        product->model->data(product->model->index(row, 0), CvnModel::LookupValuesRole).toStringList();
    QAbstractButton *other = nullptr;
    for (QAbstractButton *button : product->widgets->widget(row)->findChildren<QAbstractButton *>()) {
        if (button->text() == choices.value(before == 0 ? 1 : 0))
            other = button;
    }
    QVERIFY(other);
    QTRY_VERIFY(other->isVisible() && other->isEnabled());
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(va38001Value(product.get(), row), before == 0 ? 1 : 0);
    if (!then.isEmpty()) {
        product->undoStack()->undo();
        QCOMPARE(va38001Value(product.get(), row), before);
    }
    QCoreApplication::processEvents();
    QCOMPARE(va38001RelayRuns(m_unit->sim().received()), runs);
    if (connected && row == Va38001Model::J1Pin14Row) {
        // Written as an ordinary expander pin instead.
        QCOMPARE(m_unit->status(), QStringLiteral("Data updated in the VA38-001."));
        QCOMPARE(m_unit->sim().readMemory(0, 0xA0, 0xF2, 1).at(0) & 0x10, before == 0 ? 0x10 : 0);
    }
    pins->hide();
    product->setConnected(false);
}

void tst_Va38001Sim::read_derivesRowsFromTheUnit_data()
{
    QTest::addColumn<int>("isolatePins");
    QTest::addColumn<int>("leftSelection");
    QTest::addColumn<int>("rightSelection");
    QTest::addColumn<int>("isolateMode");
    QTest::newRow("pins 1/1, COM3 left") << 0x03 << 91 << -1 << 2;
    QTest::newRow("pins 1/0, COM1 right") << 0x01 << -1 << 95 << 0;
    QTest::newRow("pins 0/1, none") << 0x02 << -1 << -1 << 1;
    QTest::newRow("pins 0/0, COM5 both") << 0x00 << 93 << 99 << 1;
}

void tst_Va38001Sim::read_derivesRowsFromTheUnit()
{
    QFETCH(int, isolatePins);
    QFETCH(int, leftSelection);
    QFETCH(int, rightSelection);
    QFETCH(int, isolateMode);
    SimulatedUnit::ProductPtr product = connectedUnit(1);
    QVERIFY(product);
    QVERIFY(m_unit->programDefaults(product.get()));
    ProductSim &sim = m_unit->sim();

    // The unit as another program left it: the selections and the two isolate pins only.
    const QList<int> selections{leftSelection, rightSelection};
    for (const int selection : selections) {
        if (selection < 0)
            continue;
        // An expander pin: I:<bus>.<address>.<pin>, driven by a bit of the I/O control registers.
        const QStringList place = product->model->memoryDotAddress(selection).split(QLatin1Char('.'));
        QCOMPARE(place.value(0), QStringLiteral("I:1"));
        const quint8 address = quint8(place.value(1).toUInt(nullptr, 16));
        const int pin = place.value(2).toInt(nullptr, 16);
        const int reg = 0xF2 + pin / 8;
        const quint8 held = quint8(sim.readMemory(1, address, reg, 1).at(0));
        QVERIFY(sim.writeMemory(1, address, reg, QByteArray(1, char(held | (1 << (pin % 8))))));
    }
    const QByteArray control = sim.readMemory(1, 0xA8, 0xF2, 1);
    QVERIFY(sim.writeMemory(1, 0xA8, 0xF2, QByteArray(1, char((quint8(control.at(0)) & ~0x03) | isolatePins))));

    // What the rows showed before must not matter.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("Va38001"));
    qobject_cast<Va38001 *>(fresh.get())->setRelayPulseMs(Va38001TestPulseMs);
    QAbstractItemModel *values = fresh->model;
    QVERIFY(values->setData(values->index(Va38001Model::J3Pin15Row, 0), isolateMode == 1 ? 2 : 1, Qt::EditRole));
    fresh->readProduct();
    QVERIFY(m_unit->status().startsWith(QLatin1String("*** Data check error")));
    QCOMPARE(va38001Value(fresh.get(), Va38001Model::J3Pin15Row), isolateMode);
    QCOMPARE(va38001Value(fresh.get(), Va38001Model::LeftSimulcastEnableRow), leftSelection >= 0 ? 1 : 0);
    QCOMPARE(va38001Value(fresh.get(), Va38001Model::RightSimulcastEnableRow), rightSelection >= 0 ? 1 : 0);
    if (leftSelection >= 0)
        QCOMPARE(va38001Value(fresh.get(), leftSelection), 1);
    QTRY_VERIFY(va38001RelayRuns(sim.received()) > 0);
    fresh->setConnected(false);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va38001Sim)
#include "tst_va38001sim.moc"
