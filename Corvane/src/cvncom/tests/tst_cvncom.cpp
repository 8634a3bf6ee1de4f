#ifndef Q_MOC_RUN
#include "cvncom.h"

#include "cat24aa02device.h"
#include "cvnoptions.h"
#include "isl22343device.h"
#include "logcapture.h"
#include "productsim.h"
#include "productsmodel.h"
#include "sc18im700.h"
#include "serialport.h"
#include "simfaults.h"
#include "testmain.h"
#include "vcore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#endif

Q_DECLARE_METATYPE(QList<QVariantList>)

namespace {

constexpr int LinkPort = 3;
constexpr quint8 LinkHeaderEeprom = 0xA0;
constexpr quint8 LinkPotentiometer = 0x50;
constexpr int ConnectIntervalMs = 100;
constexpr int ResponseTimeoutMs = 1000;
constexpr int SignalWaitMs = 5000;
// The fixture's short connect interval restarts a header read at any pause of the paced simulator
// longer than it, and a loaded machine pauses a process that long again and again: a read with
// restarts gets the time it may take there (found at a load of over forty).
constexpr int RestartedReadWaitMs = 30000;
// How long a test waits to be sure that nothing more comes.
constexpr int QuietMs = 300;
// Late replies: how long after the time-out they come, and the quiet line the next list waits for
// meanwhile (long enough that they come within it, short enough that it ends within the time-out).
constexpr int LateMarginMs = 400;
constexpr int LateQuietMs = 450;
// A transmit delay that never ends within a test.
constexpr int EndlessMs = 3600 * 1000;

enum ListBreak { ComClose, PortClose, Reconnect };
// What follows a store: a command of the same list, a list started as the first one ends, raw
// bytes in direct mode, the header read after a reconnect.
enum AfterStore { InList, NextList, DirectBytes, HeaderRead };

QByteArray bytesLink(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Made once: the header is stamped with the time it was made.
QByteArray testHeader()
{
    static const QByteArray image = [] {
        ProductDataHeader header;
        header.setProductInfo(QStringLiteral("CVN-TEST-01"), QStringLiteral("42"), 3, QStringLiteral("A"));
        return header.data();
    }();
    return image;
}

// What a header announced by the link parses to, as 56 bytes again.
QByteArray imageOf(const ProductDataHeader &header)
{
    ProductDataHeader copy;
    copy = header;
    return copy.data();
}

QVariantList receipt(const QByteArray &data)
{
    QVariantList values;
    for (const char byte : data)
        values.append(int(quint8(byte)));
    return values;
}

// A device whose one read page has the given size, for replies the test hands in itself.
class ReplyDevice : public Device
{
public:
    explicit ReplyDevice(int replySize) : Device(0, 0x42, QStringLiteral("U99")), m_size(replySize) {}
    int readPages() const override { return 1; }
    int writePages() const override { return 1; }
    int readPageSize(int) const override { return m_size; }
    int writePageSize(int) const override { return m_size; }
    int readPageAddress(int) const override { return 0; }
    int writePageAddress(int) const override { return 0; }
    int memorySize() const override { return m_size; }

private:
    int m_size;
};

// Records every header the link announces (the header is a QObject, so no QSignalSpy).
class HeaderSpy : public QObject
{
    Q_OBJECT

public:
    explicit HeaderSpy(CvnCom *com)
    {
        connect(com, &CvnCom::connectionOpened, this, [this](const ProductDataHeader &header) {
            images.append(imageOf(header));
            models.append(header.model());
            checksHeld.append(header.headerCrc() == header.calculatedHeaderCrc());
            emit recorded();
        });
    }
    int count() const { return images.size(); }
    bool wait(int ms)
    {
        QSignalSpy spy(this, &HeaderSpy::recorded);
        return spy.wait(ms);
    }

    QList<QByteArray> images;
    QStringList models;
    // Whether each header's check value held, as read.
    QList<bool> checksHeld;

signals:
    void recorded();
};

// What the direct user heard, once at least size bytes came or the wait ran out.
QByteArray cvncomDirectReply(QSignalSpy &received, int size)
{
    QByteArray reply;
    while (reply.size() < size && received.wait(SignalWaitMs)) {
        reply.clear();
        for (const QList<QVariant> &args : qAsConst(received))
            reply += args.at(0).toByteArray();
    }
    return reply;
}

} // namespace

class tst_CvnCom : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construct_startsClosedInProtocolMode();
    void open_readsHeaderInTwoChunksAndAnnouncesIt();
    void openFails_forwardsError();
    void idleReceipts_findGreeting_data();
    void idleReceipts_findGreeting();
    void connectedReceipts_parseOnlyWholeHeader_data();
    void connectedReceipts_parseOnlyWholeHeader();
    void strayByteWhenProductConnected_restartsHandshake();
    void readList_storesRepliesInDevices_data();
    void readList_storesRepliesInDevices();
    void operationWaitingInConnectionOpened_getsItsReplies();
    void handedReplies_completeOrFailCommand_data();
    void handedReplies_completeOrFailCommand();
    void commandsWithoutReply_pacedByTransmitTimer();
    void emptyList_isIgnored();
    void closeDuringList_finishesListWithFailure_data();
    void closeDuringList_finishesListWithFailure();
    void listStartedFromFailure_runsToItsEnd();
    void listStartedDuringList_waitsItsTurn_data();
    void listStartedDuringList_waitsItsTurn();
    void listOfGoneCaller_endsUnheard();
    void waitingList_failsWhenLinkCloses();
    void busSetUp_keptOnlyWhileNothingElseReachedTheBridge_data();
    void busSetUp_keptOnlyWhileNothingElseReachedTheBridge();
    void faults_endListExactlyOnce_data();
    void faults_endListExactlyOnce();
    void unansweredPing_saidOnceFoundByTheNextAnswer();
    void lostUnit_foundAgainOnlyByItsWholeHeader_data();
    void lostUnit_foundAgainOnlyByItsWholeHeader();
    void replyStartingWithOk_isReadAsReply_data();
    void replyStartingWithOk_isReadAsReply();
    void lateReply_neverTakenIntoNextList_data();
    void lateReply_neverTakenIntoNextList();
    void replyWaitingWhenBusyThreadWakes_completesList_data();
    void replyWaitingWhenBusyThreadWakes_completesList();
    void pingAnsweredInTime_quietBehindItOutlastsTimeout();
    void lateBytesAtRetry_neverShiftRetry();
    void restartedHeaderRead_neverMisframed_data();
    void restartedHeaderRead_neverMisframed();
    void headerReadAfterFlush_hasItsOwnTimeOut();
    void headerRestCountLengthened_writesNothing();
    void headerPointerCountZero_foundWithItsHeaderAsBefore();
    void headerPointerCountLengthened_namedWhereItLanded();
    void registerReadStopLost_nextPingTakesNoStaleByte();
    void extraBytes_failList_data();
    void extraBytes_failList();
    void strayAfterLastReply_trailingCommandWithoutReply_failList_data();
    void strayAfterLastReply_trailingCommandWithoutReply_failList();
    void pageWrites_delayCountsFromLineEnd();
    void pageWrites_shortTxDelay_waitWriteCycle_data();
    void pageWrites_shortTxDelay_waitWriteCycle();
    void storeWait_holdsOnlyWhatGoesToTheStoringChip_data();
    void storeWait_holdsOnlyWhatGoesToTheStoringChip();
    void strayByteWhileHeldForChip_failsListOnly();
    void reconnect_reopensPortWithoutModemLines();
    void directMode_passesBytesBothWays();
    void directMode_openAndCloseBypassStateMachine();
    void directWrite_tracesUpToZeroAndSendsAll();
    void directWrite_afterFailedList_resetsTheBridgeFirst_data();
    void directWrite_afterFailedList_resetsTheBridgeFirst();

private:
    bool connectProduct();
    void silenceProduct();
    void handIn(const QList<QVariantList> &receipts);
    DeviceCommandList readCommands(Device *device);

    ProductSim *m_sim = nullptr;
    CvnCom *m_com = nullptr;
    std::unique_ptr<CAT24AA02Device> m_eeprom;
    std::unique_ptr<ISL22343Device> m_pot;
    QList<DeviceCommand *> m_owned;
};

void tst_CvnCom::init()
{
    m_sim = new ProductSim;
    m_sim->setFast(true);
    QVERIFY(m_sim->addDevice(0, QStringLiteral("CAT24AA02"), LinkHeaderEeprom));
    QVERIFY(m_sim->addDevice(0, QStringLiteral("ISL22343"), LinkPotentiometer));
    QByteArray eeprom = testHeader();
    for (int i = eeprom.size(); i < 0x100; ++i)
        eeprom.append(char(i ^ 0x5A));
    QVERIFY(m_sim->writeMemory(0, LinkHeaderEeprom, 0, eeprom));
    QVERIFY(m_sim->writeMemory(0, LinkPotentiometer, 0, bytesLink("1122334455")));
    QVERIFY2(m_sim->start(VCore::programFolder(), LinkPort), qPrintable(m_sim->errorString()));

    m_com = new CvnCom;
    m_com->setConnectInterval(ConnectIntervalMs);
    m_com->setResponseTimeout(ResponseTimeoutMs);
    m_eeprom = std::make_unique<CAT24AA02Device>(0, LinkHeaderEeprom, QStringLiteral("U1"));
    m_pot = std::make_unique<ISL22343Device>(0, LinkPotentiometer, QStringLiteral("U2"));
}

void tst_CvnCom::cleanup()
{
    delete m_com;
    m_com = nullptr;
    qDeleteAll(m_owned);
    m_owned.clear();
    m_eeprom.reset();
    m_pot.reset();
    delete m_sim;
    m_sim = nullptr;
}

bool tst_CvnCom::connectProduct()
{
    HeaderSpy opened(m_com);
    m_com->comOpen(LinkPort);
    return opened.wait(SignalWaitMs) && m_com->comState() == CvnCom::HeaderRead;
}

// The product takes in and answers nothing more; replies come from the test.
void tst_CvnCom::silenceProduct()
{
    m_sim->injectFault(ProductSim::Silence);
}

void tst_CvnCom::handIn(const QList<QVariantList> &receipts)
{
    for (const QVariantList &values : receipts)
        emit m_com->serialPort()->dataReceived(values);
    QCoreApplication::sendPostedEvents(m_com, QEvent::MetaCall);
}

