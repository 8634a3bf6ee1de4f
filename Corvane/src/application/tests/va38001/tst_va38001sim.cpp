// A simulated VA38-001 of each board revision as the program meets it: identified from its header
// through the catalogue, then read, edited, written with verify and read back; the receive board's
// latching relays set directly on the link after a read, after a verified write and after an edit
// of a relay setting, and the rows worked back from the unit after a read.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "device.h"
#include "frameaim.h"
#include "identityproxyfield.h"
#include "latchingrelaypulse.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productdataheader.h"
#include "sectionpanel.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va38001.h"
#include "va38001model.h"
#include "va38001modelv2.h"
#include "va38unitlink.h"
#include "wiperlevels.h"

#include <QAbstractButton>
#include <QScopeGuard>
#include <QUndoStack>

#include <memory>
#include <utility>
#endif

namespace {

constexpr int Va38001Port = 11;
// Short, and still far longer than a write takes the simulated expander.
constexpr int Va38001TestPulseMs = 30;

QString va38001Image(int revision)
{
    return QFINDTESTDATA(revision == 2 ? "../../../../../tools/productsim/images/va38-001-v2.json"
                                       : "../../../../../tools/productsim/images/va38-001.json");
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
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void latchingRelays_streamOnTheLink_data();
    void latchingRelays_streamOnTheLink();
    void latchingRelays_waitForTheRunningList();
    void latchingRelays_followRelayEdits_data();
    void latchingRelays_followRelayEdits();
    void latchingRelays_lostDriveFailsTheEditPaced();
    void latchingRelays_strayWriteFailsReleased();
    void latchingRelays_garbledReleasePulsedAgain();
    void latchingRelays_releaseAtAnotherRegister_data();
    void latchingRelays_releaseAtAnotherRegister();
    void latchingRelays_strayUpdateFailsReleased();
    void read_derivesRowsFromTheUnit_data();
    void read_derivesRowsFromTheUnit();
    void read_reportsDataAlteredOnTheUnit();
    void read_dataPageCountLengthened_bytesNamed();

private:
    // A unit of the revision started from its image, identified, with the product made for it;
    // delivered fast. The rows of one test function share it: a new function starts a new one.
    Va38001 *connectedUnit(int revision);
    // The shared product after a read of the unit, the read's relays done and the unit's
    // journals cleared.
    Va38001 *readUnit();
    void dropUnit();

    std::unique_ptr<SimulatedUnit> m_unit;
    SimulatedUnit::ProductPtr m_product;
    QString m_unitFunction;
};

void tst_Va38001Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(
        this, {QStringLiteral("products/va38001/va38001.dat"), QStringLiteral("products/va38001/va38001-v2.dat"),
               QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/products.dat")}));
    Va38001::setRelayPulseMs(Va38001TestPulseMs);
    // A write stamps the program's version into the header; from 1.70 on a header keeps the
    // build configuration that tells the revisions apart.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
}

void tst_Va38001Sim::cleanupTestCase()
{
    dropUnit();
    Va38001::setRelayPulseMs(Va38001::DefaultRelayPulseMs);
    SimulatedUnit::realWaits();
    SimulatedUnit::tearDownProgram();
}

void tst_Va38001Sim::init()
{
    if (m_unitFunction != QLatin1String(QTest::currentTestFunction()))
        dropUnit();
}

void tst_Va38001Sim::dropUnit()
{
    if (m_product)
        m_product->setConnected(false);
    m_product.reset();
    m_unit.reset();
    m_unitFunction.clear();
}

Va38001 *tst_Va38001Sim::connectedUnit(int revision)
{
    if (m_product)
        return qobject_cast<Va38001 *>(m_product.get());
    m_unit = std::make_unique<SimulatedUnit>();
    m_unitFunction = QLatin1String(QTest::currentTestFunction());
    const QString className = revision == 2 ? QStringLiteral("Va38001v2") : QStringLiteral("Va38001");
    if (m_unit->identify(va38001Image(revision), Va38001Port, quint32(revision))
        != QStringLiteral("VA38-001 %1 %2").arg(revision).arg(className))
        return nullptr;
    // Unpaced, the chips storing at once: the paced rows set the line's pace and the real store
    // times themselves.
    m_unit->setDelivery(ProductSim::Fast);
    m_product = m_unit->connectedProduct(className);
    return qobject_cast<Va38001 *>(m_product.get());
}

Va38001 *tst_Va38001Sim::readUnit()
{
    Va38001 *product = connectedUnit(1);
    if (!product)
        return nullptr;
    product->setConnected(true);
    product->readProduct();
    if (m_unit->status() != QStringLiteral("Finished reading data from the VA38-001."))
        return nullptr;
    if (!QTest::qWaitFor([product] { return !product->latchingRelaysPending(); }))
        return nullptr;
    m_unit->sim().clearReceived();
    m_unit->sim().clearI2cWrites();
    return product;
}

void tst_Va38001Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("delivery");
    // The first revision at the line's real pace.
    QTest::newRow("rev1 paced") << 1 << int(ProductSim::Paced);
    QTest::newRow("rev2 byte pieces") << 2 << int(ProductSim::Pieces);
}

void tst_Va38001Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, revision);
    QFETCH(int, delivery);
    // Each revision on a unit of its own.
    dropUnit();
    Va38001 *product = connectedUnit(revision);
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

    m_unit->setDelivery(ProductSim::Delivery(delivery));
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
    QTRY_COMPARE(Va38UnitLink::runs(sim.received()), 1);
    QTRY_VERIFY(sim.received().endsWith(
        Va38UnitLink::stream(QByteArray::fromHex("4D01"), QByteArray::fromHex("0900")).mid(3)));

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
    QTRY_COMPARE(Va38UnitLink::runs(sim.received()), 2);
    // At the line's pace the release is journalled a little after its command went out.
    const auto lastWrites = [&sim] {
        const QList<QByteArray> writes = Va38UnitLink::expanderWrites(sim);
        return writes.mid(qMax(0, writes.size() - 2));
    };
    QTRY_COMPARE(lastWrites(), (QList<QByteArray>{QByteArray::fromHex("AD00"), QByteArray::fromHex("0900")}));
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF2, 2), QByteArray::fromHex("0900"));

    // A fresh object knows nothing of the edit: it comes back from the unit.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QString::fromLatin1(product->metaObject()->className()));
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA38-001."));
    QCOMPARE(va38001Value(fresh.get(), Va38001Model::J1Pin1Row), 1);
    QCOMPARE(va38001Value(fresh.get(), Va38001Model::J1Pin13Row), 1);
    QCOMPARE(fresh->model->data(fresh->model->index(level, 0)).toString(), shownLevel);
    QTRY_COMPARE(Va38UnitLink::runs(sim.received()), 3);
    fresh->setConnected(false);

    // Every level of every wiper row reaches its chip as its own tap: a field update's lists,
    // which the read, write and read-back above have already run at the line's pace; the
    // second revision's walk takes the replies in pieces.
    if (delivery == int(ProductSim::Paced))
        m_unit->setDelivery(ProductSim::Fast);
    CorvaneTest::HeldTaps taps;
    const QStringList faults = CorvaneTest::writeEveryWiperLevel(product, &m_unit->com(), sim, SimulatedUnit::WaitMs, &taps);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const QStringList shared = CorvaneTest::levelsSharingATap(taps);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    QCOMPARE(taps.value(QStringLiteral("RxSideToneLevels")).size(), 9);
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
    Va38001 *product = connectedUnit(1);
    QVERIFY(product);
    for (int k = 0; k < rows.size(); ++k) {
        product->model->setData(product->model->index(rows.at(k), 0), values.at(k), Qt::EditRole);
        QCOMPARE(va38001Value(product, rows.at(k)), values.at(k));
    }
    QCOMPARE(va38001Value(product, Va38001::NormalCrossoverRow), normalCrossover);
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
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF2, 2), released);
}

