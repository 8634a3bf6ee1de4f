// A client's "-f" with the simulated VA39-001 connected: the reply says 0 only when the file went
// into the unit and was verified there.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "application.h"
#include "clientsocket.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "device.h"
#include "logcapture.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "tcpserver.h"
#include "va39001model.h"
#include "vcore.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>
#endif

using ShellTest::ShellRun;

namespace {

constexpr int TcpFilePort = 1;
constexpr int WaitMs = 60000;
constexpr quint8 HeaderChip = 0xA0;
constexpr int VersionBytes = 40;
const QString FileName = QStringLiteral("edited.cvn");
const QString TcpFileReadDone = QStringLiteral("Finished reading data from the VA39-001.");

} // namespace

class tst_Va39001TcpFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fileWrittenAndVerified_answersZero();
    void verifyFails_answersOne();
    void runUnderWay_fileWaitsForIt();
    void alertProblem_answersOne_data();
    void alertProblem_answersOne();
    void killDuringWrite_writerHasItsReplyFirst();
    void reconnectDuringWrite_writeStaysWhole();
    void reconnectDuringWindowRun_waitsForIt();
    void setRowDuringWrite_waitsAndReachesUnit();
    void setRowDuringWindowRun_waitsForIt();
    void rowsOfLeavingClientDuringWrite_reachUnitInOrder();
    void ownRowDuringItsWrite_goesBeforeLaterRowOfOther();
    void killBehindWrites_cutsNoneOfThem();
    void windowWrite_linkHeldUntilItsVerify();

private:
    // The reply to one "-f" line, -1 when none came.
    int reply();
    // The reply to the client's "-f", with lines sent once on other while the file's write waits
    // for the unit's replies (the write in log); sent says whether they went.
    int fileReplyWithLinesDuringWrite(QTcpSocket &other, const QByteArray &lines, const CorvaneTest::LogCapture &log,
                                      bool &sent);
    // The client's lines sent once while a read the window started waits for the unit's replies;
    // false when they never went.
    bool linesSentDuringWindowRead(const QByteArray &lines);

    QString m_previousDirectory;
    std::unique_ptr<ShellRun> m_run;
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<QTcpSocket> m_client;
    CvnProduct *m_product = nullptr;
    int m_editedValue = 0;
};

void tst_Va39001TcpFile::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
}

void tst_Va39001TcpFile::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

// The unit connected and read; a data file of it with one edit in the data folder; a client.
void tst_Va39001TcpFile::init()
{
    m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-nomessages"), QStringLiteral("-noconnect"),
                                                   QStringLiteral("-s"), QStringLiteral("-port"), QStringLiteral("0")});
    m_sim = std::make_unique<ProductSim>();
    // The link of the previous test's unit may still be there.
    m_sim->setReplaceLink(true);
    const QString failed =
        ShellTest::startRunScriptUnit(*m_sim, QStringLiteral("va39-001.json"), TcpFilePort, ProductSim::Fast);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // The chips store at once: the server's answers are the subject here, not the store times.
    m_sim->setStoreTime(0);
    Device::setStoreWaitMs(0);
    CorvaneTest::LogCapture log;
    m_run->app()->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, TcpFileReadDone), WaitMs);
    m_product = m_run->app()->connectedProduct();
    QVERIFY(m_product);

    const QModelIndex pin = m_product->model->index(Va39001Model::MultiFunctionSwitchRow, 0);
    m_editedValue = pin.data(Qt::EditRole).toInt() == 1 ? 0 : 1;
    QVERIFY(m_product->model->setData(pin, m_editedValue, Qt::EditRole));
    QDir().mkpath(VCore::programPath(QStringLiteral("data")));
    QVERIFY(m_product->writeFile(VCore::programPath(QStringLiteral("data/") + FileName)));
    QVERIFY(m_product->model->setData(pin, m_editedValue ? 0 : 1, Qt::EditRole));
    m_product->model->setModified(false);

    m_client = std::make_unique<QTcpSocket>();
    m_client->connectToHost(QHostAddress(QHostAddress::LocalHost), m_run->app()->tcpServer->serverPort());
    QVERIFY(m_client->waitForConnected(WaitMs));
    QTRY_VERIFY(m_run->app()->tcpServer->clientSocket());
}