DeviceCommandList tst_CvnCom::readCommands(Device *device)
{
    DeviceCommandList list;
    for (int page = 0; page < device->readPages(); ++page) {
        const QByteArray frame = SC18IM700::readExternalDeviceCommands(
            device->busAddress(), quint8(device->readPageAddress(page)), quint8(device->readPageSize(page)));
        list.append(new DeviceCommand(QStringLiteral("%1 page %2").arg(device->name()).arg(page), device, page, frame));
    }
    m_owned.append(list);
    return list;
}

void tst_CvnCom::construct_startsClosedInProtocolMode()
{
    QCOMPARE(m_com->comState(), CvnCom::Closed);
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    QVERIFY(!m_com->dataHeader().isValid());
    QVERIFY(m_com->dataHeader().model().isEmpty());
    QCOMPARE(m_com->txDelay(), CvnCom::DefaultTxDelay);
    CvnCom fresh;
    QCOMPARE(fresh.connectInterval(), 1000);
    QCOMPARE(fresh.responseTimeout(), 4000);
    QCOMPARE(fresh.stateNames(),
             QStringList({"Closed", "Idle", "Connected", "Header Read", "Product Connected",
                          "Pinging Product", "Writing", "Write Response"}));
}

void tst_CvnCom::open_readsHeaderInTwoChunksAndAnnouncesIt()
{
    // Every request is answered here: a loaded machine may answer later than the fixture's short
    // time-out, after which the link rightly asks again.
    m_com->setResponseTimeout(SignalWaitMs);
    CorvaneTest::LogCapture log;
    QSignalSpy comOpened(m_com, &CvnCom::comOpened);
    QSignalSpy connected(m_com, &CvnCom::connected);
    HeaderSpy opened(m_com);
    m_com->comOpen(LinkPort);
    QVERIFY(opened.wait(SignalWaitMs));

    QCOMPARE(comOpened.count(), 1);
    QCOMPARE(comOpened.at(0).at(0).toString(), QStringLiteral("COM3"));
    QVERIFY(!connected.isEmpty());
    QCOMPARE(connected.last().at(0).toBool(), true);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.images.at(0), testHeader());
    QCOMPARE(opened.models.at(0), QStringLiteral("CVN-TEST-01"));
    QVERIFY(m_com->dataHeader().isValid());
    QCOMPARE(m_com->dataHeader().headerCrc(), m_com->dataHeader().calculatedHeaderCrc());
    QCOMPARE(m_com->comState(), CvnCom::HeaderRead);

    // The two requests, exactly: 48 bytes from 0, then 8 from where those left the EEPROM's
    // address counter (no pointer write); nothing else reached the bridge.
    QCOMPARE(log.count(Logger::Trace, QStringLiteral("\"53A0010053A13050\" ( 8 Bytes ).")), 1);
    QCOMPARE(log.count(Logger::Trace, QStringLiteral("\"53A10850\" ( 4 Bytes ).")), 1);
    QCOMPARE(m_sim->counters().framesReceived, 2);
    QCOMPARE(m_sim->counters().bytesReceived, qint64(12));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Identifying product. Reading Device0 Header ( 56 Bytes ).")));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("Found Product:  \"CVN-TEST-01\"")));

    // Header Read sends nothing by itself.
    QVERIFY(!opened.wait(QuietMs));
    QCOMPARE(m_sim->counters().framesReceived, 2);
}

void tst_CvnCom::openFails_forwardsError()
{
    QSignalSpy error(m_com, &CvnCom::comError);
    QSignalSpy comOpened(m_com, &CvnCom::comOpened);
    const QString missing = VCore::programFolder() + QStringLiteral("/ports/none");
    m_com->comOpen(missing);
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("[%1] Failed to open port.").arg(missing));
    QCOMPARE(comOpened.count(), 0);
    QCOMPARE(m_com->comState(), CvnCom::Closed);
}

void tst_CvnCom::idleReceipts_findGreeting_data()
{
    QTest::addColumn<QList<QVariantList>>("receipts");
    QTest::addColumn<int>("state");

    QTest::newRow("OK in two receipts")
        << QList<QVariantList>{{0x4F}, {0x4B}} << int(CvnCom::Connected);
    QTest::newRow("stray byte then OK") << QList<QVariantList>{{0x55, 0x4F, 0x4B}} << int(CvnCom::Connected);
    QTest::newRow("three stray bytes discarded")
        << QList<QVariantList>{{0x4F, 0x01, 0x02}, {0x4B}} << int(CvnCom::Idle);
    QTest::newRow("wide value becomes zero")
        << QList<QVariantList>{{0x4F}, {0x14B}} << int(CvnCom::Idle);
}

void tst_CvnCom::idleReceipts_findGreeting()
{
    QFETCH(QList<QVariantList>, receipts);
    QFETCH(int, state);
    silenceProduct();
    m_com->setConnectInterval(EndlessMs);
    QSignalSpy connected(m_com, &CvnCom::connected);
    m_com->comOpen(LinkPort);
    QCOMPARE(m_com->comState(), CvnCom::Idle);
    handIn(receipts);
    QCOMPARE(int(m_com->comState()), state);
    QCOMPARE(connected.count(), state == CvnCom::Connected ? 1 : 0);
}

void tst_CvnCom::connectedReceipts_parseOnlyWholeHeader_data()
{
    QTest::addColumn<QList<QVariantList>>("receipts");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("secondRequests");

    const QByteArray header = testHeader();
    // 56 bytes where only the first 48 were asked for: 8 of them answer something else.
    QTest::newRow("56 at once") << QList<QVariantList>{receipt(header)} << false << 0;
    QTest::newRow("48 and 8") << QList<QVariantList>{receipt(header.left(48)), receipt(header.mid(48))}
                              << true << 1;
    QTest::newRow("47 and 10 pass both")
        << QList<QVariantList>{receipt(header.left(47)), receipt(header.mid(47) + "xx")} << false << 0;
    // A byte right after the 56th: the 56 were not the header alone.
    QTest::newRow("48, 8 and one more") << QList<QVariantList>{receipt(header.left(48)), receipt(header.mid(48)), {0x55}}
                                        << false << 1;
    QTest::newRow("byte in front, 47 and 8")
        << QList<QVariantList>{{0x55}, receipt(header.left(47)), receipt(header.mid(47))} << false << 1;
}

void tst_CvnCom::connectedReceipts_parseOnlyWholeHeader()
{
    QFETCH(QList<QVariantList>, receipts);
    QFETCH(bool, parsed);
    QFETCH(int, secondRequests);
    silenceProduct();
    // The test hands in the chunks itself, long before the read would restart.
    m_com->setConnectInterval(ConnectIntervalMs * 5);
    CorvaneTest::LogCapture log;
    HeaderSpy opened(m_com);
    m_com->comOpen(LinkPort);
    handIn({receipt("OK")});
    QCOMPARE(m_com->comState(), CvnCom::Connected);
    // The next pulse of the state timer asks for the first chunk.
    QTRY_VERIFY_WITH_TIMEOUT(log.count(Logger::Trace, QStringLiteral("\"53A0010053A13050\"")) > 0, SignalWaitMs);

    handIn(receipts);
    // The header counts once the line has stayed quiet after it.
    if (parsed)
        QVERIFY(opened.wait(SignalWaitMs));
    else
        QVERIFY(!opened.wait(QuietMs));
    QCOMPARE(opened.count(), parsed ? 1 : 0);
    QCOMPARE(m_com->comState(), parsed ? CvnCom::HeaderRead : CvnCom::Connected);
    if (parsed)
        QCOMPARE(opened.images.at(0), testHeader());
    QCOMPARE(log.count(Logger::Trace, QStringLiteral("\"53A10850\"")), secondRequests);
}

void tst_CvnCom::strayByteWhenProductConnected_restartsHandshake()
{
    QVERIFY(connectProduct());
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(readCommands(m_pot.get()), false);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(m_com->comState(), CvnCom::ProductConnected);

    QSignalSpy connected(m_com, &CvnCom::connected);
    QSignalSpy closed(m_com, &CvnCom::connectionClosed);
    HeaderSpy opened(m_com);
    handIn({{0x55}});
    QCOMPARE(m_com->comState(), CvnCom::Idle);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), false);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_com->dataHeader().isValid());

    // The link pulses again; a bridge that restarts greets, and the product is identified anew.
    QVERIFY(connected.wait(SignalWaitMs));
    handIn({receipt("OK")});
    QVERIFY(opened.wait(SignalWaitMs));
    QCOMPARE(opened.images.at(0), testHeader());
}

void tst_CvnCom::readList_storesRepliesInDevices_data()
{
    QTest::addColumn<bool>("ping");
    QTest::addColumn<bool>("logEnabled");
    QTest::newRow("with ping") << true << false;
    QTest::newRow("without ping, -log") << false << true;
}

void tst_CvnCom::readList_storesRepliesInDevices()
{
    QFETCH(bool, ping);
    QFETCH(bool, logEnabled);
    CvnOptions options(logEnabled ? QStringList{QStringLiteral("-log")} : QStringList());
    g_cvnOptions = &options;
    auto unset = qScopeGuard([] { g_cvnOptions = nullptr; });
    CorvaneTest::LogCapture log;
    QVERIFY(connectProduct());
    DeviceCommandList list = readCommands(m_eeprom.get());
    list += readCommands(m_pot.get());
    const int framesBefore = m_sim->counters().framesReceived;
    QSignalSpy executing(m_com, &CvnCom::executingCommand);
    QSignalSpy finished(m_com, &CvnCom::listFinished);

    m_com->executeDeviceCommands(list, ping);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(executing.count(), list.size());
    for (int i = 0; i < executing.count(); ++i)
        QCOMPARE(executing.at(i).at(0).toInt(), i + 1);
    QCOMPARE(m_com->comState(), CvnCom::ProductConnected);
    QCOMPARE(m_sim->counters().framesReceived - framesBefore, list.size() + (ping ? 1 : 0));
    QCOMPARE(m_eeprom->rxBuffer(), m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100));
    QCOMPARE(m_pot->rxData(0, 5), bytesLink("1122334455"));
    // With -log every completed command is logged with what went out and what came back.
    QCOMPARE(log.count(Logger::Info, QStringLiteral("U2 page 0")), logEnabled ? 1 : 0);
}

void tst_CvnCom::operationWaitingInConnectionOpened_getsItsReplies()
{
    // A product operation started by the identification waits in a local event loop, as the
    // product framework does, and must still receive the bytes of its list.
    bool result = false;
    bool ran = false;
    const DeviceCommandList list = readCommands(m_eeprom.get());
    connect(m_com, &CvnCom::connectionOpened, this, [&] {
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        const auto c = connect(m_com, &CvnCom::listFinished, &loop, [&](int, bool success) {
            result = success;
            ran = true;
            loop.quit();
        });
        m_com->executeDeviceCommands(list, true);
        guard.start(SignalWaitMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        disconnect(c);
    });
    m_com->comOpen(LinkPort);
    QTRY_VERIFY_WITH_TIMEOUT(ran, SignalWaitMs);
    QVERIFY(result);
    QCOMPARE(m_eeprom->rxBuffer(), m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100));
}

