// The framework's latching relay pulse against the simulated product: the test product with an
// expander whose pins drive two relays. A pulse is proven by reading each write back from the
// expander; a drive the expander loses fails it and names the relays and what the expander was
// left holding; a release it loses is sent again; whatever becomes of the drive, its frame or its
// read-back, the coils end released; a pulse asked shorter than the expander's store time is held
// for the store time.
#ifndef Q_MOC_RUN
#include "cvncom.h"
#include "cvnoptions.h"
#include "device.h"
#include "idlelinkrequest.h"
#include "latchingrelaypulse.h"
#include "logcapture.h"
#include "productsim.h"
#include "subassembly.h"
#include "testmain.h"
#include "testproduct.h"
#include "vcore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#endif

namespace {

constexpr int RelayPulsePort = 7;
constexpr quint8 RelayExpander = 0xA4;
constexpr quint8 RelayControlRegister = 0xF2;
constexpr int RelayPulseWaitMs = 30000;
constexpr int RelayTestPulseMs = 30;
// The link looks for a unit it lost this often, with a line pulse this long.
constexpr int RelayFindIntervalMs = 100;
constexpr int RelayFindPulseMs = 20;
// Longer than the pulse: the drive and its read-back wait on the line together.
constexpr int SimulatorHoldUpMs = 2 * RelayTestPulseMs;
// K1 and K2 driven to set, the plain output high; released, only the plain output.
constexpr quint8 DriveBothSet = 0x01 | 0x04 | 0x10;
const QByteArray ReleasedPins = QByteArray::fromHex("1000");
// The frame of the drive's read-back, second of the pulse, and the byte of it lost on the line:
// the chip's address, so that the bridge reads from no chip and no reply comes.
constexpr int ReadBackFrame = 1;
constexpr int ReadBackFrameByte = 1;
// 'S', address, count, register, then the coil bytes.
constexpr int DriveFrameCoilByte = 4;
const QString HeldReleased =
    QStringLiteral("the latching relays K1 and K2 did not take their pulse (U4 left holding 10 00)");

// The test product with U4, an expander on bus 0 whose pins 0-3 are the coils of K1 and K2 and
// pin 4 a plain output.
class RelayTestProduct : public TestProduct
{
public:
    CvnProduct *create() override
    {
        auto *product = new RelayTestProduct;
        product->afterCreated();
        return product;
    }

    void createProductInterface() override
    {
        TestProduct::createProductInterface();
        productInterface->subassemblies().first()->addDevice(Device::TypeDS4520, 0, RelayExpander, QStringLiteral("U4"));
    }

    QList<LatchingRelayPulse> latchingRelayPulses() const override
    {
        LatchingRelayPulse pulse;
        pulse.bus = 0;
        pulse.expander = RelayExpander;
        pulse.controlRegister = RelayControlRegister;
        pulse.driven = QByteArray(1, char(drive)).append('\0');
        pulse.released = QByteArray(1, char(drive & 0xF0)).append('\0');
        pulse.relays = {{QStringLiteral("K1"), 0, 1}, {QStringLiteral("K2"), 2, 3}};
        pulse.pulseMs = RelayTestPulseMs;
        pulse.energizing = QStringLiteral("Energizing U4");
        pulse.deEnergizing = QStringLiteral("De-Energizing U4");
        return {pulse};
    }

    // K1 set, K2 reset, the plain output high.
    quint8 drive = 0x01 | 0x08 | 0x10;
};

} // namespace

