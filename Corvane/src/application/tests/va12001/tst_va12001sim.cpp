// A simulated VA12-001 as the program meets it: identified from its header through the catalogue,
// read, edited, written with verify and read back; the level copies in the control board's
// expander; the control-head row kept out of the device images; the latching relays pulsed
// straight on the link after a read, after a verified write and after a change of the headset
// impedance; and the product control opened from the virtual panel over the second port.
#ifndef Q_MOC_RUN
#include "connectormappanel.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "frameaim.h"
#include "field.h"
#include "identityproxyfield.h"
#include "latchingrelaylink.h"
#include "latchingrelaypulse.h"
#include "lightingpanel.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "nullfield.h"
#include "productcontrolcases.h"
#include "productinterface.h"
#include "relayunitfixture.h"
#include "sectionpanel.h"
#include "testmain.h"
#include "va12001.h"
#include "va12001model.h"
#include "va12001virtualpanel.h"
#include "vrx2001abstractremotecontrol.h"

#include <QAction>
#include <QGraphicsTextItem>
#include <QScopeGuard>
#endif

namespace {

constexpr int Va12001SimPort = 14;
constexpr int Va12001SimControlPort = 6;
// The header expander's registers F0h-F7h (bus 0, A0h) as the unit image holds them, coils
// released.
const QByteArray ExpanderRegisters = QByteArray::fromHex("FF01900100000000");
// Longer than the simulated expander's store: a release must not meet the drive's.
constexpr int Va12001SimPulseMs = 30;
// The master receive volume knob of the virtual panel: the engine's value 0.
constexpr int Va12001SimMasterRow = 67;
const quint8 Va12001SimControlPots[] = {0xA6, 0xA8, 0xAA, 0xAC, 0xAE};

// The control unit's potentiometer and wiper of the engine's value.
QPair<quint8, int> va12001SimWiper(int value)
{
    for (const quint8 address : Va12001SimControlPots) {
        const int reg = Vrx2001AbstractRemoteControl::wiperRegister(address, value);
        if (reg >= 0)
            return {address, reg};
    }
    return {0, -1};
}

} // namespace

class tst_Va12001Sim : public QObject, private CorvaneTest::RelayUnitFixture<Va12001>
{
    Q_OBJECT

public:
    tst_Va12001Sim()
        : RelayUnitFixture(QStringLiteral("VA12-001"), Va12001SimPort, Va12001SimControlPort, Va12001SimPulseMs)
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
    void levelCopies_47InTheControlExpander();
    void controlHeadRow_keptInTheFileOnly();
    void latchingRelays_defaultsOnTheLink();
    void latchingRelays_afterReadWriteAndImpedanceChange_data();
    void latchingRelays_afterReadWriteAndImpedanceChange();
    void write_expanderPageAstray_headerAndCoilsAsMeant_data();
    void write_expanderPageAstray_headerAndCoilsAsMeant();
    void write_ioPageReadCountLengthened_noCoilFromPowerUp_data();
    void write_ioPageReadCountLengthened_noCoilFromPowerUp();
    void failedWrite_volatileConfiguration_powerUpStoredReleased_data();
    void failedWrite_volatileConfiguration_powerUpStoredReleased();
    void connectAndRead_ioPageReadCountLengthened_noCoilFromPowerUp_data();
    void connectAndRead_ioPageReadCountLengthened_noCoilFromPowerUp();
    void j3Pin18_fromTheReceivedPins_data();
    void j3Pin18_fromTheReceivedPins();
    void controlLink_noPort_toldInANote();
    void controlLink_openCommandsAndClose_data();
    void controlLink_openCommandsAndClose();
    void controlLink_readFollowsTheLiveSettings();
    void controlLink_transmitLineRestylesTheAnnunciator();

private:
    UnitImage unitImage(int) const override
    {
        return {QFINDTESTDATA("../../../../../tools/productsim/images/va12-001.json"), QStringLiteral("Va12001")};
    }
};

void tst_Va12001Sim::initTestCase()
{
    QVERIFY(setUpUnits(this, {QStringLiteral("products/va12001/va12001.dat"),
                              QStringLiteral("corvanedat/legendsconvert.dat"),
                              QStringLiteral("corvanedat/products.dat")}));
}

