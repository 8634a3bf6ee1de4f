// A simulated VRX2-001 of each hardware version as the program meets it: identified from its
// header through the catalogue, read, edited, written with verify and read back; the latching
// relays pulsed straight on the link after a read, after a verified write and after a change of
// the headset impedance; the wiper copies of the second version; and the control link opened from
// the virtual front panel, with the first user's controls live on it.
#ifndef Q_MOC_RUN
#include "accesscontrolcase.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvntoggleswitch.h"
#include "frameaim.h"
#include "graphicsview.h"
#include "cvnwidget.h"
#include "identityproxyfield.h"
#include "latchingrelaylink.h"
#include "latchingrelaypulse.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productcontrolcases.h"
#include "relayunitfixture.h"
#include "sectionpanel.h"
#include "testmain.h"
#include "vrx2001.h"

#include <QAction>
#include <QGraphicsTextItem>
#endif

namespace {

constexpr int Vrx2001SimPort = 13;
constexpr int Vrx2001SimControlPort = 5;
// Longer than the simulated expander's store: a release must not meet the drive's.
constexpr int Vrx2001SimPulseMs = 30;
// The first user's master volume knob and its potentiometer register on the control link (first
// version); the second user's.
constexpr int Vrx2001SimUser1MasterRow = 86;
constexpr quint8 Vrx2001SimMasterChip = 0xA6;
constexpr int Vrx2001SimUser2MasterRow = 104;
// A choice of the user settings page that drives no relay.
constexpr int Vrx2001PassengerAssignmentRow = 173;
// The first user's COM1 transmit switch on the virtual panel.
constexpr int Vrx2001SimUser1Com1SwitchRow = 39;

const IdentityProxyField *vrx2001SimProxy(const CvnProduct *product, int row)
{
    for (const Field *field : product->fields) {
        const auto *proxy = qobject_cast<const IdentityProxyField *>(field);
        if (proxy && proxy->source()->row() == row)
            return proxy;
    }
    return nullptr;
}

} // namespace

class tst_Vrx2001Sim : public QObject, private CorvaneTest::RelayUnitFixture<Vrx2001>
{
    Q_OBJECT

public:
    tst_Vrx2001Sim()
        : RelayUnitFixture(QStringLiteral("VRX2-001"), Vrx2001SimPort, Vrx2001SimControlPort, Vrx2001SimPulseMs)
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    // Runs first: nothing has touched the transmit state yet.
    void transmitState_firstFalseChangesNothing();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void latchingRelays_workedExampleOnTheLink();
    void latchingRelays_afterReadWriteAndImpedanceChange_data();
    void latchingRelays_afterReadWriteAndImpedanceChange();
    void latchingRelays_leaveBus1_listsAndReconnectSelectTheirBus();
    void latchingRelays_impedanceUpdateLostDriveNeverUpdated();
    void update_ioPageReadCountLengthened_noCoilFromPowerUp_data();
    void update_ioPageReadCountLengthened_noCoilFromPowerUp();
    void connectAndRead_ioPageReadCountLengthened_noCoilFromPowerUp_data();
    void connectAndRead_ioPageReadCountLengthened_noCoilFromPowerUp();
    void wiperWriteIntoAccessControl_retryStoresTheLevel();
    void unchangedWiperIntoAccessControl_writeFails();
    void relayRelease_pin4AsTheDataWriteSendsIt_data();
    void relayRelease_pin4AsTheDataWriteSendsIt();
    void j3Pin18_roundTrip_data();
    void j3Pin18_roundTrip();
    void wiperCopies_writtenAndRestored();
    void controlLink_openWriteLiveAndClose_data();
    void controlLink_openWriteLiveAndClose();
    void controlLink_transmitLineRestylesTheAnnunciator();
    void frontPanelFlip_afterRead_changesOnlyTheFlip();

private:
    UnitImage unitImage(int version) const override
    {
        if (version == 2)
            return {QFINDTESTDATA("../../../../../tools/productsim/images/vrx2-001-v2.json"),
                    QStringLiteral("Vrx2001v2")};
        return {QFINDTESTDATA("../../../../../tools/productsim/images/vrx2-001.json"), QStringLiteral("Vrx2001")};
    }
};

void tst_Vrx2001Sim::initTestCase()
{
    QVERIFY(setUpUnits(this, {QStringLiteral("products/vrx2001/vrx2001.dat"),
                              QStringLiteral("products/vrx2001/vrx2001-v2.dat"),
                              QStringLiteral("corvanedat/legendsconvert.dat"),
                              QStringLiteral("corvanedat/products.dat")}));
}