class tst_LatchingRelayPulse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pulse_provenOrFailsNamingTheRelays_data();
    void pulse_provenOrFailsNamingTheRelays();
    void pulse_driveFaultLeavesCoilsReleased_data();
    void pulse_driveFaultLeavesCoilsReleased();
    void pulse_strayRelease_pulsedAgainOrNamed_data();
    void pulse_strayRelease_pulsedAgainOrNamed();
    void pulse_frameAwaitingBytes_coilsStillReleased_data();
    void pulse_frameAwaitingBytes_coilsStillReleased();
    void pulse_frameLandingElsewhere_memoryRestoredThroughPowerUp_data();
    void pulse_frameLandingElsewhere_memoryRestoredThroughPowerUp();
    void pulse_frameAtAnotherRegister_memoryWholeOrNamed_data();
    void pulse_frameAtAnotherRegister_memoryWholeOrNamed();
    void pulse_bridgeRestartsWhileDriven_coilsReleased();
    void pulse_portGoneAndBackWhileDriven_releasedOnceFound();
    void pulse_tooShort_heldForTheStoreTime();
    void pulse_simulatorHeldUp_relaysStillMove();
    void pulse_notConnected_sendsNothing();
    void pulseAfterEdit_linkHeldElsewhere_waitsThenHoldsIt();

private:
    // With neighbour, a second expander on bus 0 at that address, U5, whose memory the program
    // holds as a read leaves it.
    bool startUnit(ProductSim::Delivery delivery, quint8 neighbour = 0);

    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::unique_ptr<RelayTestProduct> m_product;
};

void tst_LatchingRelayPulse::initTestCase()
{
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
}

void tst_LatchingRelayPulse::init()
{
    m_sim = std::make_unique<ProductSim>();
    m_com = std::make_unique<CvnCom>();
    m_com->setResponseTimeout(1000);
    g_cvnCom = m_com.get();
    m_product.reset(static_cast<RelayTestProduct *>(RelayTestProduct().create()));
}

void tst_LatchingRelayPulse::cleanup()
{
    CvnProduct::setLatchingRelayPulseMs(-1);
    Device::setStoreWaitMs(Device::ChipStoreWait);
    m_product.reset();
    g_cvnCom = nullptr;
    m_com.reset();
    m_sim.reset();
}