void tst_CvnCom::handedReplies_completeOrFailCommand_data()
{
    QTest::addColumn<bool>("ping");
    QTest::addColumn<int>("replySize");
    QTest::addColumn<QList<QVariantList>>("receipts");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("ping then 3+5") << true << 8
                                   << QList<QVariantList>{{0x00}, {1, 2, 3}, {4, 5, 6, 7, 8}} << true
                                   << bytesLink("0102030405060708");
    QTest::newRow("8 in one") << false << 8 << QList<QVariantList>{receipt(bytesLink("A1A2A3A4A5A6A7A8"))}
                              << true << bytesLink("A1A2A3A4A5A6A7A8");
    QTest::newRow("9 for 8") << false << 8 << QList<QVariantList>{receipt(bytesLink("A1A2A3A4A5A6A7A8A9"))}
                             << false << QByteArray();
    QTest::newRow("5 then 4 for 8") << false << 8 << QList<QVariantList>{{1, 2, 3, 4, 5}, {6, 7, 8, 9}}
                                    << false << QByteArray();
    QTest::newRow("no ping reply") << true << 8 << QList<QVariantList>{} << false << QByteArray();
    QTest::newRow("ping reply of 2") << true << 8 << QList<QVariantList>{{0x00, 0x00}} << false
                                     << QByteArray();
    QTest::newRow("greeting mid-list") << true << 8 << QList<QVariantList>{{0x00}, receipt("OK")} << false
                                       << QByteArray();
    QTest::newRow("greeting instead of ping reply") << true << 8 << QList<QVariantList>{receipt("OK")}
                                                    << false << QByteArray();
    QTest::newRow("reply spelling OK") << false << 2 << QList<QVariantList>{receipt("OK")} << true
                                       << QByteArray("OK");
    QTest::newRow("reply beginning OK, letters alone")
        << false << 8 << QList<QVariantList>{{0x4F}, {0x4B}, {1, 2, 3, 4, 5, 6}} << true << bytesLink("4F4B010203040506");
    QTest::newRow("greeting where 8 are due") << false << 8 << QList<QVariantList>{{0x4F}, {0x4B}} << false
                                              << QByteArray();
}

void tst_CvnCom::handedReplies_completeOrFailCommand()
{
    QFETCH(bool, ping);
    QFETCH(int, replySize);
    QFETCH(QList<QVariantList>, receipts);
    QFETCH(bool, success);
    QFETCH(QByteArray, stored);
    QVERIFY(connectProduct());
    silenceProduct();

    ReplyDevice device(replySize);
    DeviceCommand command(QStringLiteral("U99 page 0"), &device, 0, bytesLink("53420100534308 50"));
    QSignalSpy executing(m_com, &CvnCom::executingCommand);
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    QSignalSpy connected(m_com, &CvnCom::connected);
    m_com->executeDeviceCommands({&command}, ping);
    // The ping's one byte counts once the line stays quiet behind it: the command's reply comes
    // after the command went out.
    if (ping && !receipts.isEmpty() && receipts.first().size() == 1) {
        handIn(receipts.mid(0, 1));
        QVERIFY(executing.wait(SignalWaitMs));
        receipts.removeFirst();
    }
    handIn(receipts);
    if (finished.isEmpty())
        QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), success);
    QCOMPARE(m_com->comState(), CvnCom::ProductConnected);
    QCOMPARE(device.rxBuffer(), stored);
    // No ping reply: the command never went out.
    if (ping && receipts.isEmpty())
        QCOMPARE(executing.count(), 0);
    // A list that ends does not start a new identification by itself.
    QVERIFY(connected.isEmpty());
    QVERIFY(!finished.wait(QuietMs));
}

void tst_CvnCom::commandsWithoutReply_pacedByTransmitTimer()
{
    QVERIFY(connectProduct());
    const DeviceCommandList list{new DeviceCommand(QStringLiteral("GPIO 1"), SC18IM700::writeGpioCommands(0x01)),
                                 new DeviceCommand(QStringLiteral("GPIO 2"), SC18IM700::writeGpioCommands(0x02)),
                                 new DeviceCommand(QStringLiteral("GPIO 3"), SC18IM700::writeGpioCommands(0x0F))};
    m_owned.append(list);
    const int framesBefore = m_sim->counters().framesReceived;
    QSignalSpy executing(m_com, &CvnCom::executingCommand);
    QSignalSpy finished(m_com, &CvnCom::listFinished);

    // Delay 0: each next command follows at the next pass of the event loop.
    m_com->setTxDelay(0);
    m_com->executeDeviceCommands(list, false);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(executing.count(), 3);
    QCOMPARE(executing.last().at(0).toInt(), 3);
    QCOMPARE(m_com->comState(), CvnCom::ProductConnected);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->counters().framesReceived - framesBefore, 3, SignalWaitMs);

    // The next command waits for the transmit timer, not for a reply.
    m_com->setTxDelay(EndlessMs);
    m_com->executeDeviceCommands(list, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->counters().framesReceived - framesBefore, 3 + 1, SignalWaitMs);
    QVERIFY(!executing.wait(QuietMs));
    QCOMPARE(executing.count(), 3 + 1);
    QCOMPARE(m_com->comState(), CvnCom::Writing);
    QCOMPARE(finished.count(), 1);
}

void tst_CvnCom::emptyList_isIgnored()
{
    QVERIFY(connectProduct());
    const int framesBefore = m_sim->counters().framesReceived;
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands({}, true);
    QCOMPARE(m_com->comState(), CvnCom::HeaderRead);
    QVERIFY(!finished.wait(QuietMs));
    QCOMPARE(m_sim->counters().framesReceived, framesBefore);
}

void tst_CvnCom::closeDuringList_finishesListWithFailure_data()
{
    QTest::addColumn<bool>("waitingForReply");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("state");
    QTest::newRow("reply awaited, comClose") << true << int(ComClose) << int(CvnCom::Closed);
    QTest::newRow("paced, comClose") << false << int(ComClose) << int(CvnCom::Closed);
    QTest::newRow("reply awaited, port closed") << true << int(PortClose) << int(CvnCom::Closed);
    QTest::newRow("paced, reconnect") << false << int(Reconnect) << int(CvnCom::Idle);
}

void tst_CvnCom::closeDuringList_finishesListWithFailure()
{
    QFETCH(bool, waitingForReply);
    QFETCH(int, action);
    QFETCH(int, state);
    QVERIFY(connectProduct());
    silenceProduct();
    m_com->setTxDelay(EndlessMs);
    m_com->setResponseTimeout(EndlessMs);
    DeviceCommandList list = readCommands(m_pot.get());
    if (!waitingForReply) {
        list.prepend(new DeviceCommand(QStringLiteral("GPIO"), SC18IM700::writeGpioCommands(0x0F)));
        m_owned.append(list.first());
    }
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    QSignalSpy comClosed(m_com, &CvnCom::comClosed);
    m_com->executeDeviceCommands(list, false);
    QCOMPARE(m_com->comState(), waitingForReply ? CvnCom::WriteResponse : CvnCom::Writing);

    if (action == PortClose)
        m_com->serialPort()->close();
    else if (action == ComClose)
        m_com->comClose();
    else
        m_com->reconnect();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QCOMPARE(comClosed.count(), action == Reconnect ? 0 : 1);
    QCOMPARE(int(m_com->comState()), state);
    QVERIFY(!finished.wait(QuietMs));
}

void tst_CvnCom::listStartedFromFailure_runsToItsEnd()
{
    QVERIFY(connectProduct());
    // The ping reply loses its byte: the first list times out.
    m_sim->injectFault(ProductSim::Drop);
    const DeviceCommandList first = readCommands(m_pot.get());
    const DeviceCommandList second = readCommands(m_eeprom.get());
    QList<bool> results;
    connect(m_com, &CvnCom::listFinished, this, [&](int, bool success) {
        results.append(success);
        if (results.size() == 1 && !success) {
            // The second list resets the bridge, waits for its greeting and a quiet line, then
            // reads: all within one time-out, which a loaded machine outruns at the fixture's.
            m_com->setResponseTimeout(RestartedReadWaitMs);
            m_com->executeDeviceCommands(second, true);
        }
    });
    m_com->executeDeviceCommands(first, true);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, RestartedReadWaitMs);
    QCOMPARE(results, QList<bool>({false, true}));
    QCOMPARE(m_eeprom->rxBuffer(), m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100));
}

void tst_CvnCom::listStartedDuringList_waitsItsTurn_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<bool>("firstFails");
    QTest::addColumn<bool>("secondFails");
    QTest::newRow("paced") << int(ProductSim::Paced) << false << false;
    QTest::newRow("pieces") << int(ProductSim::Pieces) << false << false;
    QTest::newRow("paced, first fails") << int(ProductSim::Paced) << true << false;
    QTest::newRow("pieces, second fails") << int(ProductSim::Pieces) << false << true;
}