void tst_Vrx2001Sim::cleanupTestCase()
{
    tearDownUnits();
}

void tst_Vrx2001Sim::init()
{
    unitPerFunction();
}

void tst_Vrx2001Sim::transmitState_firstFalseChangesNothing()
{
    Vrx2001 *product = connectUnit(1);
    QVERIFY(product);
    CorvaneTest::ProductControlCases::firstFalseChangesNothing(product, Vrx2001::User1TxAnnunciatorRow);
}

void tst_Vrx2001Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("delivery");
    QTest::newRow("v1 paced") << 1 << int(ProductSim::Paced);
    QTest::newRow("v2 byte pieces") << 2 << int(ProductSim::Pieces);
}

void tst_Vrx2001Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, version);
    QFETCH(int, delivery);
    // Each version on a unit of its own.
    newUnit();
    Vrx2001 *product = connectUnit(version);
    QVERIFY(product);
    QCOMPARE(product->panels.size(), 17);
    QCOMPARE(static_cast<SectionPanel *>(product->frontPanel()), product->panels.at(Vrx2001::FrontPanelId));
    // The image holds the program's defaults.
    readEditWriteReadBack(product, ProductSim::Delivery(delivery), [product] { QVERIFY(product->cmp(product)); },
                          [](CvnProduct *) {});
}

void tst_Vrx2001Sim::latchingRelays_workedExampleOnTheLink()
{
    Vrx2001 *product = connectUnit(1);
    QVERIFY(product);
    for (int row : {169, 170, 174, 175, 176, 202, 203})
        product->setData(row, 0);
    for (int row : {171, 172})
        product->setData(row, 1);
    QCOMPARE(product->latchingRelayBytes(), QByteArray::fromHex("030001"));
    ProductSim &sim = m_unit->sim();
    sim.clearReceived();
    sim.clearI2cWrites();
    CorvaneTest::ProductControlCases::latchingRelaysOnTheLink(
        product, m_unit->com(), sim,
        QStringList{"Energizing DEVICE A0 Latching Relay...", "De-Energizing DEVICE A0 Latching Relay...",
                    "Energizing DEVICE AC Latching Relays...", "De-Energizing DEVICE AC Latching Relays..."},
        QByteArray::fromHex("4F0850"
                            "53A003F20300504950"
                            "53A001F253A102504950"
                            "53A003F20200504950"
                            "53A001F253A102504950"
                            "4F0050"
                            "53AC03F20100504950"
                            "53AC01F253AD02504950"
                            "53AC03F20000504950"
                            "53AC01F253AD02504950"),
        {"A0:0300", "A0:0200", "AC:0100", "AC:0000"}, QByteArray::fromHex("0200"), QByteArray::fromHex("0000"));
}

void tst_Vrx2001Sim::latchingRelays_afterReadWriteAndImpedanceChange_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("pulses");
    QTest::newRow("read") << "read" << true << 1;
    QTest::newRow("read failing its data check") << "read altered" << true << 1;
    QTest::newRow("verified write") << "write" << true << 1;
    QTest::newRow("impedance changed") << "impedance" << true << 1;
    QTest::newRow("impedance changed, undone, redone") << "impedance undo redo" << true << 3;
    QTest::newRow("impedance changed, not connected") << "impedance" << false << 0;
    QTest::newRow("another row changed") << "other" << true << 0;
}

void tst_Vrx2001Sim::latchingRelays_afterReadWriteAndImpedanceChange()
{
    QFETCH(QString, step);
    QFETCH(bool, connected);
    QFETCH(int, pulses);
    Vrx2001 *product = readUnit(1);
    QVERIFY(product);
    if (step == QLatin1String("read altered")) {
        // A byte of the configuration changed behind the header's data CRC.
        ProductSim &sim = m_unit->sim();
        const QByteArray held = sim.readMemory(1, 0xAA, 0x00, 1);
        QVERIFY(sim.writeMemory(1, 0xAA, 0x00, QByteArray(1, char(quint8(held.at(0)) ^ 0x01))));
    }
    const int row = step == QLatin1String("other") ? Vrx2001PassengerAssignmentRow : Vrx2001::HeadsetImpedanceRow;
    latchingRelaysAfter(product, step, connected, product->panels.value(Vrx2001::UserSettingsPanelId), row, pulses);
}