// The test product's unit with U4 and its two relays, both reset; the link open on it, U4 read.
bool tst_LatchingRelayPulse::startUnit(ProductSim::Delivery delivery, quint8 neighbour)
{
    QFile file(TestProduct::imageFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject image = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray relays;
    for (const auto &relay : {std::make_pair("K1", 0), std::make_pair("K2", 2)}) {
        relays.append(QJsonObject{{QStringLiteral("name"), QLatin1String(relay.first)},
                                  {QStringLiteral("bus"), 0},
                                  {QStringLiteral("expander"), QStringLiteral("A4")},
                                  {QStringLiteral("set"), relay.second},
                                  {QStringLiteral("reset"), relay.second + 1}});
    }
    image.insert(QStringLiteral("relays"), relays);
    if (!m_sim->loadImageData(QJsonDocument(image).toJson()) || !m_sim->addDevice(0, QStringLiteral("DS4520"), RelayExpander))
        return false;
    if (neighbour && !m_sim->addDevice(0, QStringLiteral("DS4520"), neighbour))
        return false;
    m_sim->setDelivery(delivery);
    if (!m_sim->start(VCore::programFolder(), RelayPulsePort))
        return false;
    QSignalSpy opened(m_com.get(), &CvnCom::connectionOpened);
    m_com->comOpen(RelayPulsePort);
    if (!opened.wait(RelayPulseWaitMs))
        return false;
    m_product->setConnected(true);
    // U4's memory as a read of the unit leaves it in the program.
    Device *expander = m_product->productInterface->device(0, RelayExpander);
    if (!expander)
        return false;
    expander->setRxData(0, m_sim->readMemory(0, RelayExpander, 0, 0x40));
    expander->setRxData(0xF0, m_sim->readMemory(0, RelayExpander, 0xF0, 8));
    if (neighbour) {
        Device *other = m_product->productInterface->subassemblies().first()->addDevice(
            Device::TypeDS4520, 0, neighbour, QStringLiteral("U5"));
        other->setRxData(0, m_sim->readMemory(0, neighbour, 0, 0x40));
        other->setRxData(0xF0, m_sim->readMemory(0, neighbour, 0xF0, 8));
    }
    return true;
}

void tst_LatchingRelayPulse::pulse_provenOrFailsNamingTheRelays_data()
{
    QTest::addColumn<int>("delivery");
    // Writes to U4's I/O control that the expander loses: each fault passes over as many writes
    // (0: the drive), and a write goes to the first fault ready for it, so {1, 1, 1} loses the
    // release and its next two sendings.
    QTest::addColumn<QList<int>>("lostWrites");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("moved");
    QTest::newRow("landed") << int(ProductSim::Fast) << QList<int>{} << QString() << true;
    QTest::newRow("drive lost") << int(ProductSim::Fast) << QList<int>{0} << HeldReleased << false;
    QTest::newRow("release lost, sent again") << int(ProductSim::Pieces) << QList<int>{1} << QString() << true;
    // The release and its first two sendings again lost: the third lands.
    QTest::newRow("release lost thrice, third try lands") << int(ProductSim::Fast) << QList<int>{1, 1, 1} << QString() << true;
    QTest::newRow("drive lost, paced") << int(ProductSim::Paced) << QList<int>{0} << HeldReleased << false;
}

void tst_LatchingRelayPulse::pulse_provenOrFailsNamingTheRelays()
{
    QFETCH(int, delivery);
    QFETCH(QList<int>, lostWrites);
    QFETCH(QString, failure);
    QFETCH(bool, moved);
    QVERIFY(startUnit(ProductSim::Delivery(delivery)));
    m_product->drive = DriveBothSet;
    for (const int lost : lostWrites)
        m_sim->injectWriteFault({SimWriteFaults::KeepBytes, lost, 0, RelayExpander, RelayControlRegister});

    QCOMPARE(m_product->pulseLatchingRelays(), failure.isEmpty());
    QCOMPARE(m_product->latchingRelayFailure(), failure);
    QCOMPARE(m_sim->writeFaultLog().size(), lostWrites.size());
    // Both set by their set coils, or left reset.
    const QMap<QString, bool> states{{QStringLiteral("K1"), moved}, {QStringLiteral("K2"), moved}};
    QCOMPARE(m_sim->relayStates(), states);
    if (failure.isEmpty()) {
        QCOMPARE(m_sim->relayJournal(), (QStringList{QStringLiteral("K1 set"), QStringLiteral("K2 set")}));
        // The coils released, the plain output kept.
        QCOMPARE(m_sim->readMemory(0, RelayExpander, RelayControlRegister, 2), ReleasedPins);
    }
    QVERIFY(m_sim->drivenCoils().isEmpty());
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
}

void tst_LatchingRelayPulse::pulse_driveFaultLeavesCoilsReleased_data()
{
    QTest::addColumn<int>("fault");
    // The replies (for a fault in a reply) or frames (in a command) before the one it hits.
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("atByte");
    // The drive's read-back is the pulse's first reply.
    QTest::newRow("drive read-back lost") << int(ProductSim::Drop) << 0 << -1;
    QTest::newRow("drive read-back frame lost") << int(ProductSim::CommandDrop) << ReadBackFrame << ReadBackFrameByte;
    // The drive's first coil byte arrives inverted: other coils are driven, and the read-back
    // shows it.
    QTest::newRow("drive frame damaged") << int(ProductSim::CommandCorrupt) << 0 << DriveFrameCoilByte;
}

// The drive lands and the list stops before its release: the release goes in a list of its own,
// the pulse fails, and no coil is left driven.
void tst_LatchingRelayPulse::pulse_driveFaultLeavesCoilsReleased()
{
    QFETCH(int, fault);
    QFETCH(int, after);
    QFETCH(int, atByte);
    QVERIFY(startUnit(ProductSim::Fast));
    m_product->drive = DriveBothSet;
    m_sim->injectFault({ProductSim::Fault(fault), after, atByte, -1});

    QVERIFY(!m_product->pulseLatchingRelays());
    QCOMPARE(m_sim->faultLog().size(), 1);
    QCOMPARE(m_sim->drivenCoils(), QStringList());
    QCOMPARE(m_sim->readMemory(0, RelayExpander, RelayControlRegister, 2), ReleasedPins);
    QCOMPARE(m_product->latchingRelayFailure(), HeldReleased);
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
}

void tst_LatchingRelayPulse::pulse_strayRelease_pulsedAgainOrNamed_data()
{
    QTest::addColumn<int>("delivery");
    // The frames of the pulse whose coil byte arrives inverted: a release's.
    QTest::addColumn<QList<int>>("garbled");
    QTest::addColumn<QString>("failure");
    // Frames: drive, its read-back, release, its read-back, the release sent again, its
    // read-back; then the pulse again: drive, read-back, release.
    QTest::newRow("release garbled, pulsed again") << int(ProductSim::Pieces) << QList<int>{2} << QString();
    QTest::newRow("both releases garbled")
        << int(ProductSim::Fast) << QList<int>{2, 8}
        << QStringLiteral("the latching relays K1 and K2 may have moved (U4 read EF 00 after its release)");
}

// A release whose coil byte arrives inverted drives the coils the release leaves off, both of
// each relay here, until it is sent again: K1, meant set, may have gone back. The pulse runs
// again and ends with the relays as meant, or fails naming them; no coil stays driven.
void tst_LatchingRelayPulse::pulse_strayRelease_pulsedAgainOrNamed()
{
    QFETCH(int, delivery);
    QFETCH(QList<int>, garbled);
    QFETCH(QString, failure);
    QVERIFY(startUnit(ProductSim::Delivery(delivery)));
    // K1 set, K2 reset, the plain output high.
    QCOMPARE(m_product->drive, quint8(0x19));
    // Each counts the frames from now.
    for (const int frame : garbled)
        m_sim->injectFault({ProductSim::CommandCorrupt, frame, DriveFrameCoilByte, -1});

    QCOMPARE(m_product->pulseLatchingRelays(), failure.isEmpty());
    QCOMPARE(m_product->latchingRelayFailure(), failure);
    QCOMPARE(m_sim->faultLog().size(), garbled.size());
    QVERIFY(m_sim->drivenCoils().isEmpty());
    QCOMPARE(m_sim->readMemory(0, RelayExpander, RelayControlRegister, 2), ReleasedPins);
    if (failure.isEmpty()) {
        QCOMPARE(m_sim->relayStates().value(QStringLiteral("K1")), true);
        QCOMPARE(m_sim->relayStates().value(QStringLiteral("K2")), false);
    }
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
}

void tst_LatchingRelayPulse::pulse_frameAwaitingBytes_coilsStillReleased_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("atByte");
    // Each leaves a frame that waits for more data bytes than follow: the release and its
    // retries would be its data unless the bridge is reset first.
    // The drive's read-back loses its repeated start's address: 'P' becomes the count.
    QTest::newRow("read-back's repeated-start address lost") << int(ProductSim::CommandDrop) << ReadBackFrame << 5;
    // The release's count 03h arrives as FCh.
    QTest::newRow("release count garbled") << int(ProductSim::CommandCorrupt) << ReadBackFrame + 1 << 2;
}