void tst_Va12001Sim::cleanupTestCase()
{
    tearDownUnits();
}

void tst_Va12001Sim::init()
{
    unitPerFunction();
}

void tst_Va12001Sim::transmitState_firstFalseChangesNothing()
{
    Va12001 *product = connectUnit();
    QVERIFY(product);
    CorvaneTest::ProductControlCases::firstFalseChangesNothing(product, Va12001::TxAnnunciatorRow);
}

void tst_Va12001Sim::identify_readEditWriteReadBack_data()
{
    deliveryRows();
}

void tst_Va12001Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, delivery);
    // Each delivery on a unit of its own.
    newUnit();
    Va12001 *product = connectUnit();
    QVERIFY(product);
    QCOMPARE(product->panels.size(), 17);
    QCOMPARE(static_cast<SectionPanel *>(product->virtualPanel()), product->panels.at(3));
    auto *lighting = qobject_cast<LightingPanel *>(product->panels.at(14));
    QVERIFY(lighting);
    QCOMPARE(lighting->row, 157);
    QCOMPARE(static_cast<QObject *>(product->connectorMapPanel()), static_cast<QObject *>(product->panels.at(16)));

    // A level is written with the legend and the headset impedance.
    constexpr int level = Va12001Model::FirstRxInputLevelRow;
    QString levelText;
    const auto editLevel = [product, &levelText] {
        QAbstractItemModel *model = product->model;
        const QStringList levels = model->data(model->index(level, 0), CvnModel::LookupValuesRole).toStringList();
        QVERIFY(levels.size() > 2);
        const QString now = model->data(model->index(level, 0)).toString();
        const QString levelShown = levels.at(1) == now ? levels.at(2) : levels.at(1);
        QVERIFY(model->setData(model->index(level, 0), levelShown, Qt::EditRole));
        levelText = model->data(model->index(level, 0)).toString();
    };
    readEditWriteReadBack(product, ProductSim::Delivery(delivery), editLevel, [&levelText](CvnProduct *fresh) {
        QCOMPARE(fresh->model->data(fresh->model->index(level, 0)).toString(), levelText);
    });
}

void tst_Va12001Sim::levelCopies_47InTheControlExpander()
{
    // No copy, and not the control-head row's stand-in, lands on another field's place.
    CorvaneTest::LogCapture log;
    Va12001 *product = connectUnit();
    QVERIFY(product);
    QVERIFY(!log.contains(Logger::Warning, QStringLiteral("Field memory overlap!")));
    QStringList copies;
    int first = -1;
    for (int i = 0; i < product->fields.size(); ++i) {
        const auto *proxy = qobject_cast<const IdentityProxyField *>(product->fields.at(i));
        if (!proxy)
            continue;
        if (first < 0)
            first = i;
        QCOMPARE(proxy->device()->busNumber(), 1);
        QCOMPARE(proxy->device()->busAddress(), 0xAE);
        const Device *pot = proxy->source()->device();
        copies << QStringLiteral("%1.%2.%3=%4")
                      .arg(pot->busNumber())
                      .arg(pot->busAddress(), 2, 16, QLatin1Char('0'))
                      .arg(proxy->source()->memoryAddress())
                      .arg(proxy->memoryAddress());
    }
    // The copies end the field list, one register each from 16 on, pot 3 of 0.5C without one.
    QCOMPARE(copies.size(), 47);
    QCOMPARE(product->fields.size() - first, 47);
    QStringList expected;
    int reg = Va12001::FirstProxyRegister;
    for (const auto &chip : {qMakePair(0, 0x52), qMakePair(0, 0x54), qMakePair(0, 0x56), qMakePair(0, 0x58),
                             qMakePair(0, 0x5A), qMakePair(0, 0x5C), qMakePair(0, 0x5E), qMakePair(1, 0x50),
                             qMakePair(1, 0x52), qMakePair(1, 0x54), qMakePair(1, 0x56), qMakePair(1, 0x58)}) {
        for (int pot = 0; pot < 4; ++pot) {
            if (chip == qMakePair(0, 0x5C) && pot == 3)
                continue;
            expected << QStringLiteral("%1.%2.%3=%4").arg(chip.first).arg(chip.second, 2, 16, QLatin1Char('0')).arg(pot).arg(reg++);
        }
    }
    QCOMPARE(copies, expected);
    QCOMPARE(reg, 63);
}