void tst_Vrx2001Sim::latchingRelays_leaveBus1_listsAndReconnectSelectTheirBus()
{
    Vrx2001 *product = readUnit(1);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    product->pulseLatchingRelays();
    QTRY_VERIFY(sim.received().endsWith(CorvaneTest::latchingRelayStream(product->latchingRelayBytes())));
    // Bus 1 holds a potentiometer at A0h: a read that did not select bus 0 first would fail.
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX2-001."));
    QVERIFY(pulseDone(product));

    // Left on bus 1, the link closed and opened again finds the header on bus 0.
    product->pulseLatchingRelays();
    QTRY_VERIFY(sim.received().endsWith(CorvaneTest::latchingRelayStream(product->latchingRelayBytes())));
    product->setConnected(false);
    m_product.reset();
    m_unit->com().comClose();
    const CorvaneTest::Identified again = CorvaneTest::identifyUnit(&m_unit->com(), Vrx2001SimPort, SimulatedUnit::WaitMs);
    QCOMPARE(again.model, QStringLiteral("VRX2-001"));
    QCOMPARE(again.className, QByteArray("Vrx2001"));
}

// An impedance change whose field update passes and whose drive the expander loses: the update
// reports only its failure, never "updated" first, and leaves no coil driven.
void tst_Vrx2001Sim::latchingRelays_impedanceUpdateLostDriveNeverUpdated()
{
    Vrx2001 *product = readUnit(1);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    const LatchingRelayPulse pulse = product->latchingRelayPulses().first();
    sim.injectWriteFault({SimWriteFaults::KeepBytes, 0, pulse.bus, pulse.expander, pulse.controlRegister});
    const int row = Vrx2001::HeadsetImpedanceRow;
    product->model->setData(product->model->index(row, 0), value(product, row) == 0 ? 1 : 0, Qt::EditRole);
    CorvaneTest::LogCapture log;
    emit product->widgets->widgetValueChangeFinished(row);
    QCOMPARE(sim.writeFaultLog().size(), 1);
    const QString status = m_unit->status();
    QVERIFY2(status.startsWith(QStringLiteral("*** Error updating data in the VRX2-001: the latching relay")),
             qPrintable(status));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Data updated")));
    QCOMPARE(sim.drivenCoils(), QStringList());
}

void tst_Vrx2001Sim::update_ioPageReadCountLengthened_noCoilFromPowerUp_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("v1") << 1;
    QTest::newRow("v2") << 2;
}

// An update of row 124 to 1 (as "-u124 1" asks) whose verify reads U55's I/O page back with its
// count 01h arriving 09h: the bridge writes the command's own next bytes to F0h-F5h (F2h 08h drives
// the 8 ohm set coil, F4h 49h makes the I/O registers volatile). The update fails saying what was
// repaired; U55 holds its registers as meant, live and from a power-up, and no coil is driven.
void tst_Vrx2001Sim::update_ioPageReadCountLengthened_noCoilFromPowerUp()
{
    QFETCH(int, version);
    newUnit();
    Vrx2001 *product = readUnit(version);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    const QMap<QString, bool> meant = sim.relayStates();
    const QByteArray registers = sim.readMemory(0, 0xA0, 0xF0, 8);
    QCOMPARE(registers.at(4), '\0');
    constexpr int Row = 124;
    CorvaneTest::LogCapture log;
    CorvaneTest::FrameAim aim(sim, log, QByteArray::fromHex("53A001F053A108"), 2, SimFaults::CommandFlip, 3);
    aim.arm(QStringLiteral("Verifying data update"));
    product->model->setData(product->model->index(Row, 0), 1, Qt::EditRole);
    emit product->widgets->widgetValueChangeFinished(Row);
    QVERIFY(aim.aimed());
    const QString status = m_unit->status();
    // The read never answered: the update fails, saying what the judge wrote again.
    QVERIFY2(status.startsWith(QStringLiteral("*** Error updating data in the VRX2-001: ")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("U55 (bus 0, A0h): F0h-F5h repaired and proven")), qPrintable(status));
    CorvaneTest::compareRelayExpanderLiveAndAfterPowerCycle(sim, registers, meant);
}

void tst_Vrx2001Sim::connectAndRead_ioPageReadCountLengthened_noCoilFromPowerUp_data()
{
    update_ioPageReadCountLengthened_noCoilFromPowerUp_data();
}