// A relay edit's setting asked for while a list of the product is in flight waits for the end
// of the run: the verify of a write hands the link straight on, so only the end of that one
// counts. The write's own setting goes first, proven before the write is reported.
void tst_Va38001Sim::latchingRelays_waitForTheRunningList()
{
    Va38001 *product = readUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    QAbstractItemModel *values = product->model;
    QVERIFY(values->setData(values->index(Va38001Model::J1Pin13Row, 0), 1, Qt::EditRole));
    sim.clearReceived();
    // The request comes in at the write's first command, as an edit would.
    bool asked = false;
    const QMetaObject::Connection started = connect(&m_unit->com(), &CvnCom::executingCommand, this, [&] {
        if (asked)
            return;
        asked = true;
        QVERIFY(product->busy);
        QVERIFY(QMetaObject::invokeMethod(product, "onWidgetValueChanged", Qt::DirectConnection,
                                          Q_ARG(int, Va38001Model::J1Pin13Row)));
        QVERIFY(product->latchingRelaysPending());
    });
    product->writeProduct();
    disconnect(started);
    QVERIFY(asked);
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VA38-001!"));
    // The write's setting, then the request's, after the verify's last command.
    QTRY_VERIFY(!product->latchingRelaysPending());
    const QByteArray stream = Va38UnitLink::stream(product->latchingRelayPins(),
                                                 Va38001::releasedRelayPins(product->latchingRelayPins()));
    QTRY_VERIFY(sim.received().endsWith(stream));
    QCOMPARE(Va38UnitLink::runs(sim.received()), 2);
}