void tst_Va12001Sim::controlHeadRow_keptInTheFileOnly()
{
    Va12001 *product = readUnit();
    QVERIFY(product);
    const int row = Va12001Model::User2ControlHeadRow;
    const auto *held = qobject_cast<const NullField *>(product->field(row));
    QVERIFY(held);
    QCOMPARE(held->addressText(), QStringLiteral("B:1.AC.58"));
    QCOMPARE(held->device()->busAddress(), 0xAC);
    ProductSim &sim = m_unit->sim();
    const QByteArray before = sim.readMemory(1, 0xAC, 0x58, 1);
    // A head other than the default writes with verify and leaves the register alone.
    QVERIFY(product->model->setData(product->model->index(row, 0), 2, Qt::EditRole));
    product->writeProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished writing data to the VA12-001!"));
    QVERIFY(pulseDone(product));
    QCOMPARE(sim.readMemory(1, 0xAC, 0x58, 1), before);
    // The pins that carry the head's effect were written.
    QCOMPARE(value(product, 174), 1);
    // A read passes its data check and keeps the row.
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA12-001."));
    QCOMPARE(value(product, row), 2);
    QVERIFY(pulseDone(product));
}

void tst_Va12001Sim::latchingRelays_defaultsOnTheLink()
{
    Va12001 *product = readUnit();
    QVERIFY(product);
    QCOMPARE(product->latchingRelayBytes(), QByteArray::fromHex("98010E"));
    ProductSim &sim = m_unit->sim();
    CorvaneTest::ProductControlCases::latchingRelaysOnTheLink(
        product, m_unit->com(), sim,
        QStringList{"Energizing VA12-8 DEVICE A0 Latching Relay...",
                    "De-Energizing VA12-8 DEVICE A0 Latching Relay...",
                    "Energizing VA12-9 DEVICE AC Latching Relays...",
                    "De-Energizing VA12-9 DEVICE AC Latching Relays..."},
        QByteArray::fromHex("4F0850"
                            "53A003F29801504950"
                            "53A001F253A102504950"
                            "53A003F29001504950"
                            "53A001F253A102504950"
                            "4F0050"
                            "53AC03F20E00504950"
                            "53AC01F253AD02504950"
                            "53AC03F20C00504950"
                            "53AC01F253AD02504950"),
        {"A0:9801", "A0:9001", "AC:0E00", "AC:0C00"}, QByteArray::fromHex("9001"), QByteArray::fromHex("0C00"));
}

void tst_Va12001Sim::latchingRelays_afterReadWriteAndImpedanceChange_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("pulses");
    QTest::newRow("read") << "read" << 0 << true << 1;
    QTest::newRow("verified write") << "write" << 0 << true << 1;
    QTest::newRow("impedance changed") << "click" << 137 << true << 1;
    QTest::newRow("impedance changed, undone, redone") << "click undo redo" << 137 << true << 3;
    QTest::newRow("impedance changed, not connected") << "click" << 137 << false << 0;
    QTest::newRow("passenger direct audio changed") << "click" << 138 << true << 0;
    QTest::newRow("mute rx changed") << "click" << 139 << true << 0;
}

void tst_Va12001Sim::latchingRelays_afterReadWriteAndImpedanceChange()
{
    QFETCH(QString, step);
    QFETCH(int, row);
    QFETCH(bool, connected);
    QFETCH(int, pulses);
    Va12001 *product = readUnit();
    QVERIFY(product);
    SectionPanel *page = product->panels.value(row == 139 ? Va12001::AudioMutePanelId : Va12001::UserSettingsPanelId);
    latchingRelaysAfter(product, step, connected, page, row, pulses);
}