void tst_LatchingRelayPulse::pulse_frameAwaitingBytes_coilsStillReleased()
{
    QFETCH(int, fault);
    QFETCH(int, after);
    QFETCH(int, atByte);
    QVERIFY(startUnit(ProductSim::Paced));
    m_product->drive = DriveBothSet;
    m_sim->injectFault({ProductSim::Fault(fault), after, atByte, -1});
    m_product->pulseLatchingRelays();
    QCOMPARE(m_sim->faultLog().size(), 1);
    QCOMPARE(m_sim->drivenCoils(), QStringList());
    QCOMPARE(m_sim->readMemory(0, RelayExpander, RelayControlRegister, 2), ReleasedPins);
}

void tst_LatchingRelayPulse::pulse_frameLandingElsewhere_memoryRestoredThroughPowerUp_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("atByte");
    QTest::addColumn<int>("bit");
    // The release's address A4h arrives as A6h: the release lands in U5's I/O control and U4
    // keeps its coils driven until the release is sent again.
    QTest::newRow("release address one bit off") << int(ProductSim::CommandFlip) << ReadBackFrame + 1 << 1 << 1;
    // The drive's read-back's count 01h arrives as FEh: its register write takes the read's own
    // bytes ('S', A5h, 02h, 'P') for data, from F2h on, the configuration at F4h among them.
    QTest::newRow("read-back count garbled longer") << int(ProductSim::CommandCorrupt) << ReadBackFrame << 2 << -1;
}