void tst_Va38001Sim::latchingRelays_followRelayEdits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("then");
    QTest::addColumn<int>("runs");
    QTest::newRow("left CVR") << int(Va38001Model::J1Pin1Row) << true << QStringList() << 1;
    QTest::newRow("right CVR") << int(Va38001Model::J1Pin13Row) << true << QStringList() << 1;
    QTest::newRow("direct routing") << int(Va38001Model::DirectAudioRoutingRow) << true << QStringList() << 1;
    QTest::newRow("composite, a plain pin") << int(Va38001Model::J1Pin14Row) << true << QStringList() << 0;
    QTest::newRow("left CVR, not connected") << int(Va38001Model::J1Pin1Row) << false << QStringList() << 0;
    QTest::newRow("routing undone, redone") << int(Va38001Model::DirectAudioRoutingRow) << true
                                            << QStringList{"undo", "redo"} << 3;
    QTest::newRow("right CVR undone, not connected") << int(Va38001Model::J1Pin13Row) << false
                                                     << QStringList{"undo"} << 0;
}

void tst_Va38001Sim::latchingRelays_followRelayEdits()
{
    QFETCH(int, row);
    QFETCH(bool, connected);
    QFETCH(QStringList, then);
    QFETCH(int, runs);
    Va38001 *product = m_product ? qobject_cast<Va38001 *>(m_product.get()) : readUnit();
    QVERIFY(product);
    // Both CVR relays on would lock the routing choice: each row starts from both off.
    product->setData(Va38001Model::J1Pin1Row, 0);
    product->setData(Va38001Model::J1Pin13Row, 0);
    m_unit->sim().clearReceived();
    product->setConnected(connected);
    SectionPanel *pins = product->panels.value(Va38001::PinConfigurationPanelId);
    QVERIFY(pins);
    CorvaneTest::LogCapture log;
    pins->show();
    QVERIFY(QTest::qWaitForWindowExposed(pins));

    // The user picks the other choice of the row's buttons.
    const int before = va38001Value(product, row);
    const int after = before == 0 ? 1 : 0;
    const QStringList choices =
        product->model->data(product->model->index(row, 0), CvnModel::LookupValuesRole).toStringList();
    QAbstractButton *other = nullptr;
    for (QAbstractButton *button : product->widgets->widget(row)->findChildren<QAbstractButton *>()) {
        if (button->text() == choices.value(after))
            other = button;
    }
    QVERIFY(other);
    QTRY_VERIFY(other->isVisible() && other->isEnabled());
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(va38001Value(product, row), after);
    for (const QString &step : then) {
        if (step == QLatin1String("undo")) {
            QVERIFY(product->undoStack()->canUndo());
            product->undoStack()->undo();
            QCOMPARE(va38001Value(product, row), before);
        } else {
            QVERIFY(product->undoStack()->canRedo());
            product->undoStack()->redo();
            QCOMPARE(va38001Value(product, row), after);
        }
    }
    // Every setting is over when the edit, undo or redo returns.
    QVERIFY(!product->latchingRelaysPending());
    QCOMPARE(Va38UnitLink::energized(log), runs);
    QTRY_COMPARE(Va38UnitLink::runs(m_unit->sim().received()), runs);
    if (connected && row == Va38001Model::J1Pin14Row) {
        // Written as an ordinary expander pin instead.
        QCOMPARE(m_unit->status(), QStringLiteral("Data updated in the VA38-001."));
        QCOMPARE(m_unit->sim().readMemory(0, 0xA0, 0xF2, 1).at(0) & 0x10, after == 1 ? 0x10 : 0);
    }
    pins->hide();
}