// The read after the unit is identified takes U55's I/O page with 53 A0 01 F0 53 A1 08 50 ...: its
// count arriving 09h writes the command's own next bytes to F0h-F5h, and the read never answers.
// The read fails saying what the judge put back: the registers as the model has them (the first
// version's model keeps pin 4 other than its image), coils released, the configuration as meant.
// A power-up brings back what runs, drives no coil and moves no relay.
void tst_Vrx2001Sim::connectAndRead_ioPageReadCountLengthened_noCoilFromPowerUp()
{
    QFETCH(int, version);
    newUnit();
    Vrx2001 *product = connectUnit(version);
    QVERIFY(product);
    product->setConnected(true);
    ProductSim &sim = m_unit->sim();
    const QByteArray registers = sim.readMemory(0, 0xA0, 0xF0, 8);
    QCOMPARE(registers.at(4), '\0');
    CorvaneTest::LogCapture log;
    CorvaneTest::FrameAim aim(sim, log, QByteArray::fromHex("53A001F053A108"), 2, SimFaults::CommandFlip, 3);
    aim.arm();
    // Asked whether to read again: not now.
    CorvaneTest::ModalAnswerer again(QMessageBox::No);
    product->readProduct();
    QVERIFY(aim.aimed());
    QVERIFY(again.answered());
    const QString status = m_unit->status();
    QVERIFY2(status.startsWith(QStringLiteral("*** Error reading data from the VRX2-001: ")), qPrintable(status));
    QVERIFY2(status.endsWith(QStringLiteral("U55 (bus 0, A0h): F0h-F5h repaired and proven.")), qPrintable(status));
    const QByteArray live = sim.readMemory(0, 0xA0, 0xF0, 8);
    QCOMPARE(live.at(4), '\0');
    QCOMPARE(live.mid(6), registers.mid(6));
    QCOMPARE(sim.drivenCoils(), QStringList());
    const QMap<QString, bool> relays = sim.relayStates();
    sim.powerCycle();
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF0, 8).toHex(' '), live.toHex(' '));
    QCOMPARE(sim.drivenCoils(), QStringList());
    QCOMPARE(sim.relayStates(), relays);
}

// An ISL22343's wiper write whose register byte 00h arrives 10h puts a level below 40h into its
// access control register, which clears its shutdown bit: its four potentiometers disconnect.
// The update fails and the register goes back; the retry stores the level.
void tst_Vrx2001Sim::wiperWriteIntoAccessControl_retryStoresTheLevel()
{
    Vrx2001 *product = readUnit(1);
    QVERIFY(product);
    CorvaneTest::wiperWriteIntoAccessControl(
        product, m_unit->sim(), [this] { return m_unit->status(); }, Device::TypeISL22343, 4,
        [](quint8 level) { return level < 0x40; });
}

// A full write's frame for a wiper that already holds its level, its register byte arriving 10h:
// the level (below 40h) clears the ISL22343's shutdown bit and every page reads back as sent. The
// access control register read with them fails the write, and the judge puts it back.
void tst_Vrx2001Sim::unchangedWiperIntoAccessControl_writeFails()
{
    Vrx2001 *product = readUnit(1);
    QVERIFY(product);
    CorvaneTest::unchangedWiperIntoAccessControl(
        product, m_unit->sim(), [this] { return m_unit->status(); }, Device::TypeISL22343, 4,
        [](quint8 level) { return level < 0x40; });
}

void tst_Vrx2001Sim::relayRelease_pin4AsTheDataWriteSendsIt_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("paxDirect");
    QTest::newRow("v1, PAX direct audio on") << 1 << 1;
    QTest::newRow("v1, PAX direct audio off") << 1 << 0;
    QTest::newRow("v2, PAX direct audio on") << 2 << 1;
}

// U55's pin 4 drives no relay coil: the relays' release leaves it as the data write sent it, so
// that the unit holds the program's image after a write, and a write that fails before its
// release leaves the pin as before.
void tst_Vrx2001Sim::relayRelease_pin4AsTheDataWriteSendsIt()
{
    QFETCH(int, version);
    QFETCH(int, paxDirect);
    newUnit();
    Vrx2001 *product = readUnit(version);
    QVERIFY(product);
    // Refused when the row holds the value already.
    product->model->setData(product->model->index(Vrx2001::PaxDirectAudioRow, 0), paxDirect, Qt::EditRole);
    QCOMPARE(value(product, Vrx2001::PaxDirectAudioRow), paxDirect);
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VRX2-001!"));
    const Device *u55 = product->productInterface->device(0, 0xA0);
    QVERIFY(u55);
    constexpr char Pin4 = 0x10;
    const QByteArray held = m_unit->sim().readMemory(0, 0xA0, 0xF2, 1);
    QCOMPARE(held.size(), 1);
    QCOMPARE(held.at(0) & Pin4, u55->txBuffer().at(0xF2) & Pin4);
    QCOMPARE(product->latchingRelayPulses().first().released.at(0) & Pin4, u55->txBuffer().at(0xF2) & Pin4);
}