void tst_Va12001Sim::write_expanderPageAstray_headerAndCoilsAsMeant_data()
{
    QTest::addColumn<int>("delivery");
    // The byte of U1's register page write (F0h-F7h) inverted on the line: 'S', address, count,
    // then the register byte; below 0 none, the page landing one register off instead.
    QTest::addColumn<int>("inverted");
    // What the judge wrote again and proved, as the failure says.
    QTest::addColumn<QString>("repaired");
    QTest::newRow("register F0 as 0F, paced") << int(ProductSim::Paced) << 3 << "08h-0Fh";
    QTest::newRow("F2 data inverted") << int(ProductSim::Pieces) << 6 << "F2h";
    QTest::newRow("one register off") << int(ProductSim::Fast) << -1 << "F0h-F4h";
}

// A full write's page of the header expander's registers that lands elsewhere: wrapped into the
// header's padding (08h-0Fh), with its coil pins inverted, or one register off (the reset coil
// driven, the configuration made volatile). The write fails its check; the header and the
// registers are written again and proven, the relay pulsed back to its meant side, and a power
// cycle finds no coil driven.
void tst_Va12001Sim::write_expanderPageAstray_headerAndCoilsAsMeant()
{
    QFETCH(int, delivery);
    QFETCH(int, inverted);
    QFETCH(QString, repaired);
    // Each row on a unit of its own: a failed write leaves the model with what it read back.
    newUnit();
    Va12001 *product = readUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    const QMap<QString, bool> meant = sim.relayStates();
    const QByteArray &registers = ExpanderRegisters;
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF0, 8), registers);
    m_unit->setDelivery(ProductSim::Delivery(delivery));
    auto fast = qScopeGuard([this] { m_unit->setDelivery(ProductSim::Fast); });
    const int faultsBefore = sim.faultLog().size();
    const int writeFaultsBefore = sim.writeFaultLog().size();
    if (inverted < 0)
        sim.injectWriteFault({SimWriteFaults::OneByteOff, 0, 0, 0xA0, 0xF0});
    // The header as the write's first frames left it, before the page goes.
    QByteArray header;
    CorvaneTest::LogCapture log;
    log.setHook([&](const CorvaneTest::LogRecord &record) {
        if (header.isEmpty() && record.message.contains(QStringLiteral("53A009F0"))) {
            header = sim.readMemory(0, 0xA0, 0, 0x40);
            if (inverted >= 0)
                sim.injectFault({SimFaults::CommandCorrupt, 0, inverted, -1});
        }
    });
    product->writeProduct();
    log.setHook(nullptr);
    QCOMPARE(header.size(), 0x40);
    QCOMPARE(sim.faultLog().size(), faultsBefore + (inverted >= 0 ? 1 : 0));
    QCOMPARE(sim.writeFaultLog().size(), writeFaultsBefore + (inverted >= 0 ? 0 : 1));
    QCOMPARE(m_unit->status(),
             QStringLiteral("*** Data check error after writing data to the product: U55 (bus 0, A0h): %1 repaired and proven.")
                 .arg(repaired));
    QCOMPARE(sim.readMemory(0, 0xA0, 0, 0x40), header);
    CorvaneTest::compareRelayExpanderLiveAndAfterPowerCycle(sim, registers, meant);
    QCOMPARE(sim.readMemory(0, 0xA0, 0, 0x40), header);
}

void tst_Va12001Sim::write_ioPageReadCountLengthened_noCoilFromPowerUp_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("bit");
    QTest::newRow("count 01h arrives 09h") << int(SimFaults::CommandFlip) << 3;
    QTest::newRow("count 01h arrives 81h") << int(SimFaults::CommandFlip) << 7;
    QTest::newRow("count 01h arrives FEh") << int(SimFaults::CommandCorrupt) << -1;
}