// The second list, started while the first is out, neither replaces it nor takes its result:
// each caller hears its own list's end, once, with that list's own result.
void tst_CvnCom::listStartedDuringList_waitsItsTurn()
{
    QFETCH(int, delivery);
    QFETCH(bool, firstFails);
    QFETCH(bool, secondFails);
    QVERIFY(connectProduct());
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    m_com->setResponseTimeout(ResponseTimeoutMs);
    const DeviceCommandList first = readCommands(m_eeprom.get());
    const DeviceCommandList second = readCommands(m_pot.get());
    // The ping's reply of the list that fails loses a byte.
    const int firstReplies =
        1 + int(std::count_if(first.cbegin(), first.cend(), [](const DeviceCommand *c) { return c->responseBytes() > 0; }));
    if (firstFails)
        m_sim->injectFault(ProductSim::Drop);
    if (secondFails)
        m_sim->injectFault(ProductSim::Drop, firstReplies);
    QList<QPair<int, bool>> ends;
    connect(m_com, &CvnCom::listFinished, this, [&](const int &list, const bool &success) { ends.append({list, success}); });
    QObject firstCaller;
    QObject secondCaller;
    QList<bool> firstHeard;
    QList<bool> secondHeard;
    QList<int> callersInOrder;

    const int firstList = m_com->runDeviceCommands(first, true, &firstCaller, [&](bool success) {
        firstHeard.append(success);
        callersInOrder.append(1);
    });
    QVERIFY(m_com->comState() == CvnCom::PingingProduct);
    const int secondList = m_com->runDeviceCommands(second, true, &secondCaller, [&](bool success) {
        secondHeard.append(success);
        callersInOrder.append(2);
    });
    QVERIFY(secondList > firstList);
    QCOMPARE(m_com->listsInFlight(), 2);
    // The first list goes on with its own commands.
    QVERIFY(m_com->comState() == CvnCom::PingingProduct);

    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 2, SignalWaitMs * 2);
    QCOMPARE(ends.at(0), qMakePair(firstList, !firstFails));
    QCOMPARE(ends.at(1), qMakePair(secondList, !secondFails));
    QCOMPARE(firstHeard, QList<bool>({!firstFails}));
    QCOMPARE(secondHeard, QList<bool>({!secondFails}));
    QCOMPARE(callersInOrder, QList<int>({1, 2}));
    QCOMPARE(m_com->listsInFlight(), 0);
    if (!firstFails)
        QCOMPARE(m_eeprom->rxBuffer(), m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100));
    if (!secondFails)
        QCOMPARE(m_pot->rxData(0, 5), bytesLink("1122334455"));
    QVERIFY(!QTest::qWaitFor([&] { return ends.size() > 2 || firstHeard.size() + secondHeard.size() > 2; }, QuietMs));
}

// A caller that has gone by the time its list ends hears nothing; the list still ends.
void tst_CvnCom::listOfGoneCaller_endsUnheard()
{
    QVERIFY(connectProduct());
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    bool heard = false;
    auto caller = std::make_unique<QObject>();
    const int list = m_com->runDeviceCommands(readCommands(m_pot.get()), true, caller.get(), [&](bool) { heard = true; });
    caller.reset();
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.at(0).at(0).toInt(), list);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QVERIFY(!heard);
}

void tst_CvnCom::waitingList_failsWhenLinkCloses()
{
    QVERIFY(connectProduct());
    silenceProduct();
    m_com->setResponseTimeout(EndlessMs);
    QList<QPair<int, bool>> ends;
    connect(m_com, &CvnCom::listFinished, this, [&](const int &list, const bool &success) { ends.append({list, success}); });
    const int framesBefore = m_sim->counters().framesReceived;
    const int firstList = m_com->executeDeviceCommands(readCommands(m_pot.get()), false);
    const int secondList = m_com->executeDeviceCommands(readCommands(m_eeprom.get()), false);

    m_com->comClose();
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 2, SignalWaitMs);
    QCOMPARE(ends, (QList<QPair<int, bool>>{{firstList, false}, {secondList, false}}));
    // Nothing of the waiting list went out: at most the first list's one frame.
    QVERIFY(!QTest::qWaitFor([&] { return m_sim->counters().framesReceived - framesBefore > 1; }, QuietMs));
    QCOMPARE(m_com->listsInFlight(), 0);
}

void tst_CvnCom::busSetUp_keptOnlyWhileNothingElseReachedTheBridge_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("kept");
    QTest::newRow("list done") << "list" << true;
    QTest::newRow("list failed") << "failed list" << false;
    QTest::newRow("direct write") << "direct write" << false;
    QTest::newRow("port reopened") << "reopen" << false;
    QTest::newRow("bridge restarted") << "restart" << false;
}

// The bridge's port set-up holds for the lists after it only while nothing else reached the
// bridge: after a failed list or bytes in direct mode, the next list of a product with two buses
// sets it up again.
void tst_CvnCom::busSetUp_keptOnlyWhileNothingElseReachedTheBridge()
{
    QFETCH(QString, then);
    QFETCH(bool, kept);
    QVERIFY(connectProduct());
    QVERIFY(!m_com->busSetUp());
    auto *setUp = new DeviceCommand(QStringLiteral("Set-up"), SC18IM700::writeInternalRegisterCommand(bytesLink("02FF03FF")));
    m_owned.append(setUp);
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(DeviceCommandList{setUp} + readCommands(m_pot.get()), true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.takeFirst().at(1).toBool(), true);
    QVERIFY(m_com->busSetUp());

    if (then == QLatin1String("direct write")) {
        m_com->setComMode(CvnCom::DirectMode);
        m_com->directWriteBuffer(SC18IM700::writeGpioCommands(0x0F), 0);
        m_com->setComMode(CvnCom::ProtocolMode);
    } else if (then == QLatin1String("reopen")) {
        m_com->comClose();
        QVERIFY(connectProduct());
    } else if (then == QLatin1String("restart")) {
        // Between lists, with the port open: the link hears the greeting and reads the header again.
        QSignalSpy opened(m_com, &CvnCom::connectionOpened);
        QVERIFY(m_sim->restartBridge());
        QVERIFY(opened.wait(SignalWaitMs));
    } else {
        if (then == QLatin1String("failed list"))
            m_sim->injectFault(ProductSim::Drop);
        m_com->executeDeviceCommands(readCommands(m_pot.get()), true);
        QVERIFY(finished.wait(SignalWaitMs));
        QCOMPARE(finished.takeFirst().at(1).toBool(), kept);
    }
    QCOMPARE(m_com->busSetUp(), kept);
}

void tst_CvnCom::faults_endListExactlyOnce_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("afterReplies");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("success");

    // Replies of the list: the ping's, then one per page.
    QTest::newRow("drop ping reply") << int(ProductSim::Drop) << 0 << 0 << false;
    QTest::newRow("drop page reply") << int(ProductSim::Drop) << 5 << 0 << false;
    QTest::newRow("corrupt page reply") << int(ProductSim::Corrupt) << 3 << 0 << true;
    QTest::newRow("short delay") << int(ProductSim::Delay) << 2 << ResponseTimeoutMs / 4 << true;
    QTest::newRow("delay past time-out") << int(ProductSim::Delay) << 2 << ResponseTimeoutMs * 2 << false;
    QTest::newRow("silence mid-list") << int(ProductSim::Silence) << 4 << 0 << false;
    QTest::newRow("vanish mid-list") << int(ProductSim::Vanish) << 6 << 0 << false;
}

void tst_CvnCom::faults_endListExactlyOnce()
{
    QFETCH(int, fault);
    QFETCH(int, afterReplies);
    QFETCH(int, delayMs);
    QFETCH(bool, success);
    QVERIFY(connectProduct());
    m_sim->setFaultDelay(delayMs);
    m_sim->injectFault(ProductSim::Fault(fault), afterReplies);
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    QSignalSpy connected(m_com, &CvnCom::connected);

    m_com->executeDeviceCommands(readCommands(m_eeprom.get()), true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), success);
    QCOMPARE(m_sim->counters().injected[fault], 1);
    if (fault == ProductSim::Vanish) {
        // The product went with its port: said, and looked for by the connect pulses.
        QCOMPARE(m_com->loss(), CvnCom::PortGone);
        QCOMPARE(m_com->comState(), CvnCom::Idle);
        // Nothing goes out meanwhile: a list ends failed, once, and the link goes on looking.
        CorvaneTest::LogCapture log;
        QObject caller;
        QList<bool> heard;
        m_com->runDeviceCommands(readCommands(m_pot.get()), true, &caller, [&](bool ok) { heard << ok; });
        QTRY_COMPARE(heard, QList<bool>({false}));
        QVERIFY(!finished.wait(QuietMs));
        QCOMPARE(heard.size(), 1);
        QCOMPARE(m_com->comState(), CvnCom::Idle);
        QCOMPARE(log.count(Logger::Trace, QStringLiteral("Pinging product")), 0);
        return;
    }
    QCOMPARE(m_com->comState(), CvnCom::ProductConnected);
    if (success && fault != ProductSim::Corrupt)
        QCOMPARE(m_eeprom->rxBuffer(), m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100));

    if (fault == ProductSim::Delay && !success) {
        // The late reply arrives unasked: the link starts identifying again, the list stays ended.
        QVERIFY(connected.wait(SignalWaitMs));
        QCOMPARE(connected.first().at(0).toBool(), false);
    } else {
        QVERIFY(!finished.wait(QuietMs));
    }
    QCOMPARE(finished.count(), 1);
}

// A unit that leaves the ping without a byte is gone: said once however many lists meet it, and
// found again by the next ping it answers, on a link that stays where it was.
void tst_CvnCom::unansweredPing_saidOnceFoundByTheNextAnswer()
{
    QVERIFY(connectProduct());
    const QString model = m_com->dataHeader().model();
    QVERIFY(!model.isEmpty());
    m_com->setResponseTimeout(ResponseTimeoutMs);
    QSignalSpy lost(m_com, &CvnCom::productLost);
    QSignalSpy found(m_com, &CvnCom::productFound);
    QList<bool> results;
    QObject caller;
    const auto run = [&] {
        const int before = results.size();
        m_com->runDeviceCommands(readCommands(m_pot.get()), true, &caller, [&](bool ok) { results << ok; });
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), before + 1, SignalWaitMs);
    };

    silenceProduct();
    run();
    run();
    QCOMPARE(results, QList<bool>({false, false}));
    QCOMPARE(m_com->loss(), CvnCom::NoAnswer);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(lost.first().first().toString(), QStringLiteral("the %1 does not answer on COM%2").arg(model).arg(LinkPort));
    QCOMPARE(m_com->lossText(), lost.first().first().toString());
    QCOMPARE(found.count(), 0);

    m_sim->clearFaults();
    run();
    QCOMPARE(results.last(), true);
    QCOMPARE(found.count(), 1);
    QCOMPARE(m_com->loss(), CvnCom::NotLost);
    QVERIFY(m_com->lossText().isEmpty());
    QCOMPARE(lost.count(), 1);
}