void tst_Vrx2001Sim::j3Pin18_roundTrip_data()
{
    QTest::addColumn<int>("function");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
}

void tst_Vrx2001Sim::j3Pin18_roundTrip()
{
    QFETCH(int, function);
    Vrx2001 *product = readUnit(1);
    QVERIFY(product);
    product->model->setData(product->model->index(Vrx2001::J3Pin18Row, 0), function, Qt::EditRole);
    product->writeProduct();

    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VRX2-001!"));
    QVERIFY(pulseDone(product));
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("Vrx2001"));
    QVERIFY(fresh);
    // The new object starts from another function, so the read must set it (in the model only: a
    // product's own setData would write it to the unit).
    fresh->model->setData(fresh->model->index(Vrx2001::J3Pin18Row, 0), (function + 1) % 3, Qt::EditRole);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX2-001."));
    QCOMPARE(value(fresh.get(), Vrx2001::J3Pin18Row), function);
    QVERIFY(pulseDone(qobject_cast<Vrx2001 *>(fresh.get())));
    fresh->setConnected(false);
}

void tst_Vrx2001Sim::wiperCopies_writtenAndRestored()
{
    Vrx2001 *product = readUnit(2);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    const struct
    {
        int row;
        int copy;
    } copies[] = {{128, 0x10}, {131, 0x11}, {194, 0x2B}, {188, 0x3D}};
    QAbstractItemModel *model = product->model;
    QMap<int, QString> shown;
    for (const auto &copy : copies) {
        const IdentityProxyField *proxy = vrx2001SimProxy(product, copy.row);
        QVERIFY2(proxy, qPrintable(QString::number(copy.row)));
        QCOMPARE(proxy->device()->busNumber(), 1);
        QCOMPARE(proxy->device()->busAddress(), 0xAE);
        QCOMPARE(proxy->memoryAddress(), copy.copy);
        // Another level of the row's table.
        const QStringList levels = model->data(model->index(copy.row, 0), CvnModel::LookupValuesRole).toStringList();
        QVERIFY(levels.size() > 2);
        const QString now = model->data(model->index(copy.row, 0)).toString();
        QVERIFY(model->setData(model->index(copy.row, 0), levels.at(1) == now ? levels.at(2) : levels.at(1), Qt::EditRole));
        shown.insert(copy.row, model->data(model->index(copy.row, 0)).toString());
    }
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VRX2-001!"));
    QVERIFY(pulseDone(product));
    for (const auto &copy : copies) {
        const Field *source = vrx2001SimProxy(product, copy.row)->source();
        const QByteArray level = product->model->toEmbedded(copy.row);
        QCOMPARE(sim.readMemory(1, 0xAE, copy.copy, 1), level);
        QCOMPARE(sim.readMemory(source->device()->busNumber(), source->device()->busAddress(), source->memoryAddress(), 1),
                 level);
    }
    // The chips are not read back: a fresh object gets the levels from their copies.
    SimulatedUnit::ProductPtr fresh = m_unit->connectedProduct(QStringLiteral("Vrx2001v2"));
    QVERIFY(fresh);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VRX2-001."));
    for (const auto &copy : copies)
        QCOMPARE(fresh->model->data(fresh->model->index(copy.row, 0)).toString(), shown.value(copy.row));
    QVERIFY(pulseDone(qobject_cast<Vrx2001 *>(fresh.get())));
    fresh->setConnected(false);
}

void tst_Vrx2001Sim::controlLink_openWriteLiveAndClose_data()
{
    deliveryRows();
}