void tst_Va39001TcpFile::cleanup()
{
    Device::setStoreWaitMs(Device::ChipStoreWait);
    m_client.reset();
    m_product = nullptr;
    m_run.reset();
    m_sim.reset();
}

int tst_Va39001TcpFile::reply()
{
    if (!QTest::qWaitFor([&] { return m_client->bytesAvailable() >= 4; }, WaitMs))
        return -1;
    QDataStream stream(m_client->read(4));
    stream.setByteOrder(QDataStream::BigEndian);
    qint32 result = -1;
    stream >> result;
    return result;
}

int tst_Va39001TcpFile::fileReplyWithLinesDuringWrite(QTcpSocket &other, const QByteArray &lines,
                                                      const CorvaneTest::LogCapture &log, bool &sent)
{
    sent = false;
    const auto during = connect(g_cvnCom, &CvnCom::executingCommand, this, [&](int position) {
        if (sent || position < 3 || !log.contains(Logger::Info, QStringLiteral("Writing to the VA39-001")))
            return;
        sent = true;
        other.write(lines);
        other.flush();
    });
    m_client->write(QByteArrayLiteral("-f") + FileName.toUtf8() + '\n');
    m_client->flush();
    const int result = reply();
    disconnect(during);
    return result;
}

bool tst_Va39001TcpFile::linesSentDuringWindowRead(const QByteArray &lines)
{
    bool sent = false;
    const auto during = connect(g_cvnCom, &CvnCom::executingCommand, this, [&](int position) {
        if (sent || position < 3)
            return;
        sent = true;
        m_client->write(lines);
        m_client->flush();
    });
    m_sim->setDelivery(ProductSim::Paced);
    m_product->readProduct();
    disconnect(during);
    return sent;
}

void tst_Va39001TcpFile::fileWrittenAndVerified_answersZero()
{
    m_client->write(QByteArrayLiteral("-f") + FileName.toUtf8() + '\n');
    QCOMPARE(reply(), 0);
    QCOMPARE(m_product->fileName(), VCore::programPath(QStringLiteral("data/") + FileName));
    QCOMPARE(m_product->model->index(Va39001Model::MultiFunctionSwitchRow, 0).data(Qt::EditRole).toInt(),
             m_editedValue);
    QCOMPARE(m_sim->readMemory(0, HeaderChip, VersionBytes, 8), QByteArray(Application::Version).leftJustified(8, '\0'));
}

void tst_Va39001TcpFile::verifyFails_answersOne()
{
    // The unit acknowledges the header's version bytes and keeps its old ones.
    m_sim->injectWriteFault({SimWriteFaults::KeepBytes, 0, 0, HeaderChip, VersionBytes});
    CorvaneTest::LogCapture log;
    m_client->write(QByteArrayLiteral("-f") + FileName.toUtf8() + '\n');
    QCOMPARE(reply(), 1);
    QCOMPARE(m_sim->writeFaultLog().size(), 1);
    // The header's chip holds the write but for the page it kept, and the failure says so.
    QVERIFY(log.contains(Logger::Error, QStringLiteral("*** Data check error after writing data to the product: ")));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("28h-2Fh holds what it held before.")));
}

// A "-f" that arrives while a read the window started waits for the unit's replies waits for
// the read, then goes into the unit whole.
void tst_Va39001TcpFile::runUnderWay_fileWaitsForIt()
{
    CorvaneTest::LogCapture log;
    bool sent = false;
    // The line arrives while a read waits for the unit's replies.
    auto during = connect(g_cvnCom, &CvnCom::executingCommand, this, [&](int position) {
        if (sent || position < 3)
            return;
        sent = true;
        m_client->write(QByteArrayLiteral("-f") + FileName.toUtf8() + '\n');
        m_client->flush();
    });
    // Paced: the read outlasts the line's way through the server.
    m_sim->setDelivery(ProductSim::Paced);
    m_product->readProduct();
    disconnect(during);
    m_sim->setDelivery(ProductSim::Fast);

    QVERIFY(sent);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Carrying out '-f%1' once the command under way is done.").arg(FileName)));
    QVERIFY(log.contains(Logger::Info, TcpFileReadDone));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Writing to the VA39-001")));
    QCOMPARE(reply(), 0);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Finished writing data to the VA39-001!")));
    QCOMPARE(m_product->model->index(Va39001Model::MultiFunctionSwitchRow, 0).data(Qt::EditRole).toInt(),
             m_editedValue);
}