// A relay frame that lands where it was not sent (another chip one address bit away, or past its
// register by a garbled count) is found by reading back, written over with what the program
// holds and proven: every expander holds its image, and a power cycle drives no coil.
void tst_LatchingRelayPulse::pulse_frameLandingElsewhere_memoryRestoredThroughPowerUp()
{
    QFETCH(int, fault);
    QFETCH(int, after);
    QFETCH(int, atByte);
    QFETCH(int, bit);
    constexpr quint8 Neighbour = 0xA6;
    QVERIFY(startUnit(ProductSim::Paced, Neighbour));
    const QByteArray neighbourBefore = m_sim->readMemory(0, Neighbour, 0xF0, 8);
    QByteArray relayMeant = m_sim->readMemory(0, RelayExpander, 0xF0, 8);
    relayMeant.replace(RelayControlRegister - 0xF0, ReleasedPins.size(), ReleasedPins);
    SimFaults::Spec spec(SimFaults::Fault(fault), after, atByte, -1);
    spec.bit = bit;
    m_sim->injectFault(spec);
    const bool pulsed = m_product->pulseLatchingRelays();
    QCOMPARE(m_sim->faultLog().size(), 1);
    // Only the release went astray: sent again, it lands and the pulse is proven.
    if (fault == ProductSim::CommandFlip)
        QVERIFY2(pulsed, qPrintable(m_product->latchingRelayFailure()));
    QCOMPARE(m_sim->drivenCoils(), QStringList());
    QCOMPARE(m_sim->readMemory(0, Neighbour, 0xF0, 8).toHex(' '), neighbourBefore.toHex(' '));
    QCOMPARE(m_sim->readMemory(0, RelayExpander, 0xF0, 8).toHex(' '), relayMeant.toHex(' '));
    m_sim->powerCycle();
    QCOMPARE(m_sim->drivenCoils(), QStringList());
    QCOMPARE(m_sim->readMemory(0, Neighbour, 0xF0, 8).toHex(' '), neighbourBefore.toHex(' '));
    QCOMPARE(m_sim->readMemory(0, RelayExpander, 0xF0, 8).toHex(' '), relayMeant.toHex(' '));
}

void tst_LatchingRelayPulse::pulse_frameAtAnotherRegister_memoryWholeOrNamed_data()
{
    QTest::addColumn<int>("delivery");
    // The frame whose register byte arrives inverted (F2h as 0Dh): drive 0, release 2.
    QTest::addColumn<int>("frame");
    // Writes at 0Dh lost after the stray frame itself: its rewrites.
    QTest::addColumn<int>("lostRewrites");
    // Whether the program holds U4's memory as a read leaves it, or no image of it.
    QTest::addColumn<bool>("imageKnown");
    // Bytes of U4's EEPROM from 20h on that no frame of the pulse explains (changed behind the
    // program's back).
    QTest::addColumn<int>("foreign");
    // The failure, from its start.
    QTest::addColumn<QString>("failure");
    const QString notAsMeant = QStringLiteral("U4 (bus 0, A4h) is not as meant after a latching relay frame went astray: ");
    const QString strayRelease = QStringLiteral("0Dh holds 10 where FF is meant, 0Eh holds 00 where FF is meant");
    QTest::newRow("release, rewritten, paced") << int(ProductSim::Paced) << 2 << 0 << true << 0 << QString();
    QTest::newRow("drive, rewritten") << int(ProductSim::Pieces) << 0 << 0 << true << 0 << HeldReleased;
    QTest::newRow("release, one rewrite lost") << int(ProductSim::Fast) << 2 << 1 << true << 0 << QString();
    QTest::newRow("release, rewrites lost") << int(ProductSim::Fast) << 2 << 2 << true << 0 << notAsMeant + strayRelease;
    // The erased EEPROM against an image of zeros: nothing is written over it.
    QTest::newRow("no image, nothing written")
        << int(ProductSim::Fast) << 2 << 0 << false << 0 << notAsMeant + QStringLiteral("00h holds FF where 00 is meant, ");
    // What one stray frame explains, and a byte or two beyond it: nothing is written.
    QTest::newRow("one byte beyond the frame")
        << int(ProductSim::Fast) << 2 << 0 << true << 1 << notAsMeant + strayRelease + QStringLiteral(", 20h holds ");
    QTest::newRow("two bytes beyond the frame")
        << int(ProductSim::Pieces) << 2 << 0 << true << 2 << notAsMeant + strayRelease + QStringLiteral(", 20h holds ");
}