void tst_Vrx2001Sim::controlLink_openWriteLiveAndClose()
{
    QFETCH(int, delivery);
    newUnit();
    Vrx2001 *product = connectUnit(1);
    QVERIFY(product);
    const auto liveAndCommands = [&] {
        ProductSim &sim = m_unit->sim();
        // A first user's knob goes live; the second user's waits for a write.
        CorvaneTest::LogCapture log;
        product->model->setData(product->model->index(Vrx2001SimUser1MasterRow, 0), 0x2C, Qt::EditRole);
        emit product->widgets->widgetValueChangeFinished(Vrx2001SimUser1MasterRow);
        // The first version's wiper has 128 taps: the level 2Ch is its tap 16h.
        QTRY_COMPARE(sim.readControlMemory(0, Vrx2001SimMasterChip, 0, 1), QByteArray(1, char(0x16)));
        QTRY_VERIFY(!product->remoteControl()->isBusy());
        QVERIFY(log.contains(Logger::Debug, QStringLiteral("Vrx2001::onWidgetValueChanged row= 86")));
        sim.clearControlReceived();
        product->model->setData(product->model->index(Vrx2001SimUser2MasterRow, 0), 0x11, Qt::EditRole);
        emit product->widgets->widgetValueChangeFinished(Vrx2001SimUser2MasterRow);
        QTRY_VERIFY(!product->remoteControl()->isBusy());
        QVERIFY(sim.controlReceived().isEmpty());
        QVERIFY(!log.contains(Logger::Debug,
                              QStringLiteral("Vrx2001::onWidgetValueChanged row= %1").arg(Vrx2001SimUser2MasterRow)));

        // "writevcp..." in any case writes every value; a shorter word does nothing.
        product->runCommand({QStringLiteral("writevcp")});
        QTRY_VERIFY(!product->remoteControl()->isBusy());
        QVERIFY(sim.controlReceived().isEmpty());
        product->runCommand({QStringLiteral("WriteVcpVolatile")});
        QTRY_VERIFY(!sim.controlReceived().isEmpty());
        QTRY_VERIFY(!product->remoteControl()->isBusy());
    };
    controlLinkOpenAndClose(product, product->frontPanel(), ProductSim::Delivery(delivery), Vrx2001SimUser1MasterRow,
                            {Vrx2001SimMasterChip, 0}, liveAndCommands);
}

void tst_Vrx2001Sim::controlLink_transmitLineRestylesTheAnnunciator()
{
    Vrx2001 *product = connectUnit(1, true);
    QVERIFY(product);
    CorvaneTest::ProductControlCases::transmitLineRestylesTheAnnunciator(product, m_unit->sim(), Vrx2001::User1TxAnnunciatorRow, product->frontPanel()->enableRemoteControlAction);
}

// The read takes the live settings over the open control link too; the first switch the user
// then flips on the virtual panel goes to the unit over that link alone.
void tst_Vrx2001Sim::frontPanelFlip_afterRead_changesOnlyTheFlip()
{
    newUnit();
    Vrx2001 *product = connectUnit(1, true);
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    Vrx2001FrontPanel *front = product->frontPanel();
    AbstractRemoteControl *control = product->remoteControl();
    front->resize(1200, 900);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(front));
    auto hidden = qScopeGuard([front] { front->hide(); });
    QTest::mouseClick(front->productControlToolBar->widgetForAction(front->enableRemoteControlAction), Qt::LeftButton);
    QTRY_VERIFY(control->isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    control->setPollInterval(NoPollMs);

    product->readProduct();
    QCOMPARE(m_unit->status(), readStatus());
    QVERIFY(pulseDone(product));
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    sim.clearReceived();
    sim.clearControlReceived();
    CorvaneTest::LogCapture log;

    auto *lever = qobject_cast<CvnToggleSwitch *>(product->widgets->widget(Vrx2001SimUser1Com1SwitchRow));
    QVERIFY(lever);
    const int before = product->model->data(product->model->index(Vrx2001SimUser1Com1SwitchRow, 0), Qt::EditRole).toInt();
    GraphicsView *view = front->view;
    view->centerOn(lever->item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(lever->item->sceneBoundingRect().center()));
    QTRY_VERIFY(product->model->data(product->model->index(Vrx2001SimUser1Com1SwitchRow, 0), Qt::EditRole).toInt()
                != before);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("finished.")), SimulatedUnit::WaitMs);
    QTRY_VERIFY(!control->isBusy());
    QVERIFY(!sim.controlReceived().isEmpty());
    // Nothing for the product link: the switch has no place in the unit's memory.
    QVERIFY2(!log.contains(Logger::Info, QStringLiteral("Updating the VRX2-001")), qPrintable(log.messages(Logger::Info).join('\n')));
    QCOMPARE(sim.received().toHex(), QByteArray());
}

CORVANE_TEST_MAIN(tst_Vrx2001Sim)
#include "tst_vrx2001sim.moc"