void tst_Va39001TcpFile::alertProblem_answersOne_data()
{
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<int>("audioBytes");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no wav name") << "C:\\notes.txt" << 64 << "is not a WAV file name";
    QTest::newRow("oversize audio") << "C:\\big.wav" << 5 * 1024 * 1024 << "stored audio is larger";
}

// An alert the file cannot restore refuses the file as a refused value does: the client is told
// 1 and nobody a box, the log names the problem, and neither the product nor the alerts folder
// takes anything of the file.
void tst_Va39001TcpFile::alertProblem_answersOne()
{
    QFETCH(QString, storedPath);
    QFETCH(int, audioBytes);
    QFETCH(QString, problem);
    {
        QSettings settings(VCore::programPath(QStringLiteral("data/") + FileName), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Data/AlertsStoreInFile"), QStringLiteral("1"));
        settings.setValue(QStringLiteral("Data/AlertAudioFile_0"), storedPath);
        settings.setValue(QStringLiteral("Data/AlertAudioData_0"), QByteArray(audioBytes, '\x55').toBase64());
    }
    const QByteArray version = m_sim->readMemory(0, HeaderChip, VersionBytes, 8);
    CorvaneTest::LogCapture log;
    m_client->write(QByteArrayLiteral("-f") + FileName.toUtf8() + '\n');
    QCOMPARE(reply(), 1);
    QVERIFY(log.contains(Logger::Warning, problem));
    QVERIFY(!log.contains(Logger::Warning, QStringLiteral("No window: message box")));
    QVERIFY(m_product->model->index(Va39001Model::MultiFunctionSwitchRow, 0).data(Qt::EditRole).toInt() != m_editedValue);
    QCOMPARE(m_sim->readMemory(0, HeaderChip, VersionBytes, 8), version);
    QVERIFY(QDir(VCore::programPath(QStringLiteral("alerts"))).entryList(QDir::Files).isEmpty());
}

// A second client's "-k" while the first client's file goes into the unit: the write ends,
// verified, and its client has the reply before the program has ended.
void tst_Va39001TcpFile::killDuringWrite_writerHasItsReplyFirst()
{
    Application *app = m_run->app();
    QTcpSocket killer;
    killer.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QVERIFY(killer.waitForConnected(WaitMs));
    CorvaneTest::LogCapture log;
    bool killSent = false;
    // Sent while the write waits for the unit's replies.
    const auto during = connect(g_cvnCom, &CvnCom::executingCommand, this, [&](int position) {
        if (killSent || position < 3 || !log.contains(Logger::Info, QStringLiteral("Writing to the VA39-001")))
            return;
        killSent = true;
        killer.write("-k\n");
        killer.flush();
    });
    m_client->write(QByteArrayLiteral("-f") + FileName.toUtf8() + '\n');
    m_client->flush();
    QTimer::singleShot(WaitMs, app, [app] { app->exit(1); });

    const int exitCode = app->exec();
    disconnect(during);

    QCOMPARE(exitCode, 0);
    QVERIFY(killSent);
    // Read as the client reads once the program has gone: no pass of the program's event loop
    // follows to send what it had not sent.
    QVERIFY(m_client->bytesAvailable() >= 4 || m_client->waitForReadyRead(WaitMs));
    QDataStream stream(m_client->read(4));
    stream.setByteOrder(QDataStream::BigEndian);
    qint32 result = -1;
    stream >> result;
    QCOMPARE(result, 0);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Finished writing data to the VA39-001!")));
    QCOMPARE(m_sim->readMemory(0, HeaderChip, VersionBytes, 8), QByteArray(Application::Version).leftJustified(8, '\0'));
    m_run->finish();
}

// A second client's "-r" while the first client's file goes into the unit: the write ends whole
// and verified, answered 0, and the reconnect follows it.
void tst_Va39001TcpFile::reconnectDuringWrite_writeStaysWhole()
{
    Application *app = m_run->app();
    QTcpSocket other;
    other.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QVERIFY(other.waitForConnected(WaitMs));
    CorvaneTest::LogCapture log;
    bool sent = false;
    QCOMPARE(fileReplyWithLinesDuringWrite(other, "-r\n", log, sent), 0);
    QVERIFY(sent);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Finished writing data to the VA39-001!")));
    QCOMPARE(m_sim->readMemory(0, HeaderChip, VersionBytes, 8), QByteArray(Application::Version).leftJustified(8, '\0'));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Carrying out '-r' once the command under way is done.")));
    // Then the product link reconnects and reads the unit again.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, TcpFileReadDone), WaitMs);
}

// A "-r" while a read the window started runs would cut it: it waits for the read, then the
// link reconnects and reads the unit again.
void tst_Va39001TcpFile::reconnectDuringWindowRun_waitsForIt()
{
    CorvaneTest::LogCapture log;
    QVERIFY(linesSentDuringWindowRead("-r\n-v\n"));
    m_sim->setDelivery(ProductSim::Fast);
    QVERIFY(log.contains(Logger::Info, TcpFileReadDone));
    QVERIFY(!log.contains(Logger::Error, QStringLiteral("*** Error reading data")));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Carrying out '-r' once the command under way is done.")));
    QTRY_VERIFY(m_client->bytesAvailable() >= qint64(qstrlen(Application::Version)));
    QTRY_COMPARE_WITH_TIMEOUT(log.count(Logger::Info, TcpFileReadDone), 2, WaitMs);
    QVERIFY(!log.contains(Logger::Warning, QStringLiteral("Refused")));
}

// A second client's "-u" while the first client's file goes into the unit: it waits for the
// write, then reaches the unit beside the file's own edit.
void tst_Va39001TcpFile::setRowDuringWrite_waitsAndReachesUnit()
{
    Application *app = m_run->app();
    const QModelIndex pin = m_product->model->index(Va39001Model::J1Pin14Row, 0);
    const int edited = pin.data(Qt::EditRole).toInt() == 1 ? 0 : 1;
    QTcpSocket other;
    other.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QVERIFY(other.waitForConnected(WaitMs));
    CorvaneTest::LogCapture log;
    bool sent = false;
    const QByteArray setRow =
        "-u" + QByteArray::number(Va39001Model::J1Pin14Row) + ' ' + QByteArray::number(edited) + "\n-v\n";
    QCOMPARE(fileReplyWithLinesDuringWrite(other, setRow, log, sent), 0);
    QVERIFY(sent);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Finished writing data to the VA39-001!")));
    // Its lines go on once the row is done.
    QTRY_VERIFY_WITH_TIMEOUT(other.bytesAvailable() >= qint64(qstrlen(Application::Version)), WaitMs);

    // The unit holds both: read it again once the row's update has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!m_product->busy, WaitMs);
    m_product->readProduct();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, TcpFileReadDone), WaitMs);
    QCOMPARE(pin.data(Qt::EditRole).toInt(), edited);
    QCOMPARE(m_product->model->index(Va39001Model::MultiFunctionSwitchRow, 0).data(Qt::EditRole).toInt(), m_editedValue);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Data updated in the VA39-001.")));
    QVERIFY(!log.contains(Logger::Warning, QStringLiteral("nothing updated")));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Carrying out '%1' once the command under way is done.")
                                            .arg(QString::fromLatin1(setRow.left(setRow.indexOf('\n'))))));
}