// The verify reads the header expander's I/O page back with 53 A0 01 F0 53 A1 08 50 ...: its count
// arriving larger makes the bridge write the command's own next bytes to F0h on (F2h 08h drives
// the 8 ohm set coil, F4h 49h makes the I/O registers volatile). The judge explains them by the
// read, puts the configuration back first and the I/O registers after it, says what it repaired,
// and neither the unit nor a power cycle finds a coil driven.
void tst_Va12001Sim::write_ioPageReadCountLengthened_noCoilFromPowerUp()
{
    QFETCH(int, fault);
    QFETCH(int, bit);
    newUnit();
    Va12001 *product = readUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    const QMap<QString, bool> meant = sim.relayStates();
    const QByteArray &registers = ExpanderRegisters;
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF0, 8), registers);
    const int faultsBefore = sim.faultLog().size();
    CorvaneTest::LogCapture log;
    CorvaneTest::FrameAim aim(sim, log, QByteArray::fromHex("53A001F053A108"), 2, SimFaults::Fault(fault), bit);
    aim.arm(QStringLiteral("Verifying write"));
    product->writeProduct();
    QVERIFY(aim.aimed());
    QCOMPARE(sim.faultLog().size(), faultsBefore + 1);
    const QString status = m_unit->status();
    // The read never answered: the verify fails, saying what the judge wrote again.
    QVERIFY2(status.startsWith(QStringLiteral("*** Error verifying data write to the VA12-001: ")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("U55 (bus 0, A0h): F0h-F5h repaired and proven")), qPrintable(status));
    // Once the configuration went back, the unit took no write into F0h-F3h, which its EEPROM
    // keeps from then on, that drove a coil, but the relay pulse's own drive: the coil the stray
    // frame drove there is never stored.
    const LatchingRelayPulse pulse = product->latchingRelayPulses().value(0);
    QCOMPARE(int(pulse.expander), 0xA0);
    bool restored = false;
    for (const ProductSim::I2cWrite &write : sim.i2cWrites()) {
        if (write.bus != 0 || write.address != 0xA0)
            continue;
        restored = restored || (write.reg == 0xF4 && write.bytes == QByteArray(1, '\0'));
        const int coilByte = pulse.controlRegister - write.reg;
        if (!restored || write.reg < 0xF0 || coilByte < 0 || coilByte >= write.bytes.size() ||
            (write.reg == pulse.controlRegister && write.bytes == pulse.driven))
            continue;
        for (const LatchingRelay &relay : pulse.relays) {
            for (const int pin : {relay.setPin, relay.resetPin})
                QVERIFY2(!LatchingRelayPulse::pinHigh(write.bytes.mid(coilByte), pin),
                         qPrintable(QStringLiteral("%1h: %2").arg(write.reg, 2, 16).arg(QString::fromLatin1(write.bytes.toHex(' ')))));
        }
    }
    QVERIFY(restored);
    CorvaneTest::compareRelayExpanderLiveAndAfterPowerCycle(sim, registers, meant);
}

void tst_Va12001Sim::failedWrite_volatileConfiguration_powerUpStoredReleased_data()
{
    // Whether the unit meets the write with U55's configuration volatile and the 8 OHM PHONES set
    // coil driven in the EEPROM behind F2h only: 0 not, 1 since after the program read it, 2 as
    // the program read it.
    QTest::addColumn<int>("volatileSince");
    QTest::addColumn<bool>("update");
    // What the judge says it repaired of U55; empty when nothing.
    QTest::addColumn<QString>("repaired");
    // Writes that stored F0h-F3h alone.
    QTest::addColumn<int>("stores");
    // The update sends no I/O page: the configuration stays volatile until the judge puts it back.
    QTest::newRow("update, configuration still volatile") << 1 << true << "F0h-F4h" << 1;
    // The write's I/O page puts the configuration back, after its own F0h-F3h went volatile.
    QTest::newRow("write, configuration put back by it") << 2 << false << "F0h-F3h" << 1;
    QTest::newRow("configuration as meant, nothing stored") << 0 << false << QString() << 0;
}