void tst_CvnCom::lostUnit_foundAgainOnlyByItsWholeHeader_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("build");
    // The header byte changed behind the stored check value; -1 for none.
    QTest::addColumn<int>("brokenByte");
    QTest::addColumn<QString>("said");
    const QString again = QStringLiteral("Product link found the CVN-TEST-01 again on COM%1.").arg(LinkPort);
    const QString inPlace = QStringLiteral("Product link found a CVN-TEST-01 (serial number %1) on COM%2 in place of "
                                           "the lost CVN-TEST-01 (serial number 42).");
    QTest::newRow("the same unit") << QStringLiteral("42") << QStringLiteral("A") << -1 << again;
    // Build configuration B is the second hardware version of the model.
    QTest::newRow("another hardware version") << QStringLiteral("42") << QStringLiteral("B") << -1
                                              << inPlace.arg(QStringLiteral("42")).arg(LinkPort);
    QTest::newRow("another serial number") << QStringLiteral("43") << QStringLiteral("A") << -1
                                           << inPlace.arg(QStringLiteral("43")).arg(LinkPort);
    const QString failsCheck = QStringLiteral("Product link read a header that fails its check on COM%1 in place of "
                                              "the lost CVN-TEST-01 (serial number 42).")
                                   .arg(LinkPort);
    // A serial number byte: the serial number alone tells it from the lost unit.
    QTest::newRow("check value fails, serial number byte") << QStringLiteral("42") << QStringLiteral("A") << 17
                                                           << failsCheck;
    // Model, serial number and build as the lost unit's: only the check tells.
    QTest::newRow("check value fails, mod status byte") << QStringLiteral("42") << QStringLiteral("A") << 24
                                                        << failsCheck;
    QTest::newRow("check value fails, stored check value") << QStringLiteral("42") << QStringLiteral("A") << 28
                                                           << failsCheck;
}

// A unit lost and a header read again on its port: the lost unit only when the header passes its
// check and names its model, hardware version and serial number.
void tst_CvnCom::lostUnit_foundAgainOnlyByItsWholeHeader()
{
    QFETCH(QString, serial);
    QFETCH(QString, build);
    QFETCH(int, brokenByte);
    QFETCH(QString, said);
    ProductsModel *products = ProductsModel::instance();
    const auto forget = qScopeGuard([] { ProductsModel::destroyInstance(); });
    QVERIFY(products->insertRows(0, 2));
    for (int row = 0; row < 2; ++row) {
        const QString revision = row == 0 ? QStringLiteral("A") : QStringLiteral("B");
        products->setData(products->index(row, ProductsModel::ProductNumberColumn), QStringLiteral("CVN-TEST-01"));
        products->setData(products->index(row, ProductsModel::StartRevColumn), revision);
        products->setData(products->index(row, ProductsModel::EndRevColumn), revision);
        products->setData(products->index(row, ProductsModel::HardwareConfigColumn), QString::number(row + 1));
    }
    QCOMPARE(products->hardwareConfiguration(QStringLiteral("CVN-TEST-01"), QStringLiteral("B")), 2);

    QVERIFY(connectProduct());
    QSignalSpy found(m_com, &CvnCom::productFound);
    QList<bool> results;
    QObject caller;
    silenceProduct();
    m_com->runDeviceCommands(readCommands(m_pot.get()), true, &caller, [&](bool ok) { results << ok; });
    QTRY_COMPARE_WITH_TIMEOUT(results, QList<bool>{false}, SignalWaitMs);
    QCOMPARE(m_com->loss(), CvnCom::NoAnswer);

    ProductDataHeader header;
    QVERIFY(header.setData(testHeader()));
    // Headers written by versions before build configurations were stored read as "A".
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
    header.setProductInfo(header.model(), serial, header.modStatus(), build);
    QCoreApplication::setApplicationVersion(version);
    QByteArray image = header.data();
    if (brokenByte >= 0)
        image[brokenByte] = char(image.at(brokenByte) ^ 0x01);
    QVERIFY(m_sim->writeMemory(0, LinkHeaderEeprom, 0, image));
    CorvaneTest::LogCapture log;
    HeaderSpy opened(m_com);
    m_sim->clearFaults();
    m_com->reconnect();
    QVERIFY(opened.wait(SignalWaitMs));
    const QStringList lines = log.messages(Logger::Info) + log.messages(Logger::Warning);
    QVERIFY2(log.contains(Logger::Info, said) || log.contains(Logger::Warning, said),
             qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(log.count(Logger::Info, QStringLiteral("again on COM")), said.contains(QLatin1String("again")) ? 1 : 0);
    QCOMPARE(found.count(), 1);
    QCOMPARE(m_com->loss(), CvnCom::NotLost);
}

void tst_CvnCom::replyStartingWithOk_isReadAsReply_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("success");
    // Pages 8 and 9 begin with 4F 4B. Byte by byte, the two letters come alone.
    QTest::newRow("paced") << int(ProductSim::Paced) << -1 << true;
    QTest::newRow("pieces") << int(ProductSim::Pieces) << -1 << true;
    // A bridge that really restarts where page 8 should come: the list fails.
    QTest::newRow("restart, paced") << int(ProductSim::Paced) << int(ProductSim::Restart) << false;
    QTest::newRow("restart, pieces") << int(ProductSim::Pieces) << int(ProductSim::Restart) << false;
}

void tst_CvnCom::replyStartingWithOk_isReadAsReply()
{
    QFETCH(int, delivery);
    QFETCH(int, fault);
    QFETCH(bool, success);
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    QVERIFY(m_sim->writeMemory(0, LinkHeaderEeprom, 0x40, QByteArray("OK") + bytesLink("010203040506") + "OKOKOKOK"));
    QVERIFY(connectProduct());
    // Replies of the list: the ping's, then one per page.
    if (fault >= 0)
        m_sim->injectFault(ProductSim::Fault(fault), 1 + 8);
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(readCommands(m_eeprom.get()), true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.at(0).at(1).toBool(), success);
    if (success)
        QCOMPARE(m_eeprom->rxBuffer(), m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100));
    QVERIFY(!finished.wait(QuietMs));
    QCOMPARE(finished.count(), 1);
}

void tst_CvnCom::lateReply_neverTakenIntoNextList_data()
{
    QTest::addColumn<int>("afterReplies");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("firstByteAlone");
    // A reply comes after the time-out, while the next list, started at once from the failure,
    // waits for a quiet line, sends its ping, or runs; its first byte may come alone, a moment
    // before the rest. Replies of the list: the ping's, then one per page. Each reply comes a good
    // while after the time-out: a coarse timer fires up to 5 % late and a loaded machine wakes the
    // thread later still, and a thread that wakes to the time-out with the reply already waiting
    // rightly takes it (a case of its own below).
    QTest::newRow("page 2, while the next list waits") << 3 << ResponseTimeoutMs + LateMarginMs << false;
    QTest::newRow("page 2, first byte alone") << 3 << ResponseTimeoutMs + LateMarginMs << true;
    QTest::newRow("page 2, first byte alone, as the next list starts")
        << 3 << ResponseTimeoutMs + LateQuietMs + 20 << true;
    QTest::newRow("page 2, while the next list runs") << 3 << ResponseTimeoutMs + LateQuietMs + 350 << false;
    QTest::newRow("ping reply") << 0 << ResponseTimeoutMs + LateMarginMs << false;
}

void tst_CvnCom::lateReply_neverTakenIntoNextList()
{
    QFETCH(int, afterReplies);
    QFETCH(int, lateMs);
    QFETCH(bool, firstByteAlone);
    constexpr int SplitMs = 20;
    m_sim->setFast(false);
    QVERIFY(connectProduct());
    m_com->setQuietPeriod(LateQuietMs);
    m_sim->injectFault(ProductSim::Late, afterReplies, -1, lateMs);
    if (firstByteAlone)
        m_sim->injectFault(ProductSim::Split, afterReplies, 1, SplitMs);
    CAT24AA02Device second(0, LinkHeaderEeprom, QStringLiteral("U1"));
    const DeviceCommandList first = readCommands(m_eeprom.get());
    const DeviceCommandList retry = readCommands(&second);
    QList<bool> results;
    connect(m_com, &CvnCom::listFinished, this, [&](int, bool success) {
        results.append(success);
        if (!success && results.size() == 1)
            m_com->executeDeviceCommands(retry, true);
    });
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(first, true);
    // A first list that took the late reply starts no second one: no wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(results.size() == 2 || results.value(0), 3 * SignalWaitMs);
    QCOMPARE(results.at(0), false);
    QCOMPARE(results.size(), 2);
    QCOMPARE(m_sim->counters().injected[ProductSim::Late], 1);
    // The retry may fail on the late bytes; it never succeeds with them.
    if (results.at(1))
        QCOMPARE(second.rxBuffer(), m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100));
    QVERIFY(!finished.wait(QuietMs));
    QCOMPARE(results.size(), 2);
}

void tst_CvnCom::replyWaitingWhenBusyThreadWakes_completesList_data()
{
    QTest::addColumn<bool>("ping");
    QTest::newRow("command's reply") << false;
    // Its one byte keeps the link in its state while the line behind it must stay quiet.
    QTest::newRow("ping's reply") << true;
}

// A thread kept busy past the time-out (a long repaint, a loaded machine) handles the link's timer
// and the port's bytes on one wake-up: a reply that came in time still counts.
void tst_CvnCom::replyWaitingWhenBusyThreadWakes_completesList()
{
    QFETCH(bool, ping);
    constexpr int ShortTimeoutMs = 100;
    QVERIFY(connectProduct());
    m_com->setResponseTimeout(ShortTimeoutMs);
    const DeviceCommandList list = readCommands(m_pot.get());
    QCOMPARE(list.size(), 1);
    const int repliesBefore = m_sim->counters().repliesSent;
    bool replied = false;
    QTimer::singleShot(0, m_com, [&] {
        QElapsedTimer busy;
        busy.start();
        while (m_sim->counters().repliesSent == repliesBefore && busy.elapsed() < SignalWaitMs)
            QThread::msleep(1);
        replied = m_sim->counters().repliesSent > repliesBefore;
        QThread::msleep(ShortTimeoutMs * 3);
        // Only the wake-up is under test: the command after the ping has the usual time.
        m_com->setResponseTimeout(ResponseTimeoutMs);
    });
    QSignalSpy finished(m_com, &CvnCom::listFinished);

    m_com->executeDeviceCommands(list, ping);
    QVERIFY(finished.wait(SignalWaitMs));
    QVERIFY(replied);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(m_pot->rxData(0, 5), bytesLink("1122334455"));
}