// A "-u" while a read the window started runs would go into the model and be read over: it
// waits for the read, then reaches the unit.
void tst_Va39001TcpFile::setRowDuringWindowRun_waitsForIt()
{
    const QModelIndex pin = m_product->model->index(Va39001Model::J1Pin14Row, 0);
    const int edited = pin.data(Qt::EditRole).toInt() ? 0 : 1;
    CorvaneTest::LogCapture log;
    const QByteArray setRow = "-u" + QByteArray::number(Va39001Model::J1Pin14Row) + ' ' + QByteArray::number(edited);
    QVERIFY(linesSentDuringWindowRead(setRow + "\n-v\n"));
    m_sim->setDelivery(ProductSim::Fast);
    QVERIFY(log.contains(Logger::Info, TcpFileReadDone));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Carrying out '%1' once the command under way is done.")
                                            .arg(QString::fromLatin1(setRow))));
    QTRY_VERIFY_WITH_TIMEOUT(m_client->bytesAvailable() >= qint64(qstrlen(Application::Version)), WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Data updated in the VA39-001.")), WaitMs);
    // The unit holds it: read again.
    QTRY_VERIFY_WITH_TIMEOUT(!m_product->busy, WaitMs);
    log.clear();
    m_product->readProduct();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, TcpFileReadDone), WaitMs);
    QCOMPARE(pin.data(Qt::EditRole).toInt(), edited);
}