// A write or update whose verify fails (a read of it arriving at another page) hands U55 to the
// judge. Where its configuration kept F0h-F3h out of the EEPROM, before or during the write, what
// a power-up brings back there is stored from what runs, its coils released, after the
// configuration went back, and proven; where it did not, nothing is stored. Neither the unit nor a
// power cycle then finds a coil driven.
void tst_Va12001Sim::failedWrite_volatileConfiguration_powerUpStoredReleased()
{
    QFETCH(int, volatileSince);
    QFETCH(bool, update);
    QFETCH(QString, repaired);
    QFETCH(int, stores);
    newUnit();
    Va12001 *product = readUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    const QMap<QString, bool> meant = sim.relayStates();
    const QByteArray &registers = ExpanderRegisters;
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF0, 8), registers);
    constexpr quint8 SetCoilDriven = 0x98;
    if (volatileSince > 0) {
        // As a read whose count arrived larger leaves the unit, and the relay pulse after it: the
        // set coil stored driven, the configuration volatile, the running copy released.
        QVERIFY(sim.writeMemory(0, 0xA0, 0xF2, QByteArray(1, char(SetCoilDriven))));
        QVERIFY(sim.writeMemory(0, 0xA0, 0xF4, QByteArray::fromHex("01")));
        QVERIFY(sim.writeMemory(0, 0xA0, 0xF2, registers.mid(2, 1)));
        ProductSim powerUp;
        QVERIFY(powerUp.loadImageData(sim.imageData()));
        powerUp.powerCycle();
        QCOMPARE(powerUp.drivenCoils(), QStringList{QStringLiteral("8 OHM PHONES")});
        QCOMPARE(sim.drivenCoils(), QStringList());
    }
    if (volatileSince > 1) {
        product->readProduct();
        QCOMPARE(m_unit->status(), readStatus());
        QVERIFY(pulseDone(product));
        QCOMPARE(product->productInterface->device(0, 0xA0)->rxBuffer().at(0xF4), '\x01');
        sim.clearI2cWrites();
    }
    // A row on another chip than U55's I/O page.
    constexpr int LegendRow = 5;
    const Field *legend = product->field(LegendRow);
    QVERIFY(legend && legend->device());
    QVERIFY(legend->device() != product->productInterface->device(0, 0xA0) || legend->memoryAddress() < 0xF0);
    CorvaneTest::LogCapture log;
    // U55's first page read back with its register byte arriving 2 higher: the update's pointer
    // write to its header page 10h (the serial number), the write's to 00h, after which its pages
    // come from the address counter.
    CorvaneTest::FrameAim aim(sim, log, QByteArray::fromHex(update ? "53A0011053A108" : "53A0010053A108"), 3,
                              SimFaults::CommandFlip, 1);
    aim.arm(QStringLiteral("Verifying"));
    if (update) {
        QVERIFY(product->model->setData(product->model->index(LegendRow, 0), QStringLiteral("ADF2"), Qt::EditRole));
        emit product->widgets->widgetValueChangeFinished(LegendRow);
    } else {
        product->writeProduct();
    }
    QVERIFY(aim.aimed());
    int stored = 0;
    for (const ProductSim::I2cWrite &write : sim.i2cWrites())
        stored += write.bus == 0 && write.address == 0xA0 && write.reg == 0xF0 && write.bytes.size() == 4 ? 1 : 0;
    QCOMPARE(stored, stores);
    const QString status = m_unit->status();
    QVERIFY2(status.startsWith(update ? QStringLiteral("*** Data check error after updating data in the product")
                                      : QStringLiteral("*** Data check error after writing data to the product")),
             qPrintable(status));
    CorvaneTest::compareRelayExpanderLiveAndAfterPowerCycle(sim, registers, meant);
    if (repaired.isEmpty())
        QVERIFY2(!status.contains(QStringLiteral("U55 (bus 0, A0h)")), qPrintable(status));
    else
        QVERIFY2(status.contains(QStringLiteral("U55 (bus 0, A0h): %1 repaired and proven").arg(repaired)),
                 qPrintable(status));
}

void tst_Va12001Sim::connectAndRead_ioPageReadCountLengthened_noCoilFromPowerUp_data()
{
    write_ioPageReadCountLengthened_noCoilFromPowerUp_data();
}