// A relay frame whose register byte is garbled on the line lands in the expander's EEPROM: the
// read-back of its I/O control shows other than written, the expander's memory is read back and
// what the frame changed written again and proven, or the pulse fails naming the expander and the
// byte. A relay frame that read back as written costs no read of the memory.
void tst_LatchingRelayPulse::pulse_frameAtAnotherRegister_memoryWholeOrNamed()
{
    QFETCH(int, delivery);
    QFETCH(int, frame);
    QFETCH(int, lostRewrites);
    QFETCH(bool, imageKnown);
    QFETCH(int, foreign);
    QFETCH(QString, failure);
    QVERIFY(startUnit(ProductSim::Delivery(delivery)));
    QByteArray eeprom = m_sim->readMemory(0, RelayExpander, 0, 0x40);
    for (int i = 0; i < foreign; ++i) {
        eeprom[0x20 + i] = char(~eeprom.at(0x20 + i));
        QVERIFY(m_sim->writeMemory(0, RelayExpander, 0x20 + i, eeprom.mid(0x20 + i, 1)));
    }
    if (!imageKnown)
        m_product->productInterface->device(0, RelayExpander)->clearRxData();
    // 'S', address, count, then the register byte.
    m_sim->injectFault({ProductSim::CommandCorrupt, frame, 3, -1});
    for (int lost = 0; lost < lostRewrites; ++lost)
        m_sim->injectWriteFault({SimWriteFaults::KeepBytes, 1, 0, RelayExpander, 0x0D});

    QCOMPARE(m_product->pulseLatchingRelays(), failure.isEmpty());
    const QString failed = m_product->latchingRelayFailure();
    QVERIFY2(failure.isEmpty() ? failed.isEmpty() : failed.startsWith(failure), qPrintable(failed));
    QCOMPARE(m_sim->faultLog().size(), 1);
    QVERIFY2(m_sim->faultLog().first().contains(QStringLiteral("arrived as 0D")), qPrintable(m_sim->faultLog().first()));
    QCOMPARE(m_sim->writeFaultLog().size(), lostRewrites);
    QVERIFY(m_sim->drivenCoils().isEmpty());
    QCOMPARE(m_sim->readMemory(0, RelayExpander, RelayControlRegister, 2), ReleasedPins);
    QByteArray left = eeprom;
    if (lostRewrites > 1 || !imageKnown || foreign > 0)
        left.replace(0x0D, 2, ReleasedPins);
    QCOMPARE(m_sim->readMemory(0, RelayExpander, 0, 0x40), left);

    // The next pulse lands with no read beyond its own: drive, release, each read back.
    m_sim->clearFrames();
    QVERIFY2(m_product->pulseLatchingRelays(), qPrintable(m_product->latchingRelayFailure()));
    int reads = 0;
    for (const ProductSim::Frame &each : m_sim->frames())
        reads += each.chip == RelayExpander && each.bytesOut > 0 ? 1 : 0;
    QCOMPARE(reads, 2);
}