// A client sends rows during another client's "-f" and leaves: every row is carried out after
// the write, in the order sent, and reaches the unit.
void tst_Va39001TcpFile::rowsOfLeavingClientDuringWrite_reachUnitInOrder()
{
    Application *app = m_run->app();
    QTcpSocket other;
    other.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QVERIFY(other.waitForConnected(WaitMs));
    CorvaneTest::LogCapture log;
    m_sim->clearI2cWrites();
    bool sent = false;
    // The same row twice: only the order leaves the unit with the second.
    const QByteArray lines = "-dVA39-001\n-u4 HELD\n-u5 GONE\n-u4 LAST\n";
    const auto leave = connect(app->tcpServer, &TcpServer::notice, this, [&](const QString &text) {
        if (text.startsWith(QLatin1String("Carrying out '-u4 LAST'")))
            other.disconnectFromHost();
    });
    QCOMPARE(fileReplyWithLinesDuringWrite(other, lines, log, sent), 0);
    disconnect(leave);
    QVERIFY(sent);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Finished writing data to the VA39-001!")));
    QTRY_COMPARE_WITH_TIMEOUT(log.count(Logger::Info, QStringLiteral("Data updated in the VA39-001.")), 3, WaitMs);
    QCOMPARE(other.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Not carried out")));

    // The unit's bytes took the legends after the file's write, in the order sent.
    QByteArray written;
    for (const ProductSim::I2cWrite &write : m_sim->i2cWrites())
        written += write.bytes;
    const int held = written.indexOf("HELD");
    const int gone = written.indexOf("GONE");
    const int last = written.indexOf("LAST");
    QVERIFY(held >= 0);
    QVERIFY(held < gone);
    QVERIFY(gone < last);
    QTRY_VERIFY_WITH_TIMEOUT(!m_product->busy, WaitMs);
    log.clear();
    m_product->readProduct();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, TcpFileReadDone), WaitMs);
    QCOMPARE(m_product->model->index(4, 0).data(Qt::DisplayRole).toString(), QStringLiteral("LAST"));
    QCOMPARE(m_product->model->index(5, 0).data(Qt::DisplayRole).toString(), QStringLiteral("GONE"));
}

// A client's row sent while its own file goes into the unit is taken as it arrives: another
// client's row of the same legend, sent after it, is carried out after it, and the unit ends
// with that one.
void tst_Va39001TcpFile::ownRowDuringItsWrite_goesBeforeLaterRowOfOther()
{
    Application *app = m_run->app();
    QTcpSocket other;
    other.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QVERIFY(other.waitForConnected(WaitMs));
    CorvaneTest::LogCapture log;
    const QString ownTaken = QStringLiteral("R[127.0.0.1]: '-u4 AAAA'");
    int commands = 0;
    int ownSentAt = -1;
    bool otherSent = false;
    bool ownTakenFirst = false;
    const auto during = connect(g_cvnCom, &CvnCom::executingCommand, this, [&](int) {
        if (otherSent || !log.contains(Logger::Info, QStringLiteral("Writing to the VA39-001")))
            return;
        ++commands;
        if (ownSentAt < 0 && commands >= 3) {
            ownSentAt = commands;
            m_client->write("-u4 AAAA\n");
            m_client->flush();
            return;
        }
        // The other client's row once the first was taken; had it not been, a while later all
        // the same, still during the write.
        if (ownSentAt >= 0 && (log.contains(Logger::Trace, ownTaken) || commands >= ownSentAt + 20)) {
            otherSent = true;
            ownTakenFirst = log.contains(Logger::Trace, ownTaken);
            other.write("-u4 BBBB\n");
            other.flush();
        }
    });
    m_client->write(QByteArrayLiteral("-f") + FileName.toUtf8() + '\n');
    m_client->flush();
    QCOMPARE(reply(), 0);
    disconnect(during);
    QVERIFY(otherSent);
    QVERIFY(ownTakenFirst);
    QTRY_COMPARE_WITH_TIMEOUT(log.count(Logger::Info, QStringLiteral("Data updated in the VA39-001.")), 2, WaitMs);

    QTRY_VERIFY_WITH_TIMEOUT(!m_product->busy, WaitMs);
    log.clear();
    m_product->readProduct();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, TcpFileReadDone), WaitMs);
    QCOMPARE(m_product->model->index(4, 0).data(Qt::DisplayRole).toString(), QStringLiteral("BBBB"));
}