// The read after the unit is identified takes U55's I/O page with the same frame: its count
// arriving larger writes the command's own next bytes to F0h-F5h, and the read never answers. The
// judge puts the configuration back first and the registers after it, coils released; the read
// fails saying so and naming the coil that stood driven meanwhile. Neither the unit nor a power
// cycle finds a coil driven, and the power cycle moves no relay.
void tst_Va12001Sim::connectAndRead_ioPageReadCountLengthened_noCoilFromPowerUp()
{
    QFETCH(int, fault);
    QFETCH(int, bit);
    newUnit();
    Va12001 *product = connectUnit();
    QVERIFY(product);
    product->setConnected(true);
    ProductSim &sim = m_unit->sim();
    const QByteArray &registers = ExpanderRegisters;
    QCOMPARE(sim.readMemory(0, 0xA0, 0xF0, 8), registers);
    CorvaneTest::LogCapture log;
    CorvaneTest::FrameAim aim(sim, log, QByteArray::fromHex("53A001F053A108"), 2, SimFaults::Fault(fault), bit);
    aim.arm();
    // Asked whether to read again: not now.
    CorvaneTest::ModalAnswerer again(QMessageBox::No);
    product->readProduct();
    QVERIFY(aim.aimed());
    QVERIFY(again.answered());
    QCOMPARE(m_unit->status(),
             QStringLiteral("*** Error reading data from the VA12-001: a read that went astray drove the coil of 8 OHM "
                            "PHONES, which may have moved; U55 (bus 0, A0h): F0h-F5h repaired and proven."));
    CorvaneTest::compareRelayExpanderLiveAndAfterPowerCycle(sim, registers, sim.relayStates());
}

void tst_Va12001Sim::j3Pin18_fromTheReceivedPins_data()
{
    QTest::addColumn<int>("io7");
    QTest::addColumn<int>("io8");
    QTest::addColumn<int>("function");
    QTest::newRow("0,0") << 0 << 0 << 0;
    QTest::newRow("1,0") << 1 << 0 << 0;
    QTest::newRow("0,1") << 0 << 1 << 1;
    QTest::newRow("1,1") << 1 << 1 << 2;
}

void tst_Va12001Sim::j3Pin18_fromTheReceivedPins()
{
    QFETCH(int, io7);
    QFETCH(int, io8);
    QFETCH(int, function);
    Va12001 *product = readUnit();
    QVERIFY(product);
    const auto received = [product](int row) {
        return product->model->data(product->model->index(row, CvnModel::EmbeddedRxValueColumn)).toString();
    };
    // The two pins of the expander's I/O control (1.AA, F2h bit 7 and F3h bit 0) set on the unit as
    // the row wants them, whatever the pins' sense.
    ProductSim &sim = m_unit->sim();
    QByteArray control = sim.readMemory(1, 0xAA, 0xF2, 2);
    if (received(Va12001::Dev13Io7Row).toInt() != io7)
        control[0] = char(control.at(0) ^ 0x80);
    if (received(Va12001::Dev13Io8Row).toInt() != io8)
        control[1] = char(control.at(1) ^ 0x01);
    QVERIFY(sim.writeMemory(1, 0xAA, 0xF2, control));
    // The row starts from another function, so the read must set it.
    product->model->setData(product->model->index(Va12001Model::J3Pin18Row, 0), (function + 1) % 3, Qt::EditRole);
    product->readProduct();
    QVERIFY(pulseDone(product));
    QCOMPARE(received(Va12001::Dev13Io7Row), QStringLiteral("0%1").arg(io7));
    QCOMPARE(received(Va12001::Dev13Io8Row), QStringLiteral("0%1").arg(io8));
    QCOMPARE(value(product, Va12001Model::J3Pin18Row), function);
}

void tst_Va12001Sim::controlLink_noPort_toldInANote()
{
    g_cvnOptions->setComPort2Number(0);
    auto portBack = qScopeGuard([] { g_cvnOptions->setComPort2Number(Va12001SimControlPort); });
    Va12001 *product = connectUnit();
    QVERIFY(product);
    Va12001VirtualPanel *panel = product->virtualPanel();
    QVERIFY(panel);
    QCOMPARE(panel->enableRemoteControlAction->text(), QStringLiteral("Set Product Control Port in Options menu."));
    CorvaneTest::ModalAnswerer note(QMessageBox::Ok);
    panel->enableRemoteControlAction->trigger();
    QTRY_VERIFY(note.answered());
    QCOMPARE(note.title(), QStringLiteral("Note"));
    QCOMPARE(note.text(),
             QStringLiteral("The com port to use for control of the VA12-001 has not been set in the Corvane Options."));
    QVERIFY(!product->remoteControl()->isOpen());
    QVERIFY(!panel->productControlLed->isChecked());
    QVERIFY(!panel->programCurrentSettingsAction->isEnabled());
    QCOMPARE(panel->enableRemoteControlAction->text(), QStringLiteral("Set Product Control Port in Options menu."));
}