// At the line's pace: an edit of a relay row whose drive the expander loses is reported as the
// update's failure, naming the relays of that expander and what it was left holding, and never
// as updated first.
void tst_Va38001Sim::latchingRelays_lostDriveFailsTheEditPaced()
{
    Va38001 *product = readUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    QCOMPARE(sim.relayStates().value(QStringLiteral("RIGHT CVR")), va38001Value(product, Va38001Model::J1Pin13Row) == 1);
    m_unit->setDelivery(ProductSim::Paced);
    auto fast = qScopeGuard([this] { m_unit->setDelivery(ProductSim::Fast); });
    sim.injectWriteFault({SimWriteFaults::KeepBytes, 0, 0, 0xA0, 0xF2});
    const int after = va38001Value(product, Va38001Model::J1Pin13Row) == 1 ? 0 : 1;
    product->setData(Va38001Model::J1Pin13Row, after);
    CorvaneTest::LogCapture log;
    emit product->widgets->widgetValueChangeFinished(Va38001Model::J1Pin13Row);
    QCOMPARE(sim.writeFaultLog().size(), 1);
    const QString released = QString::fromLatin1(sim.readMemory(0, 0xA0, 0xF2, 2).toHex(' ').toUpper());
    QCOMPARE(m_unit->status(), QStringLiteral("*** Error updating data in the VA38-001: the latching relays EMER DIRECT "
                                              "XOVER, LEFT CVR and RIGHT CVR did not take their pulse (U58 left "
                                              "holding %1).").arg(released));
    QVERIFY(sim.drivenCoils().isEmpty());
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Data updated")));

    // The next pulse lands: the relay follows the row.
    QVERIFY(product->pulseLatchingRelays());
    QCOMPARE(sim.relayStates().value(QStringLiteral("RIGHT CVR")), after == 1);
}

// A write to the relay expander that lands one register off puts the pull-ups' bytes on the coil
// pins: the write fails its check before any pulse, and the coils are released all the same.
void tst_Va38001Sim::latchingRelays_strayWriteFailsReleased()
{
    Va38001 *product = readUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    sim.injectWriteFault({SimWriteFaults::OneByteOff, 0, 0, 0xA0, 0xF0});
    product->writeProduct();
    QCOMPARE(sim.writeFaultLog().size(), 1);
    // The judge wrote the registers the stray write reached again, and says so.
    QCOMPARE(m_unit->status(), QStringLiteral("*** Data check error after writing data to the product: U58 (bus 0, A0h): "
                                              "F0h-F3h repaired and proven."));
    QCOMPARE(sim.drivenCoils(), QStringList());
}