// The ping's byte came within the time-out; the quiet line behind it may end after it (a byte
// taken late on a loaded machine, a long tail guard): the list goes on.
void tst_CvnCom::pingAnsweredInTime_quietBehindItOutlastsTimeout()
{
    constexpr int ShortTimeoutMs = ResponseTimeoutMs / 2;
    m_sim->setFast(false);
    QVERIFY(connectProduct());
    m_com->setResponseTimeout(ShortTimeoutMs);
    m_com->setTailGuard(2 * ShortTimeoutMs);
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(readCommands(m_pot.get()), true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(m_pot->rxData(0, 5), bytesLink("1122334455"));
}

void tst_CvnCom::lateBytesAtRetry_neverShiftRetry()
{
    QVERIFY(connectProduct());
    silenceProduct();
    ReplyDevice first(8);
    ReplyDevice second(8);
    DeviceCommand lost(QStringLiteral("U99 page 0"), &first, 0, bytesLink("53420100534308 50"));
    DeviceCommand readFirst(QStringLiteral("U99 page 0"), &first, 0, bytesLink("53420100534308 50"));
    DeviceCommand readSecond(QStringLiteral("U98 page 0"), &second, 0, bytesLink("53440100534508 50"));
    QList<bool> results;
    connect(m_com, &CvnCom::listFinished, this, [&](int, bool success) {
        results.append(success);
        if (results.size() == 1)
            m_com->executeDeviceCommands({&readFirst, &readSecond}, true);
    });
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    // The ping of the first list is not answered in time; its retry starts at once.
    m_com->executeDeviceCommands({&lost}, true);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, SignalWaitMs);
    QCOMPARE(results.at(0), false);

    // Then the late answer to the first ping, byte by byte with everything the retry asks for.
    QList<QVariantList> receipts{{0xF0}, {0xF0}};
    for (int b = 1; b <= 16; ++b)
        receipts.append({b});
    handIn(receipts);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, SignalWaitMs);
    // Never a success with every byte moved by one.
    if (results.at(1)) {
        QCOMPARE(first.rxBuffer(), bytesLink("0102030405060708"));
        QCOMPARE(second.rxBuffer(), bytesLink("090A0B0C0D0E0F10"));
    }
    QVERIFY(!finished.wait(QuietMs));
    QCOMPARE(results.size(), 2);
}

void tst_CvnCom::restartedHeaderRead_neverMisframed_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("afterReplies");
    QTest::addColumn<int>("atByte");
    QTest::addColumn<int>("ms");
    // Replies of the identification: the greeting, the 48-byte chunk, the 8-byte chunk. The
    // state timer (100 ms) restarts a read that stalls.
    QTest::newRow("first chunk split past a restart") << int(ProductSim::Split) << 1 << 24 << 300;
    QTest::newRow("second chunk late") << int(ProductSim::Late) << 2 << -1 << 300;
    QTest::newRow("first chunk with a byte twice") << int(ProductSim::Duplicate) << 1 << -1 << -1;
    QTest::newRow("stray byte after the header") << int(ProductSim::Stray) << 2 << -1 << -1;
    QTest::newRow("first chunk short") << int(ProductSim::Drop) << 1 << -1 << -1;
    QTest::newRow("split greeting") << int(ProductSim::Split) << 0 << 1 << 150;
    // Whole and on time, but failing its check: read again before anything is announced.
    QTest::newRow("first chunk corrupted") << int(ProductSim::Corrupt) << 1 << 3 << -1;
}

void tst_CvnCom::restartedHeaderRead_neverMisframed()
{
    QFETCH(int, fault);
    QFETCH(int, afterReplies);
    QFETCH(int, atByte);
    QFETCH(int, ms);
    m_sim->setFast(false);
    m_sim->injectFault(ProductSim::Fault(fault), afterReplies, atByte, ms);
    HeaderSpy opened(m_com);
    m_com->comOpen(LinkPort);
    QVERIFY(opened.wait(RestartedReadWaitMs));
    QVERIFY(!opened.wait(QuietMs + ms));
    QCOMPARE(m_sim->counters().injected[fault], 1);
    // Whatever was announced is the product's header, never a mix of two reads.
    for (const QByteArray &image : qAsConst(opened.images))
        QCOMPARE(image, testHeader());
    QCOMPARE(m_com->comState(), CvnCom::HeaderRead);
}

// A header read that went astray is followed by filler for whatever the bridge may still take,
// longer on the line at 9600 baud than this time-out. The next read's replies have the time-out
// from their own requests, so the unit is found; counted from the restart, every read after a
// flush was given up and flushed again.
void tst_CvnCom::headerReadAfterFlush_hasItsOwnTimeOut()
{
    constexpr int FillerLineMs = 256 * 10 * 1000 / 9600;
    constexpr int ShortTimeoutMs = FillerLineMs - 20;
    // A header read spans several ticks of the state timer, each of which could give it up.
    constexpr int ShortIntervalMs = 40;
    m_sim->setFast(false);
    m_com->setResponseTimeout(ShortTimeoutMs);
    m_com->setConnectInterval(ShortIntervalMs);
    // The first chunk's request loses its read address (53 A0 01 00 53 A1 30 50): no reply.
    m_sim->injectFault(SimFaults::Spec(SimFaults::CommandDrop, 0, 5));
    CorvaneTest::LogCapture log;
    HeaderSpy opened(m_com);
    m_com->comOpen(LinkPort);
    QVERIFY(opened.wait(RestartedReadWaitMs));
    QCOMPARE(opened.images, QList<QByteArray>{testHeader()});
    QCOMPARE(m_sim->counters().injected[SimFaults::CommandDrop], 1);
    QVERIFY(log.count(Logger::Debug, QStringLiteral("Ending what the bridge may still take")) >= 1);
}

// The header's second chunk with its count one bit longer on the line: the chunk is read from
// where the first left the EEPROM's address counter, with no pointer write, so nothing is written
// over the programmed time and the data check value, which the header's own check value does not
// cover; a misframed read is read again, and only the unit's header is announced.
void tst_CvnCom::headerRestCountLengthened_writesNothing()
{
    const QByteArray eeprom = m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100);
    // The header read's frames: the first chunk's request, then the second's; its byte 2 is its
    // first count, bit 1 flipped.
    SimFaults::Spec lengthened(SimFaults::CommandFlip, 1, 2);
    lengthened.bit = 1;
    m_sim->injectFault(lengthened);
    HeaderSpy opened(m_com);
    m_com->comOpen(LinkPort);
    QVERIFY(opened.wait(RestartedReadWaitMs));
    QCOMPARE(m_sim->counters().injected[SimFaults::CommandFlip], 1);
    for (const QByteArray &image : qAsConst(opened.images))
        QCOMPARE(image, testHeader());
    QCOMPARE(m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100).toHex(' '), eeprom.toHex(' '));
}

// The first chunk's pointer write with its count 01h arriving 00h: this bridge takes 256 bytes for
// the write's data, and the read answers nothing. The next header read first meets that count with
// filler and ends the write with a repeated start, at which the EEPROM stores nothing: the unit is
// found with its header as before by the read after the one that went astray, and the link keeps
// that read's request for its listeners.
void tst_CvnCom::headerPointerCountZero_foundWithItsHeaderAsBefore()
{
    const QByteArray eeprom = m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100);
    SimFaults::Spec zero(SimFaults::CommandFlip, 0, 2);
    zero.bit = 0;
    m_sim->injectFault(zero);
    CorvaneTest::LogCapture log;
    HeaderSpy opened(m_com);
    m_com->comOpen(LinkPort);
    QVERIFY(opened.wait(RestartedReadWaitMs));
    QCOMPARE(m_sim->counters().injected[SimFaults::CommandFlip], 1);
    QCOMPARE(opened.images, QList<QByteArray>{testHeader()});
    QCOMPARE(m_sim->readMemory(0, LinkHeaderEeprom, 0, 0x100).toHex(' '), eeprom.toHex(' '));
    QCOMPARE(log.count(Logger::Info, QStringLiteral("Identifying product. Reading Device0 Header")), 2);
    QCOMPARE(m_com->headerReadsAstray(), QList<QByteArray>{bytesLink("53A0010053A13050")});
    QVERIFY(log.contains(Logger::Info, QStringLiteral("the header read after it passes its check")));
}

// The first chunk's count 01h arriving 03h: the bridge writes the request's next two bytes over the
// header's first two at the request's own stop, and answers nothing. The header read after it
// fails its check and is announced once a second read finds it the same; the log names where the
// request's bytes landed.
void tst_CvnCom::headerPointerCountLengthened_namedWhereItLanded()
{
    SimFaults::Spec lengthened(SimFaults::CommandFlip, 0, 2);
    lengthened.bit = 1;
    m_sim->injectFault(lengthened);
    CorvaneTest::LogCapture log;
    HeaderSpy opened(m_com);
    m_com->comOpen(LinkPort);
    QVERIFY(opened.wait(RestartedReadWaitMs));
    QVERIFY(!opened.wait(QuietMs));
    QByteArray landed = testHeader();
    landed.replace(0, 2, bytesLink("53A1"));
    QCOMPARE(m_sim->readMemory(0, LinkHeaderEeprom, 0, landed.size()).toHex(' '), landed.toHex(' '));
    ProductDataHeader read;
    read.setData(landed);
    QCOMPARE(opened.images, QList<QByteArray>{imageOf(read)});
    QCOMPARE(opened.checksHeld, QList<bool>{false});
    QCOMPARE(log.count(Logger::Info, QStringLiteral("The header read fails its check: reading it again.")), 1);
    QVERIFY(log.contains(Logger::Error, QStringLiteral("*** The header at A0h on bus 0 fails its check after a header read "
                                                       "whose reply did not come as asked: 00h-01h hold 53 A1, bytes of "
                                                       "that read's request.")));
}

// A register read whose stop is lost on the line, paced: the bridge has answered each register as
// it was named, so the list holds its whole reply, and the bridge stays in the read, taking the
// next list's ping letter and register as two registers. Neither byte reaches a command: the
// list fails at its ping, and the one after it resets the bridge and reads the unit's bytes.
void tst_CvnCom::registerReadStopLost_nextPingTakesNoStaleByte()
{
    m_sim->setFast(false);
    QVERIFY(connectProduct());
    const QByteArray statusFrame = bytesLink("520A0450");
    ReplyDevice bridgeState(2);
    DeviceCommand statusRead(QStringLiteral("status"), &bridgeState, 0, statusFrame);
    SimFaults::Spec stopLost(SimFaults::CommandDrop);
    stopLost.context = statusFrame;
    m_sim->injectFault(stopLost);
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands({&statusRead}, true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(m_sim->counters().injected[SimFaults::CommandDrop], 1);
    QCOMPARE(finished.last().at(1).toBool(), true);
    QCOMPARE(bridgeState.rxBuffer().toHex(), QByteArray("f0ff"));

    const DeviceCommandList reads = readCommands(m_eeprom.get()).mid(0, 2);
    const QByteArray untouched = m_eeprom->rxBuffer();
    QSignalSpy executing(m_com, &CvnCom::executingCommand);
    m_com->executeDeviceCommands(reads, true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.last().at(1).toBool(), false);
    QCOMPARE(executing.count(), 0);
    QCOMPARE(m_eeprom->rxBuffer(), untouched);

    m_com->executeDeviceCommands(reads, true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.last().at(1).toBool(), true);
    QCOMPARE(m_eeprom->rxBuffer().left(16), m_sim->readMemory(0, LinkHeaderEeprom, 0, 16));
}

void tst_CvnCom::extraBytes_failList_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("afterReplies");
    // Replies of the list: the ping's, then one per page (32).
    QTest::newRow("inserted, last page, fast") << int(ProductSim::Fast) << int(ProductSim::Insert) << 32;
    QTest::newRow("inserted, last page, paced") << int(ProductSim::Paced) << int(ProductSim::Insert) << 32;
    QTest::newRow("twice, page 5, pieces") << int(ProductSim::Pieces) << int(ProductSim::Duplicate) << 6;
    QTest::newRow("stray after page 5, paced") << int(ProductSim::Paced) << int(ProductSim::Stray) << 6;
    QTest::newRow("stray after the ping, fast") << int(ProductSim::Fast) << int(ProductSim::Stray) << 0;
}