void tst_Va12001Sim::controlLink_openCommandsAndClose_data()
{
    deliveryRows();
}

void tst_Va12001Sim::controlLink_openCommandsAndClose()
{
    QFETCH(int, delivery);
    newUnit();
    Va12001 *product = connectUnit();
    QVERIFY(product);
    const QPair<quint8, int> master = va12001SimWiper(0);
    QVERIFY(master.second >= 0);
    const auto commands = [&] {
        ProductSim &sim = m_unit->sim();
        // A virtual-panel knob goes live.
        product->model->setData(product->model->index(Va12001SimMasterRow, 0), 0x2C, Qt::EditRole);
        emit product->widgets->widgetValueChangeFinished(Va12001SimMasterRow);
        QTRY_COMPARE(sim.readControlMemory(0, master.first, master.second, 1), QByteArray(1, char(0x2C)));
        QTRY_VERIFY(!product->remoteControl()->isBusy());

        // The first word in any case and with more words writes every value; a shorter word nothing;
        // the answer is never a value.
        product->model->setData(product->model->index(Va12001SimMasterRow, 0), 0x15, Qt::EditRole);
        sim.clearControlReceived();
        QVERIFY(!product->runCommand({QStringLiteral("writevcp")}).isValid());
        QVERIFY(sim.controlReceived().isEmpty());
        QVERIFY(!product->runCommand({}).isValid());
        QVERIFY(sim.controlReceived().isEmpty());
        QVERIFY(!product->runCommand({QStringLiteral("WriteVcpVolatile"), QStringLiteral("x")}).isValid());
        QTRY_COMPARE(sim.readControlMemory(0, master.first, master.second, 1), QByteArray(1, char(0x15)));
        QTRY_VERIFY(!product->remoteControl()->isBusy());
    };
    controlLinkOpenAndClose(product, product->virtualPanel(), ProductSim::Delivery(delivery), Va12001SimMasterRow,
                            master, commands);
}

void tst_Va12001Sim::controlLink_readFollowsTheLiveSettings()
{
    Va12001 *product = readUnit();
    QVERIFY(product);
    ProductSim &sim = m_unit->sim();
    QVERIFY(sim.startControl(VCore::programFolder(), Va12001SimControlPort));
    product->virtualPanel()->enableRemoteControlAction->trigger();
    AbstractRemoteControl *control = product->remoteControl();
    QVERIFY(control->isOpen());
    control->setPollInterval(NoPollMs);
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), SimulatedUnit::WaitMs);
    // The unit's knob moved behind the program's back: a read brings it into the model.
    const QPair<quint8, int> master = va12001SimWiper(0);
    const int now = value(product, Va12001SimMasterRow);
    const char moved = char(now == 0x30 ? 0x31 : 0x30);
    QVERIFY(sim.writeControlMemory(0, master.first, master.second, QByteArray(1, moved)));
    product->readProduct();
    QCOMPARE(m_unit->status(), QStringLiteral("Finished reading data from the VA12-001."));
    QTRY_COMPARE(value(product, Va12001SimMasterRow), int(quint8(moved)));
    QTRY_VERIFY(!control->isBusy());
    QVERIFY(pulseDone(product));
    product->virtualPanel()->enableRemoteControlAction->trigger();
    QVERIFY(!control->isOpen());
}

void tst_Va12001Sim::controlLink_transmitLineRestylesTheAnnunciator()
{
    Va12001 *product = connectUnit(1, true);
    QVERIFY(product);
    CorvaneTest::ProductControlCases::transmitLineRestylesTheAnnunciator(product, m_unit->sim(), Va12001::TxAnnunciatorRow, product->virtualPanel()->enableRemoteControlAction);
}

CORVANE_TEST_MAIN(tst_Va12001Sim)
#include "tst_va12001sim.moc"