// A full write whose relay release arrives with its first coil byte inverted (09 00 as F6 00)
// drives RIGHT CVR's set coil, where the write leaves it reset, until the release is sent again:
// the relays are pulsed again and the write ends with every relay as meant, no coil driven.
void tst_Va38001Sim::latchingRelays_garbledReleasePulsedAgain()
{
    Va38001 *product = readUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    QCOMPARE(Va38001::releasedRelayPins(product->latchingRelayPins()), QByteArray::fromHex("0900"));
    const QMap<QString, bool> meant = product->latchingRelayPulses().first().states();
    QCOMPARE(meant.value(QStringLiteral("RIGHT CVR"), true), false);
    sim.turnRelays();
    CorvaneTest::LogCapture log;
    bool garbled = false;
    log.setHook([&](const CorvaneTest::LogRecord &record) {
        if (!garbled && record.message.contains(QStringLiteral("De-Energizing DEVICE A0 Latching Relay"))) {
            garbled = true;
            // The release's first coil byte: 'S', address, count, register, then the bytes.
            sim.injectFault({SimFaults::CommandCorrupt, 0, 4, -1});
        }
    });
    product->writeProduct();
    log.setHook(nullptr);
    QCOMPARE(sim.faultLog().size(), 1);
    QVERIFY2(sim.faultLog().first().contains(QStringLiteral("arrived as F6")), qPrintable(sim.faultLog().first()));
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VA38-001!"));
    QCOMPARE(sim.relayStates(), meant);
    QVERIFY(sim.drivenCoils().isEmpty());
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF2, 2), QByteArray::fromHex("0900"));
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("U58 read F6 00 after its release: the latching relays "
                                                          "EMER DIRECT XOVER, LEFT CVR and RIGHT CVR may have moved")));
}

void tst_Va38001Sim::latchingRelays_releaseAtAnotherRegister_data()
{
    // Writes at 0Dh lost after the garbled release itself: its rewrites.
    QTest::addColumn<int>("lostRewrites");
    QTest::addColumn<QString>("status");
    QTest::newRow("rewritten") << 0 << QStringLiteral("Finished writing data to the VA38-001!");
    QTest::newRow("rewrites lost")
        << 2
        << QStringLiteral("*** Error writing to the VA38-001: U58 (bus 0, A0h) is not as meant after a latching relay "
                          "frame went astray: 0Dh holds 09 where %1 is meant.");
}

// A full write whose relay release arrives with its register byte inverted (F2h as 0Dh) stores
// the release in U58's EEPROM, among the header's bytes, and leaves the coils driven until the
// release is sent again: the write ends with U58's memory as written or fails naming U58 and the
// byte that differs, never "Finished" with a header byte changed.
void tst_Va38001Sim::latchingRelays_releaseAtAnotherRegister()
{
    QFETCH(int, lostRewrites);
    QFETCH(QString, status);
    Va38001 *product = readUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    QCOMPARE(Va38001::releasedRelayPins(product->latchingRelayPins()), QByteArray::fromHex("0900"));
    const QMap<QString, bool> meant = product->latchingRelayPulses().first().states();
    // The rows share the unit, and its fault logs.
    const int faultsBefore = sim.faultLog().size();
    const int writeFaultsBefore = sim.writeFaultLog().size();
    CorvaneTest::LogCapture log;
    QByteArray written;
    QByteArray registers;
    log.setHook([&](const CorvaneTest::LogRecord &record) {
        if (written.isEmpty() && record.message.contains(QStringLiteral("De-Energizing DEVICE A0 Latching Relay"))) {
            written = sim.readMemory(0, 0xA0, 0, 0x40);
            registers = sim.readMemory(0, 0xA0, 0xF0, 8);
            // 'S', address, count, then the register byte.
            sim.injectFault({SimFaults::CommandCorrupt, 0, 3, -1});
            for (int lost = 0; lost < lostRewrites; ++lost)
                sim.injectWriteFault({SimWriteFaults::KeepBytes, 1, 0, 0xA0, 0x0D});
        }
    });
    product->writeProduct();
    log.setHook(nullptr);
    QCOMPARE(sim.faultLog().size(), faultsBefore + 1);
    QVERIFY2(sim.faultLog().last().contains(QStringLiteral("arrived as 0D")), qPrintable(sim.faultLog().last()));
    QCOMPARE(sim.writeFaultLog().size(), writeFaultsBefore + lostRewrites);
    QVERIFY(sim.drivenCoils().isEmpty());
    QCOMPARE(sim.relayStates(), meant);
    QCOMPARE(m_unit->status(), status.arg(QString::fromLatin1(written.mid(0x0D, 1).toHex().toUpper())));
    if (lostRewrites == 0) {
        QCOMPARE(sim.readMemory(0, 0xA0, 0, 0x40), written);
        QCOMPARE(sim.readMemory(0, 0xA0, 0xF0, 8), registers.left(2) + QByteArray::fromHex("0900") + registers.mid(4));
        sim.powerCycle();
        QCOMPARE(sim.readMemory(0, 0xA0, 0, 0x40), written);
    }
}