void tst_CvnCom::extraBytes_failList()
{
    QFETCH(int, delivery);
    QFETCH(int, fault);
    QFETCH(int, afterReplies);
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    QVERIFY(connectProduct());
    m_sim->injectFault(ProductSim::Fault(fault), afterReplies);
    // A bus set-up without reply halfway: the bytes may land while nothing is due.
    DeviceCommandList list = readCommands(m_eeprom.get());
    list.insert(16, new DeviceCommand(QStringLiteral("GPIO"), SC18IM700::writeGpioCommands(0x0F)));
    m_owned.append(list.at(16));
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(list, true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(m_sim->counters().injected[fault], 1);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QVERIFY(!finished.wait(QuietMs));
    QCOMPARE(finished.count(), 1);
}

void tst_CvnCom::strayAfterLastReply_trailingCommandWithoutReply_failList_data()
{
    QTest::addColumn<int>("txDelay");
    // The list ends long before the stray byte and the tail guard long after it.
    QTest::newRow("after the list's end") << 0;
    // The byte comes while the command without reply is out.
    QTest::newRow("in the pause after the command") << 200;
}

void tst_CvnCom::strayAfterLastReply_trailingCommandWithoutReply_failList()
{
    // The tail guard counts from the last reply, not from the end of the list: a list whose
    // last command has no reply is still failed by a byte that follows its last reply.
    constexpr int StrayMs = 40;
    constexpr int TailGuardMs = 150;
    QFETCH(int, txDelay);
    m_sim->setFast(false);
    QVERIFY(connectProduct());
    m_com->setTxDelay(txDelay);
    m_com->setTailGuard(TailGuardMs);
    DeviceCommandList list = readCommands(m_eeprom.get()).mid(0, 1);
    list.append(new DeviceCommand(QStringLiteral("GPIO"), SC18IM700::writeGpioCommands(0x0F)));
    m_owned.append(list.last());
    m_sim->injectFault(ProductSim::Stray, 0, -1, StrayMs);
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(list, false);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(m_sim->counters().injected[ProductSim::Stray], 1);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QVERIFY(!finished.wait(QuietMs));
    QCOMPARE(finished.count(), 1);
}

void tst_CvnCom::pageWrites_delayCountsFromLineEnd()
{
    // Each page write keeps the EEPROM busy for its write cycle after its last byte has
    // arrived; the transmit delay must cover the cycle from then, not from when the port
    // took the bytes (13 bytes at 9600 baud are 13.5 ms on the line). So a write starts no
    // sooner than the wire time of the one before and the delay after that one started. The
    // gaps are taken where the writes start: where the simulator takes the bytes in, they
    // may arrive late by any amount, and a late first write would look like a short gap.
    constexpr int TxDelayMs = 35;
    constexpr qint64 ByteNs = 10 * 1000 * 1000 * 1000LL / 9600;
    m_sim->setFast(false);
    QVERIFY(connectProduct());
    m_com->setTxDelay(TxDelayMs);
    const QByteArray first = bytesLink("1112131415161718");
    const QByteArray second = bytesLink("2122232425262728");
    const DeviceCommandList writes{
        new DeviceCommand(QStringLiteral("page 16"), SC18IM700::writeExternalDeviceCommands(LinkHeaderEeprom, "\x80" + first)),
        new DeviceCommand(QStringLiteral("page 17"), SC18IM700::writeExternalDeviceCommands(LinkHeaderEeprom, "\x88" + second)),
        new DeviceCommand(QStringLiteral("page 18"), SC18IM700::writeExternalDeviceCommands(LinkHeaderEeprom, "\x90" + first))};
    m_owned.append(writes);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> startedNs;
    QObject listener;
    connect(m_com, &CvnCom::executingCommand, &listener, [&] { startedNs << clock.nsecsElapsed(); });
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(writes, false);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(startedNs.size(), writes.size());
    for (int i = 1; i < writes.size(); ++i) {
        const qint64 gapNs = startedNs.at(i) - startedNs.at(i - 1);
        const qint64 leastNs = TxDelayMs * 1000 * 1000LL + writes.at(i - 1)->bytes().size() * ByteNs;
        QVERIFY2(gapNs >= leastNs, qPrintable(QStringLiteral("write %1 started %2 us after the one before, "
                                                             "before %3 us")
                                                  .arg(i + 1)
                                                  .arg(gapNs / 1000)
                                                  .arg(leastNs / 1000)));
    }
    QCOMPARE(m_sim->readMemory(0, LinkHeaderEeprom, 0x80, 24), first + second + first);
}

void tst_CvnCom::pageWrites_shortTxDelay_waitWriteCycle_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<int>("txDelay");
    QTest::newRow("paced, no delay") << int(ProductSim::Paced) << 0;
    QTest::newRow("paced, 2 ms") << int(ProductSim::Paced) << 2;
    QTest::newRow("fast, no delay") << int(ProductSim::Fast) << 0;
}

void tst_CvnCom::pageWrites_shortTxDelay_waitWriteCycle()
{
    // Page writes back to back and their read-back, at a transmit delay shorter than the
    // EEPROM's write cycle: after each page the link must leave the line quiet for the wait the
    // command carries, or the next command would find the chip busy, which the simulated chip
    // refuses (it dates the bytes it gets late by when they can have been sent).
    QFETCH(int, delivery);
    QFETCH(int, txDelay);
    const int storeMs = Device::storeTimeMs(Device::TypeCAT24AA02);
    QVERIFY(txDelay < storeMs);
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    QVERIFY(connectProduct());
    m_com->setTxDelay(txDelay);
    const QByteArray pages = bytesLink("1112131415161718 2122232425262728 3132333435363738");
    DeviceCommandList list;
    for (int p = 0; p < 3; ++p) {
        const char address = char(0x80 + 8 * p);
        list.append(new DeviceCommand(QStringLiteral("page %1").arg(16 + p),
                                      SC18IM700::writeExternalDeviceCommands(LinkHeaderEeprom, address + pages.mid(8 * p, 8))));
        list.last()->setWaitAfterMs(storeMs);
    }
    m_owned.append(list);
    for (DeviceCommand *read : readCommands(m_eeprom.get()).mid(16, 3))
        list.append(read);

    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(list, true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(m_sim->readMemory(0, LinkHeaderEeprom, 0x80, 24), pages);
    QCOMPARE(m_eeprom->rxBuffer().mid(0x80, 24), pages);
    QCOMPARE(m_sim->counters().busyRefusals, 0);
}

void tst_CvnCom::storeWait_holdsOnlyWhatGoesToTheStoringChip_data()
{
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("sameChip");
    // The wait the store command carries, as a share of the chip's store time in percent.
    QTest::addColumn<int>("waitShare");
    QTest::addColumn<int>("delivery");
    QTest::newRow("same chip in the list, paced") << int(InList) << true << 100 << int(ProductSim::Paced);
    QTest::newRow("read-back in the next list") << int(NextList) << true << 100 << int(ProductSim::Fast);
    QTest::newRow("raw bytes in direct mode") << int(DirectBytes) << true << 100 << int(ProductSim::Fast);
    QTest::newRow("header read after a reconnect") << int(HeaderRead) << true << 100 << int(ProductSim::Fast);
    // The chip really refuses what comes before its store is done.
    QTest::newRow("wait shorter than the store") << int(InList) << true << 10 << int(ProductSim::Fast);
    QTest::newRow("other chip in the list, paced") << int(InList) << false << 100 << int(ProductSim::Paced);
    QTest::newRow("other chip in the next list") << int(NextList) << false << 100 << int(ProductSim::Pieces);
}

void tst_CvnCom::storeWait_holdsOnlyWhatGoesToTheStoringChip()
{
    // A store far longer than a loaded machine stalls between two commands: a command to another
    // chip that went at once lands inside it, and one that waited cannot.
    constexpr int StoreMs = 2000;
    QFETCH(int, after);
    QFETCH(bool, sameChip);
    QFETCH(int, waitShare);
    QFETCH(int, delivery);
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    m_sim->setStoreTime(StoreMs);
    QVERIFY(connectProduct());
    m_com->setTxDelay(0);
    // The refused read-back's time-out comes long after the store is done.
    m_com->setResponseTimeout(waitShare < 100 ? StoreMs * 2 : SignalWaitMs);

    const QByteArray page = bytesLink("C1C2C3C4C5C6C7C8");
    auto *store = new DeviceCommand(QStringLiteral("page 16"),
                                    SC18IM700::writeExternalDeviceCommands(LinkHeaderEeprom, "\x80" + page));
    store->setChip(0, LinkHeaderEeprom);
    store->setWaitAfterMs(StoreMs * waitShare / 100);
    m_owned.append(store);
    Device *next = sameChip ? static_cast<Device *>(m_eeprom.get()) : m_pot.get();
    const DeviceCommandList nextReads = sameChip ? readCommands(m_eeprom.get()).mid(16, 1) : readCommands(m_pot.get());
    const QByteArray nextBytes = sameChip ? page : m_sim->readMemory(0, LinkPotentiometer, 0, 5);

    QSignalSpy finished(m_com, &CvnCom::listFinished);
    QSignalSpy received(m_com, &CvnCom::receivedData);
    HeaderSpy opened(m_com);
    QObject listener;
    bool started = false;
    if (after != InList) {
        // Started the moment the store's list ends, as a product operation's next step is.
        connect(m_com, &CvnCom::listFinished, &listener, [&](int, bool success) {
            if (!success || started)
                return;
            started = true;
            if (after == NextList) {
                m_com->executeDeviceCommands(nextReads, false);
            } else if (after == DirectBytes) {
                m_com->setComMode(CvnCom::DirectMode);
                m_com->directWriteBuffer(nextReads.at(0)->bytes(), 0);
            } else {
                m_com->reconnect();
            }
        });
        m_com->executeDeviceCommands({store}, false);
    } else {
        m_com->executeDeviceCommands(DeviceCommandList{store} + nextReads, false);
    }

    const bool expectSuccess = waitShare >= 100;
    if (after == DirectBytes) {
        QByteArray reply;
        while (reply.size() < page.size() && received.wait(SignalWaitMs)) {
            reply.clear();
            for (const QList<QVariant> &args : qAsConst(received))
                reply += args.at(0).toByteArray();
        }
        QCOMPARE(reply, page);
    } else if (after == HeaderRead) {
        QVERIFY(opened.wait(RestartedReadWaitMs));
        QCOMPARE(opened.images.constLast(), testHeader());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), after == NextList ? 2 : 1, SignalWaitMs * 2);
        QCOMPARE(finished.constLast().at(1).toBool(), expectSuccess);
    }
    if (!expectSuccess) {
        QVERIFY(m_sim->counters().busyRefusals > 0);
        return;
    }
    QCOMPARE(m_sim->counters().busyRefusals, 0);
    QCOMPARE(m_sim->readMemory(0, LinkHeaderEeprom, 0x80, page.size()), page);
    if (after == InList || after == NextList)
        QCOMPARE(next->rxBuffer().mid(sameChip ? 0x80 : 0, nextBytes.size()), nextBytes);

    // On the simulator's clock: where the next command to a chip came against the store's end.
    const QList<ProductSim::Frame> frames = m_sim->frames();
    int storeAt = -1;
    for (int i = 0; i < frames.size(); ++i) {
        if (frames.at(i).storeMs > 0)
            storeAt = i;
    }
    QVERIFY(storeAt >= 0);
    QVERIFY(storeAt + 1 < frames.size());
    const ProductSim::Frame &stored = frames.at(storeAt);
    const ProductSim::Frame &following = frames.at(storeAt + 1);
    QCOMPARE(following.chip, sameChip ? stored.chip : int(LinkPotentiometer));
    QVERIFY(!following.refused);
    if (sameChip) {
        QVERIFY(following.addressedNs >= stored.storeEndsNs);
        // The link's own record: it held the command back for that chip.
        const QList<CvnCom::ChipWait> waits = m_com->chipWaits();
        QVERIFY(!waits.isEmpty());
        // Raw bytes and the header read may go to any chip.
        QCOMPARE(waits.constLast().chip, after == InList || after == NextList ? int(LinkHeaderEeprom) : -1);
    } else {
        QVERIFY2(following.addressedNs < stored.storeEndsNs,
                 "the command to another chip waited for the store");
        QVERIFY(m_com->chipWaits().isEmpty());
    }
}

