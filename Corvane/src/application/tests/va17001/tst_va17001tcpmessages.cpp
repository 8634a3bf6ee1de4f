// The VA17-001's "writemessages" through the running program's command server and a real socket,
// with the simulated unit connected: the reply comes when the flashes are written.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "application.h"
#include "clientsocket.h"
#include "cvncom.h"
#include "cvnwav.h"
#include "logcapture.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "tcpserver.h"
#include "va17001.h"
#include "va17001flashprogrammer.h"
#include "va17001model.h"
#include "va17messageheader.h"
#include "vcore.h"
#include "wavimage.h"

#include <QDataStream>
#include <QDir>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <memory>
#endif

using ShellTest::ShellRun;

namespace {
// The program's COM port by default.
constexpr int va17TcpPort = 1;
// An upper limit only: each wait that takes it ends as soon as its condition holds.
constexpr int va17TcpWaitMs = 120000;
constexpr int va17TcpRxTimeoutMs = 1000;
constexpr int va17TcpHeaderAddress = 0x7FC00;
// Write enable of flash 1 and of flash 3, the first frame of each message's erase.
const QByteArray va17TcpFirstOfMessage1 = QByteArray::fromHex("535802010650");
// Differs from the frame above only in the fourth byte, 04 against 01, the same values that pick
// the flash in the readMemory() calls below.
const QByteArray va17TcpFirstOfMessage3 = QByteArray::fromHex("535802040650");

} // namespace

// Qt Test runs init() and cleanup() around each test, so every test starts with a newly started
// program, a new simulated unit and a new client. The staged program folder is entered once and
// shared. The tests judge a command from three sides: the product's availability signal, the log,
// and the bytes and memory of the simulated unit.
class tst_Va17001TcpMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void writeMessages_2and0_writesMessage3Then1();
    void writeMessages_noNumberInRange_answersAtOnce();
    void windowRun_clientUpdateDuringIt_waitsThenWrites();

private:
    // The command has no reply: its effects are waited for.
    void send(const QByteArray &line);
    // Needs m_product set. False as long as the flash thread or the status bar doesn't exist.
    bool runEnded() const;

    QString m_previousDirectory;
    std::unique_ptr<ShellRun> m_run;
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<QTcpSocket> m_client;
    // Borrowed from the program in m_run, so it must not be used once m_run is reset.
    Va17001 *m_product = nullptr;
};

void tst_Va17001TcpMessages::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
}

void tst_Va17001TcpMessages::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

bool tst_Va17001TcpMessages::runEnded() const
{
    // A finished thread alone isn't enough: the link must also be back in protocol mode and the
    // status bar back at "Ready.", or a test could start before the port is handed back.
    return m_product->flashThread && m_product->flashThread->isFinished()
           && g_cvnCom->comMode() == CvnCom::ProtocolMode && m_product->statusBar
           && m_product->statusBar->currentMessage() == QLatin1String("Ready.");
}

// The unit connected and read, with the message headers read after it; a client.
void tst_Va17001TcpMessages::init()
{
    // Port 0 lets the system choose a free port, so the client asks the server for its number
    // further down.
    m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-nomessages"), QStringLiteral("-noconnect"),
                                                   QStringLiteral("-s"), QStringLiteral("-port"), QStringLiteral("0")});
    m_sim = std::make_unique<ProductSim>();
    m_sim->setReplaceLink(true);
    const QString failed =
        ShellTest::startRunScriptUnit(*m_sim, QStringLiteral("va17-001.json"), va17TcpPort, ProductSim::Fast);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_sim->setFlashBusyTimes(300, 3000);
    // Set up before the port is opened, so that the end of the read can't be logged unseen.
    CorvaneTest::LogCapture log;
    m_run->app()->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Finished reading data from the VA17-001.")),
                             va17TcpWaitMs);
    m_product = qobject_cast<Va17001 *>(m_run->app()->connectedProduct());
    QVERIFY(m_product);
    // The log line above marks the end of the product read only. The header read that follows uses
    // the flash thread, and a test starting during it would find its frames and signals mixed with
    // its own.
    QTRY_VERIFY_WITH_TIMEOUT(runEnded(), va17TcpWaitMs);
    // For a loaded test machine; the unit answers in a few ms.
    m_product->flashProgrammer->rxTimeout = va17TcpRxTimeoutMs;

    m_client = std::make_unique<QTcpSocket>();
    m_client->connectToHost(QHostAddress(QHostAddress::LocalHost), m_run->app()->tcpServer->serverPort());
    QVERIFY(m_client->waitForConnected(va17TcpWaitMs));
    // waitForConnected() speaks for the client's end alone. The server takes the connection in the
    // event loop, which this wait keeps running.
    QTRY_VERIFY(m_run->app()->tcpServer->clientSocket());
}