// An update of a plain expander pin whose write lands one register off puts the pin byte on the
// second I/O control register, pin 8 among them (RIGHT CVR's reset coil): the update, of a row
// that pulses nothing, fails its check, and the coils are released all the same.
void tst_Va38001Sim::latchingRelays_strayUpdateFailsReleased()
{
    Va38001 *product = readUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    const int row = Va38001Model::J1Pin14Row;
    QVERIFY(!product->isLatchingRelayRow(row));
    // The pin's write goes from the pull-ups (F0h) on.
    sim.injectWriteFault({SimWriteFaults::OneByteOff, 0, 0, 0xA0, 0xF0});
    product->setData(row, va38001Value(product, row) == 1 ? 0 : 1);
    QTRY_VERIFY(!product->busy);
    QCOMPARE(sim.writeFaultLog().size(), 1);
    QCOMPARE(m_unit->status(), QStringLiteral("*** Data check error after updating data in the product: U58 (bus 0, A0h): "
                                              "F0h-F3h repaired and proven."));
    QCOMPARE(sim.drivenCoils(), QStringList());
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
    Va38001 *product = connectedUnit(1);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();

    // The unit as another program left it: the selections and the two isolate pins only. Each
    // selection is an expander pin, I:<bus>.<address>.<pin>, a bit of the I/O control registers.
    for (const int selection : CvnModel::rowRange(Va38001::FirstLeftSimulcastRow, Va38001::LastRightSimulcastRow)) {
        if (selection > Va38001::LastLeftSimulcastRow && selection < Va38001::FirstRightSimulcastRow)
            continue;
        QCOMPARE(product->model->memoryDotAddress(selection).left(4), QStringLiteral("I:1."));
        QVERIFY(Va38UnitLink::setPin(sim, product->model->memoryDotAddress(selection),
                                     selection == leftSelection || selection == rightSelection));
    }
    QVERIFY(Va38UnitLink::setPin(sim, product->model->memoryDotAddress(Va38001::IsolatePin0Row), isolatePins & 0x01));
    QVERIFY(Va38UnitLink::setPin(sim, product->model->memoryDotAddress(Va38001::IsolatePin1Row), isolatePins & 0x02));

    // What the rows showed before must not matter.
    QAbstractItemModel *values = product->model;
    const QList<std::pair<int, int>> shown{{Va38001Model::J3Pin15Row, isolateMode == 1 ? 2 : 1},
                                           {Va38001Model::LeftSimulcastEnableRow, leftSelection >= 0 ? 0 : 1},
                                           {Va38001Model::RightSimulcastEnableRow, rightSelection >= 0 ? 0 : 1}};
    for (const auto &row : shown) {
        values->setData(values->index(row.first, 0), row.second, Qt::EditRole);
        QCOMPARE(va38001Value(product, row.first), row.second);
    }
    sim.clearReceived();
    product->readProduct();
    // Nothing but a program keeps the data check, so it fails; the rows are taken all the same.
    QCOMPARE(m_unit->status(), QStringLiteral("*** Data check error after reading data from the VA38-001."));
    QCOMPARE(va38001Value(product, Va38001Model::J3Pin15Row), isolateMode);
    QCOMPARE(va38001Value(product, Va38001Model::LeftSimulcastEnableRow), leftSelection >= 0 ? 1 : 0);
    QCOMPARE(va38001Value(product, Va38001Model::RightSimulcastEnableRow), rightSelection >= 0 ? 1 : 0);
    if (leftSelection >= 0)
        QCOMPARE(va38001Value(product, leftSelection), 1);
    QTRY_COMPARE(Va38UnitLink::runs(sim.received()), 1);
    QVERIFY(!product->latchingRelaysPending());
}