// A "-k" behind queued writes that together take longer than its bound cuts none of them: each
// makes progress all along, so the program ends after the last, every reply sent. The bound is
// short here; the rule is what is tested.
void tst_Va39001TcpFile::killBehindWrites_cutsNoneOfThem()
{
    Application *app = m_run->app();
    // A second file without the edit, as the unit is now: each "-f" writes the unit.
    QVERIFY(m_product->model->index(Va39001Model::MultiFunctionSwitchRow, 0).data(Qt::EditRole).toInt() != m_editedValue);
    QVERIFY(m_product->writeFile(VCore::programPath(QStringLiteral("data/undone.cvn"))));
    // Each command without a reply is followed by the link's transmit delay: a write of the whole
    // unit takes longer than the bound whatever the machine, with no pause anywhere near it.
    constexpr int boundMs = 3000;
    app->tcpServer->setKillBound(boundMs);
    QTcpSocket killer;
    killer.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QVERIFY(killer.waitForConnected(WaitMs));
    CorvaneTest::LogCapture log;
    bool killSent = false;
    QElapsedTimer sinceKill;
    const auto during = connect(g_cvnCom, &CvnCom::executingCommand, this, [&](int position) {
        if (killSent || position < 3 || !log.contains(Logger::Info, QStringLiteral("Writing to the VA39-001")))
            return;
        killSent = true;
        sinceKill.start();
        killer.write("-k\n");
        killer.flush();
    });
    const QByteArray files = QByteArrayLiteral("-f") + FileName.toUtf8() + "\n-fundone.cvn\n";
    m_client->write(files);
    m_client->flush();
    QTimer::singleShot(WaitMs, app, [app] { app->exit(1); });
    const int exitCode = app->exec();
    const qint64 killWaited = sinceKill.elapsed();
    disconnect(during);

    QCOMPARE(exitCode, 0);
    QVERIFY(killSent);
    // The writes went on for longer than the bound after the "-k" came.
    QVERIFY2(killWaited > boundMs, qPrintable(QString::number(killWaited)));
    QCOMPARE(log.count(Logger::Info, QStringLiteral("Finished writing data to the VA39-001!")), 2);
    QVERIFY(!log.contains(Logger::Error, QStringLiteral("*** Error")));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("made no progress")));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Not carried out")));
    // Read as the client reads once the program has gone.
    const QByteArray replies = TcpServer::fileReply(true).repeated(2);
    while (m_client->bytesAvailable() < replies.size() && m_client->waitForReadyRead(WaitMs)) {
    }
    QCOMPARE(m_client->readAll(), replies);
    m_run->finish();
}

// A write the window started holds the link from its write to its verify: a client's line that
// comes as the write's list ends, with a pass of the event loop there (as a box or any wait
// between the lists would make), waits for the verify; it is not carried out inside the write.
void tst_Va39001TcpFile::windowWrite_linkHeldUntilItsVerify()
{
    CorvaneTest::LogCapture log;
    const QString waits = QStringLiteral("Carrying out '-v' once the command under way is done.");
    bool ended = false;
    bool held = false;
    bool waitedThere = false;
    bool answeredThere = false;
    const auto atWriteEnd = connect(g_cvnCom, &CvnCom::listFinished, this, [&](int, bool) {
        if (ended || !log.contains(Logger::Info, QStringLiteral("Writing to the VA39-001")))
            return;
        ended = true;
        held = g_cvnCom->operationUnderWay();
        m_client->write("-v\n");
        m_client->flush();
        (void)QTest::qWaitFor([&] { return log.contains(Logger::Info, waits) || m_client->bytesAvailable() > 0; }, WaitMs);
        waitedThere = log.contains(Logger::Info, waits);
        answeredThere = m_client->bytesAvailable() > 0;
    });
    m_product->writeProduct();
    disconnect(atWriteEnd);
    QVERIFY(ended);
    QVERIFY(held);
    QVERIFY(waitedThere);
    QVERIFY(!answeredThere);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Finished writing data to the VA39-001!")));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->bytesAvailable(), qint64(qstrlen(Application::Version)), WaitMs);
    QCOMPARE(m_client->readAll(), QByteArray(Application::Version));
}

SHELL_TEST_MAIN(tst_Va39001TcpFile)
#include "tst_va39001tcpfile.moc"