// The bridge restarts while the coils are driven: its greeting comes where the drive's read-back
// was due and is read as it (two bytes asked for), and the release goes to the restarted bridge:
// no coil stays driven, and the pulse fails naming the relays.
void tst_LatchingRelayPulse::pulse_bridgeRestartsWhileDriven_coilsReleased()
{
    QVERIFY(startUnit(ProductSim::Paced));
    m_product->drive = DriveBothSet;
    // The drive's read-back is the pulse's first reply.
    m_sim->injectFault({ProductSim::Restart, 0, -1, -1});
    const bool pulsed = m_product->pulseLatchingRelays();
    QCOMPARE(m_sim->faultLog().size(), 1);
    QVERIFY(!pulsed);
    QVERIFY2(m_product->latchingRelayFailure().contains(QStringLiteral("K1 and K2")),
             qPrintable(m_product->latchingRelayFailure()));
    QCOMPARE(m_sim->drivenCoils(), QStringList());
    QCOMPARE(m_sim->readMemory(0, RelayExpander, RelayControlRegister, 2), ReleasedPins);
    QCOMPARE(m_com->comState(), CvnCom::ProductConnected);
}

// The unit's port goes while the coils are driven and comes back on the same name (an adapter
// pulled and plugged in again, the unit still powered): the drive's read-back is cut, the link
// loses the port and goes back to finding the unit. The release waits for the link to find it:
// no coil stays driven, and the pulse fails naming the relays.
void tst_LatchingRelayPulse::pulse_portGoneAndBackWhileDriven_releasedOnceFound()
{
    m_sim->setReplaceLink(true);
    QVERIFY(startUnit(ProductSim::Paced));
    m_com->setConnectInterval(RelayFindIntervalMs);
    m_com->setConnectPulseWidth(RelayFindPulseMs);
    m_product->drive = DriveBothSet;
    bool back = false;
    connect(m_sim.get(), &ProductSim::vanished, this,
            [this, &back] { back = m_sim->start(VCore::programFolder(), RelayPulsePort); });
    QSignalSpy lost(m_com.get(), &CvnCom::productLost);
    QSignalSpy found(m_com.get(), &CvnCom::productFound);
    // The drive's read-back is the pulse's first reply: half of it goes out, then the port goes.
    m_sim->injectFault({ProductSim::Vanish, 0, -1, -1});

    const bool pulsed = m_product->pulseLatchingRelays();
    QCOMPARE(m_sim->drivenCoils(), QStringList());
    QCOMPARE(m_sim->readMemory(0, RelayExpander, RelayControlRegister, 2), ReleasedPins);
    QVERIFY(back);
    QCOMPARE(m_sim->faultLog().size(), 1);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(found.count(), 1);
    QVERIFY(!pulsed);
    QVERIFY2(m_product->latchingRelayFailure().contains(QStringLiteral("K1 and K2")),
             qPrintable(m_product->latchingRelayFailure()));
}

// With the chips' own store times, a pulse asked for 1 ms holds the coils until the expander's
// store is done: the release lands and the relays move.
void tst_LatchingRelayPulse::pulse_tooShort_heldForTheStoreTime()
{
    QVERIFY(startUnit(ProductSim::Fast));
    m_sim->setStoreTime(-1);
    Device::setStoreWaitMs(Device::ChipStoreWait);
    // No pause after a command covers for the pulse.
    m_com->setTxDelay(0);
    CvnProduct::setLatchingRelayPulseMs(1);
    m_sim->clearFrames();
    QVERIFY2(m_product->pulseLatchingRelays(), qPrintable(m_product->latchingRelayFailure()));
    QCOMPARE(m_sim->relayStates().value(QStringLiteral("K1")), true);
    QCOMPARE(m_sim->relayStates().value(QStringLiteral("K2")), false);
    QCOMPARE(m_sim->readMemory(0, RelayExpander, RelayControlRegister, 1), QByteArray(1, char(0x10)));
    // Every frame to U4 came after the store the one before it started, none refused.
    const int chip = RelayExpander;
    qint64 storeEndsNs = 0;
    int frames = 0;
    for (const ProductSim::Frame &frame : m_sim->frames()) {
        if (frame.chip != chip)
            continue;
        ++frames;
        QVERIFY(!frame.refused);
        QVERIFY(frame.addressedNs >= storeEndsNs);
        if (frame.storeMs > 0)
            storeEndsNs = frame.storeEndsNs;
    }
    QCOMPARE(frames, 4);
}