// One byte of the data changed behind the data check of the header: the read reports it.
void tst_Va38001Sim::read_reportsDataAlteredOnTheUnit()
{
    Va38001 *product = connectedUnit(1);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA38-001."));

    // A letter of the first legend (<kind>:<bus>.<address>.<offset>).
    const QStringList place = product->model->memoryDotAddress(Va38001Model::FirstLegendRow).split(QLatin1Char('.'));
    QCOMPARE(place.size(), 4);
    const int bus = place.at(0).section(QLatin1Char(':'), 1).toInt();
    const quint8 address = quint8(place.at(1).toUInt(nullptr, 16));
    const int legend = place.at(2).toInt(nullptr, 16);
    const QByteArray held = sim.readMemory(bus, address, legend, 1);
    QCOMPARE(held.size(), 1);
    QVERIFY(sim.writeMemory(bus, address, legend, QByteArray(1, char(held.at(0) ^ 0x01))));
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("*** Data check error after reading data from the VA38-001."));
}

// The read of U23's first page (bus 1, A8h), 53 A8 01 00 53 A9 08 50 ..., with its count 01h
// arriving 03h: the bridge writes the command's next two bytes over the expander's first two
// EEPROM bytes, which hold the unit's configuration, and the read never answers. What they held
// the program cannot know: the read fails naming the chip, the bytes and what restores them, and
// nothing else of the chip changes.
void tst_Va38001Sim::read_dataPageCountLengthened_bytesNamed()
{
    Va38001 *product = connectedUnit(1);
    QVERIFY(product);
    product->setConnected(true);
    ProductSim &sim = m_unit->sim();
    const QByteArray before = sim.readMemory(1, 0xA8, 0, 0xF8);
    CorvaneTest::LogCapture log;
    CorvaneTest::FrameAim aim(sim, log, QByteArray::fromHex("53A8010053A908"), 2, SimFaults::CommandFlip, 1);
    aim.arm();
    // Asked whether to read again: not now.
    CorvaneTest::ModalAnswerer again(QMessageBox::No);
    product->readProduct();
    QVERIFY(aim.aimed());
    QVERIFY(again.answered());
    QCOMPARE(m_unit->status(), QStringLiteral("*** Error reading data from the VA38-001: U23 (bus 1, A8h) may hold bytes "
                                              "of a read that went astray: 00h-01h hold 53 A9; what they held before is not "
                                              "known: write a configuration to the unit."));
    QByteArray expected = before;
    expected.replace(0, 2, QByteArray::fromHex("53A9"));
    QCOMPARE(sim.readMemory(1, 0xA8, 0, 0xF8).toHex(' '), expected.toHex(' '));
}

CORVANE_TEST_MAIN(tst_Va38001Sim)
#include "tst_va38001sim.moc"