void tst_Va17001TcpMessages::cleanup()
{
    // Torn down from the outside in: the client before the server it talks to, and the program
    // before the unit on its port.
    m_client.reset();
    m_product = nullptr;
    m_run.reset();
    m_sim.reset();
}

// The caller supplies the newline that ends the command.
void tst_Va17001TcpMessages::send(const QByteArray &line)
{
    m_client->write(line);
    m_client->flush();
}

// The command counts messages from 0: "2,0" means message 3, then message 1, and the flashes must
// be written in that order.
void tst_Va17001TcpMessages::writeMessages_2and0_writesMessage3Then1()
{
    Va17001Model *model = qobject_cast<Va17001Model *>(m_product->model);
    QVERIFY(model);
    // The two messages differ in fill byte and length, so audio that lands in the wrong flash
    // can't compare equal.
    const QByteArray first = QByteArray(600, char(0x21));
    const QByteArray third = QByteArray(300, char(0x43));
    model->messageWaves.at(0)->setRawData(CorvaneTest::wavImage(first));
    model->messageWaves.at(2)->setRawData(CorvaneTest::wavImage(third));
    QVERIFY(model->setData(model->index(Va17001Model::FirstAudioFileRow, CvnModel::CurrentValueColumn),
                           QStringLiteral("one.wav"), Qt::EditRole));
    QVERIFY(model->setData(model->index(Va17001Model::FirstAudioFileRow + 2, CvnModel::CurrentValueColumn),
                           QStringLiteral("three.wav"), Qt::EditRole));
    // Drops the traffic of connecting and of the header read, so the searches at the end see this
    // run alone.
    m_sim->clearReceived();

    QSignalSpy available(m_product, &CvnProduct::availableStatusChanged);
    send("-cWriteMessages 2,0\n");
    // The signal carries false when the run takes the controls and true when it gives them back.
    // Two separate runs would make four signals instead of two.
    QTRY_VERIFY_WITH_TIMEOUT(!available.isEmpty() && available.last().at(0).toBool(), va17TcpWaitMs);
    // One run for both messages.
    QCOMPARE(available.count(), 2);
    QCOMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);
    QCOMPARE(g_cvnCom->comState(), CvnCom::ProductConnected);
    QCOMPARE(m_product->statusBar->currentMessage(), QStringLiteral("Ready."));
    QCOMPARE(m_sim->readMemory(0, 0x01, 0, 600), first);
    QCOMPARE(m_sim->readMemory(0, 0x04, 0, 300), third);
    QVERIFY(m_product->messageHeader(0)->isValid());
    QCOMPARE(m_product->messageHeader(2)->readFileName(), QStringLiteral("three.wav"));
    // Message 2 wasn't in the list: its header stays invalid and its flash still reads as erased,
    // FF.
    QVERIFY(!m_product->messageHeader(1)->isValid());
    QCOMPARE(m_sim->readMemory(0, 0x02, va17TcpHeaderAddress, 4), QByteArray(4, char(0xFF)));
    const QByteArray sent = m_sim->received();
    // Needed before the order check: a missing frame gives -1, which would pass as "earlier" than
    // message 1.
    QVERIFY(sent.indexOf(va17TcpFirstOfMessage3) >= 0);
    QVERIFY(sent.indexOf(va17TcpFirstOfMessage3) < sent.indexOf(va17TcpFirstOfMessage1));
}

// 5 is beyond the three messages and x is no number, so nothing is left to write.
void tst_Va17001TcpMessages::writeMessages_noNumberInRange_answersAtOnce()
{
    Va17001Model *model = qobject_cast<Va17001Model *>(m_product->model);
    // Message 1 gets audio and a name, so that the numbers alone can be why nothing is written.
    model->messageWaves.at(0)->setRawData(CorvaneTest::wavImage(QByteArray(64, char(1))));
    QVERIFY(model->setData(model->index(Va17001Model::FirstAudioFileRow, CvnModel::CurrentValueColumn),
                           QStringLiteral("one.wav"), Qt::EditRole));
    m_sim->clearReceived();
    QSignalSpy available(m_product, &CvnProduct::availableStatusChanged);
    CorvaneTest::LogCapture log;
    send("-cwritemessages 5,x\n");
    // The checks below are for things that don't happen. Without this wait they would pass before
    // the command had even arrived.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Debug, QStringLiteral("Va17001::runCommand writeMessages:")),
                             va17TcpWaitMs);
    QVERIFY(available.isEmpty());
    QCOMPARE(m_sim->received(), QByteArray());
    QCOMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);
    QVERIFY(m_product->flashThread->isFinished());
}