// A simulator kept from its work (a loaded machine) as the drive goes out reads it late, with
// its read-back, and the release right after: the coils were held for the pulse on the line,
// and the relays move.
void tst_LatchingRelayPulse::pulse_simulatorHeldUp_relaysStillMove()
{
    QVERIFY(startUnit(ProductSim::Fast));
    m_product->drive = DriveBothSet;
    bool heldUp = false;
    CorvaneTest::LogCapture log;
    log.setHook([this, &heldUp](const CorvaneTest::LogRecord &record) {
        if (!heldUp && record.message.startsWith(QLatin1String("Energizing U4"))) {
            heldUp = true;
            m_sim->holdUp(SimulatorHoldUpMs);
        }
    });

    QVERIFY2(m_product->pulseLatchingRelays(), qPrintable(m_product->latchingRelayFailure()));
    QVERIFY(heldUp);
    QCOMPARE(m_sim->relayJournal(),
             (QStringList{QStringLiteral("K1 set"), QStringLiteral("K2 set")}));
    QVERIFY(m_sim->drivenCoils().isEmpty());
}

void tst_LatchingRelayPulse::pulse_notConnected_sendsNothing()
{
    QVERIFY(startUnit(ProductSim::Fast));
    m_product->setConnected(false);
    const int framesBefore = m_sim->counters().framesReceived;
    QVERIFY(m_product->pulseLatchingRelays());
    QVERIFY(m_product->latchingRelayFailure().isEmpty());
    QCOMPARE(g_cvnCom->listsInFlight(), 0);
    QCOMPARE(m_sim->counters().framesReceived, framesBefore);
}

// The pulse an edit asks for while another road's operation has the link (a flash run, a module
// run) waits for its end; then the pulse's lists go on the line as one operation, none of the
// roads waiting for the link let in between them. Paced.
void tst_LatchingRelayPulse::pulseAfterEdit_linkHeldElsewhere_waitsThenHoldsIt()
{
    QVERIFY(startUnit(ProductSim::Paced));
    bool inPulse = false;
    bool ran = false;
    bool heldWhileRunning = false;
    bool proven = false;
    int freedDuringPulse = 0;
    QObject watch;
    connect(g_cvnCom, &CvnCom::operationsEnded, &watch, [&] { freedDuringPulse += inPulse ? 1 : 0; });
    IdleLinkRequest relays(m_product.get(), [&] {
        ran = true;
        inPulse = true;
        heldWhileRunning = g_cvnCom->operationUnderWay();
        proven = m_product->pulseLatchingRelays();
        inPulse = false;
    });
    m_product->drive = DriveBothSet;
    const int framesBefore = m_sim->counters().framesReceived;

    g_cvnCom->beginOperation();
    relays.request(false);
    QCoreApplication::processEvents();
    QVERIFY(!ran);
    QVERIFY(relays.pending());
    QCOMPARE(m_sim->counters().framesReceived, framesBefore);

    g_cvnCom->endOperation();
    QTRY_VERIFY_WITH_TIMEOUT(ran && !inPulse, RelayPulseWaitMs);
    QVERIFY(!relays.pending());
    QVERIFY(heldWhileRunning);
    QVERIFY2(proven, qPrintable(m_product->latchingRelayFailure()));
    QCOMPARE(freedDuringPulse, 0);
    QVERIFY(!g_cvnCom->operationUnderWay());
    QCOMPARE(m_sim->relayJournal(), (QStringList{QStringLiteral("K1 set"), QStringLiteral("K2 set")}));
    QVERIFY(m_sim->drivenCoils().isEmpty());
}

CORVANE_TEST_MAIN(tst_LatchingRelayPulse)
#include "tst_latchingrelaypulse.moc"