void tst_CvnCom::strayByteWhileHeldForChip_failsListOnly()
{
    // While the read-back waits for the chip's store nothing is due: a byte then fails the list,
    // as one in a pause after a command without reply does, and leaves the product connected.
    constexpr int StoreMs = 3000;
    m_sim->setStoreTime(StoreMs);
    QVERIFY(connectProduct());
    m_com->setTxDelay(0);
    auto *store = new DeviceCommand(QStringLiteral("page 16"),
                                    SC18IM700::writeExternalDeviceCommands(LinkHeaderEeprom, bytesLink("8011121314151617")));
    store->setChip(0, LinkHeaderEeprom);
    store->setWaitAfterMs(StoreMs);
    m_owned.append(store);
    const DeviceCommandList list = DeviceCommandList{store} + readCommands(m_eeprom.get()).mid(16, 1);
    QSignalSpy executing(m_com, &CvnCom::executingCommand);
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    QSignalSpy connected(m_com, &CvnCom::connected);
    m_com->executeDeviceCommands(list, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->counters().eepromWrites, 1, SignalWaitMs);
    // Past the store's pause, the read-back held.
    QTRY_COMPARE_WITH_TIMEOUT(m_com->comState(), CvnCom::ProductConnected, SignalWaitMs);
    QCOMPARE(executing.count(), 1);
    QVERIFY(finished.isEmpty());
    handIn({{0x55}});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QCOMPARE(m_com->comState(), CvnCom::ProductConnected);
    QVERIFY(connected.isEmpty());
    // The held read-back never goes.
    QVERIFY(!executing.wait(QuietMs));
    QCOMPARE(executing.count(), 1);
}

void tst_CvnCom::reconnect_reopensPortWithoutModemLines()
{
    QVERIFY(connectProduct());
    QCOMPARE(m_sim->openCount(), 1);
    // The product stops answering; the list fails.
    silenceProduct();
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(readCommands(m_pot.get()), true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.at(0).at(1).toBool(), false);

    // It recovers; the pseudo-terminal has no modem lines, so the pulse that resets the
    // bridge is a reopen of the port underneath, unseen by the link's users.
    m_sim->clearFaults();
    QSignalSpy comOpened(m_com, &CvnCom::comOpened);
    QSignalSpy comClosed(m_com, &CvnCom::comClosed);
    HeaderSpy opened(m_com);
    m_com->reconnect();
    QVERIFY(opened.wait(SignalWaitMs));
    QCOMPARE(opened.images.at(0), testHeader());
    // At least one reopen (the connect interval here is shorter than a pulse).
    QVERIFY(m_sim->openCount() >= 2);
    QCOMPARE(comOpened.count(), 0);
    QCOMPARE(comClosed.count(), 0);
    QVERIFY(m_com->serialPort()->isOpen());
}

void tst_CvnCom::directMode_passesBytesBothWays()
{
    QVERIFY(connectProduct());
    QSignalSpy received(m_com, &CvnCom::receivedData);
    QSignalSpy transmitted(m_com, &CvnCom::transmittedData);
    QSignalSpy connected(m_com, &CvnCom::connected);
    m_com->setComMode(CvnCom::DirectMode);

    // Read five bridge registers: reset values F0 02 55 55 F0.
    const QByteArray request = bytesLink("52000102030A50");
    QCOMPARE(m_com->directWriteBuffer(request, 0), request.size());
    QCOMPARE(transmitted.count(), 1);
    QCOMPARE(cvncomDirectReply(received, 5), bytesLink("F0025555F0"));
    // The state machine saw none of it.
    QCOMPARE(m_com->comState(), CvnCom::HeaderRead);
    QVERIFY(connected.isEmpty());

    m_com->setComMode(CvnCom::ProtocolMode);
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(readCommands(m_pot.get()), true);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(transmitted.count(), 1);
}

// The list's first frame loses its count on the line (01h arrives as FEh): the bridge waits for
// that many data bytes and the list fails. A direct write after it goes out only once the bridge
// was reset as the connect does, so it is no data of that frame; its user sees only its reply.
void tst_CvnCom::directWrite_afterFailedList_resetsTheBridgeFirst_data()
{
    // Sent as text (as a flash run sends its commands, no zero byte in it), else as bytes.
    QTest::addColumn<bool>("text");
    // Bridge registers read, and what the reset leaves in them.
    QTest::addColumn<QByteArray>("registers");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("bytes") << false << bytesLink("52000102030A50") << bytesLink("F0025555F0");
    QTest::newRow("text") << true << bytesLink("5202030A50") << bytesLink("5555F0");
}

void tst_CvnCom::directWrite_afterFailedList_resetsTheBridgeFirst()
{
    QFETCH(bool, text);
    QFETCH(QByteArray, registers);
    QFETCH(QByteArray, reply);
    QVERIFY(connectProduct());
    m_sim->setDelivery(ProductSim::Paced);
    m_sim->injectFault({ProductSim::CommandCorrupt, 0, 2, -1});
    QSignalSpy finished(m_com, &CvnCom::listFinished);
    m_com->executeDeviceCommands(readCommands(m_pot.get()), false);
    QVERIFY(finished.wait(SignalWaitMs));
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QCOMPARE(m_sim->faultLog().size(), 1);

    const int opens = m_sim->openCount();
    QSignalSpy received(m_com, &CvnCom::receivedData);
    m_com->setComMode(CvnCom::DirectMode);
    QCOMPARE(text ? m_com->directWrite(QString::fromLatin1(registers), 0) : m_com->directWriteBuffer(registers, 0),
             registers.size());
    QCOMPARE(cvncomDirectReply(received, reply.size()), reply);
    QCOMPARE(m_sim->openCount(), opens + 1);

    // Once: the next direct write goes straight out.
    received.clear();
    QCOMPARE(m_com->directWriteBuffer(bytesLink("520A50"), 0), 3);
    QVERIFY(received.wait(SignalWaitMs));
    QCOMPARE(m_sim->openCount(), opens + 1);
    m_com->setComMode(CvnCom::ProtocolMode);
}

void tst_CvnCom::directMode_openAndCloseBypassStateMachine()
{
    m_com->setComMode(CvnCom::DirectMode);
    QSignalSpy comOpened(m_com, &CvnCom::comOpened);
    QSignalSpy comClosed(m_com, &CvnCom::comClosed);
    QSignalSpy received(m_com, &CvnCom::receivedData);
    m_com->comOpen(LinkPort);
    QVERIFY(received.wait(SignalWaitMs));
    // The bridge's greeting comes to the direct user.
    QByteArray greeting = received.at(0).at(0).toByteArray();
    if (greeting.size() < 2 && received.wait(SignalWaitMs))
        greeting += received.at(1).at(0).toByteArray();
    QCOMPARE(greeting, QByteArray("OK"));
    QCOMPARE(m_com->comState(), CvnCom::Closed);
    QCOMPARE(comOpened.count(), 0);
    m_com->serialPort()->close();
    QCOMPARE(comClosed.count(), 0);
}

void tst_CvnCom::directWrite_tracesUpToZeroAndSendsAll()
{
    QVERIFY(connectProduct());
    m_com->setComMode(CvnCom::DirectMode);
    CorvaneTest::LogCapture log;
    QSignalSpy transmitted(m_com, &CvnCom::transmittedData);
    // What the link sent before (the header read, maybe asked twice) is not counted.
    m_sim->clearReceived();
    const QString text = QStringLiteral("AT") + QChar(0) + QStringLiteral("Z\r\n");
    QCOMPARE(m_com->directWrite(text, 0), text.size());
    QCOMPARE(transmitted.count(), 1);
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("\"4154\" ( 2 Bytes).")));
    // Every byte goes out, the zero and what follows it too.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->received(), text.toLatin1(), SignalWaitMs);
}

CORVANE_TEST_MAIN(tst_CvnCom)
#include "tst_cvncom.moc"