// A message run started from the window has the product port; a client's update sent meanwhile
// waits for the run's end, then reaches the unit. Replies come in pieces.
void tst_Va17001TcpMessages::windowRun_clientUpdateDuringIt_waitsThenWrites()
{
    Va17001Model *model = qobject_cast<Va17001Model *>(m_product->model);
    QVERIFY(model);
    const QByteArray audio = QByteArray(600, char(0x35));
    model->messageWaves.at(0)->setRawData(CorvaneTest::wavImage(audio));
    QVERIFY(model->setData(model->index(Va17001Model::FirstAudioFileRow, CvnModel::CurrentValueColumn),
                           QStringLiteral("one.wav"), Qt::EditRole));
    const int row = Va17001Model::FirstTriggerRow + 1;
    const int before = model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
    QVERIFY(before == 0 || before == 1);
    // The opposite of the present level, 0 to 1 or 1 to 0, so the update has something to change.
    const QString value = QString::number(1 - before);
    QVERIFY(model->takesValue(row, value));
    const QByteArray pins = m_sim->readMemory(0, 0xA0, 0xF0, 8);
    m_sim->setDelivery(ProductSim::Pieces);

    CorvaneTest::LogCapture log;
    QSignalSpy available(m_product, &CvnProduct::availableStatusChanged);
    // Where the log stood when the run gave the controls back.
    int runEnd = -1;
    QObject watch;
    // The log's size is the index of the next record. The watch object is destroyed before the
    // locals the lambda captures, which ends the connection in time.
    connect(m_product, &CvnProduct::availableStatusChanged, &watch, [&](bool back) {
        if (back)
            runEnd = log.records().size();
    });
    // With false the call returns while the run goes on, leaving time for the client's line to
    // come in.
    QVERIFY(m_product->writeMessages({0}, false));
    const QByteArray line = QStringLiteral("-u%1 %2").arg(row).arg(value).toLatin1();
    send(line + '\n');
    // Taken while the run goes on, and held for it.
    const QString held = QStringLiteral("Carrying out '%1' once the command under way is done.").arg(QLatin1String(line));
    // The second condition ends the wait if the run finishes without holding the update; the next
    // check then fails at once instead of after the full time.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, held) || available.count() == 2, va17TcpWaitMs);
    QVERIFY(log.contains(Logger::Info, held));
    // Only the run's first signal so far: the controls aren't back yet.
    QCOMPARE(available.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Data updated in the VA17-001.")), va17TcpWaitMs);

    // The run ended as it does alone, before the update started.
    QCOMPARE(available.count(), 2);
    QVERIFY(available.last().at(0).toBool());
    QCOMPARE(m_sim->readMemory(0, 0x01, 0, audio.size()), audio);
    QVERIFY(m_product->messageHeader(0)->isValid());
    QCOMPARE(m_product->messageHeader(0)->readFileName(), QStringLiteral("one.wav"));
    QCOMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);
    int updateEnd = -1;
    const QList<CorvaneTest::LogRecord> records = log.records();
    // Keeps the last match.
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).message.contains(QLatin1String("Data updated in the VA17-001.")))
            updateEnd = i;
    }
    QVERIFY(runEnd >= 0);
    // With 12 records at the run's end, runEnd is 12 and the update's record must have index 12 or
    // higher, hence equality is allowed.
    QVERIFY(runEnd <= updateEnd);
    // The unit holds the update: pin 1 of the trigger page, nothing else.
    const QByteArray now = m_sim->readMemory(0, 0xA0, 0xF0, 8);
    QCOMPARE(now.left(2), pins.left(2));
    // The read starts at F0, so index 2 is register F2. The exclusive or gives 02 whichever way
    // the bit turned, and any other changed bit would show.
    QCOMPARE(int(quint8(now.at(2)) ^ quint8(pins.at(2))), 0x02);
    QCOMPARE(now.mid(3), pins.mid(3));
}

SHELL_TEST_MAIN(tst_Va17001TcpMessages)
#include "tst_va17001tcpmessages.moc"
