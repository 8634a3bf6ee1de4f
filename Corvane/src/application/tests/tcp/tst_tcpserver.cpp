// The command server through real sockets on the loopback address: framing, every command,
// the text and data replies and which connection they reach, and the checks on what arrives.

#ifndef Q_MOC_RUN
#include "clientsocket.h"
#include "tcpserver.h"
#include "testmain.h"
#include "vtextutils.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <vector>
#endif

namespace {

const QString version = QStringLiteral("4.2.17");
const QByteArray versionBytes = version.toLatin1();
constexpr int waitMs = 5000;

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

} // namespace

class tst_TcpServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listensOnLoopbackByDefault();
    void clientAddress_isDottedIpv4();
    void ipv4Text_data();
    void ipv4Text();

    void version_repliesWithTextAlone();
    void close_endsConnectionAfterOk();
    void close_onlyAsWholeLine_data();
    void close_onlyAsWholeLine();

    void command_emitsSignal_data();
    void command_emitsSignal();
    void framing_data();
    void framing();
    void framing_lineSplitByteWise();
    void framing_partialLineWaitsForLineFeed();

    void lineThatDoesNothing_logsWhy_data();
    void lineThatDoesNothing_logsWhy();
    void rowDuringOtherClientsCommand_waitsInOrder_data();
    void rowDuringOtherClientsCommand_waitsInOrder();
    void waitingLines_carriedOutInArrivalOrder();
    void linkOperation_linesWaitForIt();
    void namedProduct_keptPerConnection();
    void log_controlCharactersEscaped();
    void lineAtBound_handled();
    void longLine_refusedAndClosed_data();
    void longLine_refusedAndClosed();
    void longLine_otherClientsServed();
    void idleConnection_closedButNotDuringCommand();
    void noFileDescriptors_acceptingResumes();
    void serverDeleted_connectionEndsWhileWhole();
    void fileReply_fourBytes_data();
    void fileReply_fourBytes();
    void commandReply_layout_data();
    void commandReply_layout();
    void twoClients_eachGetTheirOwnReplies();
    void clientGone_replyDropped();
    void kill_afterTheRepliesUnderWay_data();
    void kill_afterTheRepliesUnderWay();
    void kill_commandThatDoesNotEnd_endsAtTheBound();
    void kill_rightAfterAnotherClientsClose_okGoesOutFirst();
    void kill_linesArrivingAroundTheEnd_saidNotCarriedOut();

    void checkedDataFile_data();
    void checkedDataFile();

private:
    // A client on the server, with the server side of the connection known.
    std::unique_ptr<QTcpSocket> connectClient();
    void send(QTcpSocket *client, const QByteArray &bytes);
    // Sends the lines and then "-v": when the version comes back, every line before it has
    // been handled. Returns what came back before the version.
    QByteArray sendAndSettle(QTcpSocket *client, const QByteArray &lines);
    QStringList logs() const;

    std::unique_ptr<TcpServer> m_server;
    // The server's log and notices, in the order they came.
    QStringList m_logs;
};

void tst_TcpServer::initTestCase()
{
    qRegisterMetaType<QVariant>();
    qRegisterMetaType<QAbstractSocket::SocketError>();
    QCoreApplication::setApplicationVersion(version);
}

void tst_TcpServer::init()
{
    m_server = std::make_unique<TcpServer>();
    QVERIFY(m_server->listenOn(0));
    m_logs.clear();
    connect(m_server.get(), &TcpServer::log, this, [this](const QString &text) { m_logs << text; });
    connect(m_server.get(), &TcpServer::notice, this, [this](const QString &text) { m_logs << text; });
}

void tst_TcpServer::cleanup()
{
    m_server.reset();
}

std::unique_ptr<QTcpSocket> tst_TcpServer::connectClient()
{
    auto client = std::make_unique<QTcpSocket>();
    ClientSocket *before = m_server->clientSocket();
    client->connectToHost(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
    if (!client->waitForConnected(waitMs))
        return nullptr;
    if (!QTest::qWaitFor([&] { return m_server->clientSocket() && m_server->clientSocket() != before; }, waitMs))
        return nullptr;
    return client;
}

void tst_TcpServer::send(QTcpSocket *client, const QByteArray &bytes)
{
    client->write(bytes);
    client->waitForBytesWritten(waitMs);
}

QByteArray tst_TcpServer::sendAndSettle(QTcpSocket *client, const QByteArray &lines)
{
    send(client, lines + "-v\n");
    const bool settled = QTest::qWaitFor([&] { return client->bytesAvailable() > 0 && client->peek(client->bytesAvailable()).endsWith(versionBytes); },
                    waitMs);
    const QByteArray all = client->readAll();
    if (!settled)
        return all + "<no version>";
    return all.left(all.size() - versionBytes.size());
}

QStringList tst_TcpServer::logs() const
{
    return m_logs;
}

void tst_TcpServer::listensOnLoopbackByDefault()
{
    QCOMPARE(m_server->serverAddress(), QHostAddress(QHostAddress::LocalHost));
    TcpServer other;
    QVERIFY(other.listenOn(0, QHostAddress(QHostAddress::AnyIPv4)));
    QCOMPARE(other.serverAddress(), QHostAddress(QHostAddress::AnyIPv4));
}

void tst_TcpServer::clientAddress_isDottedIpv4()
{
    const auto client = connectClient();
    QVERIFY(client);
    QCOMPARE(m_server->clientSocket()->clientAddress(), QStringLiteral("127.0.0.1"));
    QCOMPARE(logs().value(0), QStringLiteral("Incoming connection...\n"));
}

void tst_TcpServer::ipv4Text_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    QTest::newRow("ipv4") << "192.168.10.201" << "192.168.10.201";
    QTest::newRow("mapped") << "::ffff:10.1.2.3" << "10.1.2.3";
    QTest::newRow("ipv6") << "::1" << "0.0.0.0";
}

void tst_TcpServer::ipv4Text()
{
    QFETCH(QString, address);
    QFETCH(QString, text);
    QCOMPARE(ClientSocket::ipv4Text(QHostAddress(address)), text);
}

void tst_TcpServer::version_repliesWithTextAlone()
{
    const auto client = connectClient();
    QVERIFY(client);
    send(client.get(), "-v\n");
    QTRY_COMPARE_WITH_TIMEOUT(client->bytesAvailable(), qint64(versionBytes.size()), waitMs);
    QCOMPARE(client->readAll(), versionBytes);
    QVERIFY(logs().contains(QStringLiteral("R[127.0.0.1]: '-v'\n")));
    QVERIFY(logs().contains(QStringLiteral("W: '4.2.17' (6 bytes)\n")));
}

void tst_TcpServer::close_endsConnectionAfterOk()
{
    const auto client = connectClient();
    QVERIFY(client);
    QPointer<ClientSocket> serverSide = m_server->clientSocket();
    QSignalSpy selected(m_server.get(), &TcpServer::selectPlugin);
    // Lines behind the close are not handled, each said in the log.
    send(client.get(), "-x\n-dVA39-001\n-v\n");
    QTRY_COMPARE_WITH_TIMEOUT(client->state(), QAbstractSocket::UnconnectedState, waitMs);
    QCOMPARE(client->readAll(), QByteArray("Ok.\n"));
    QCOMPARE(selected.count(), 0);
    QVERIFY(logs().contains(QStringLiteral("Not carried out: '-dVA39-001' from 127.0.0.1: it came after '-x'.\n")));
    QVERIFY(logs().contains(QStringLiteral("Not carried out: '-v' from 127.0.0.1: it came after '-x'.\n")));
    QVERIFY(logs().contains(QStringLiteral("Closing connection.\n")));
    QVERIFY(logs().contains(QStringLiteral("W: 'Ok.' (4 bytes)\n")));
    // The connection deletes itself.
    QTRY_VERIFY_WITH_TIMEOUT(!serverSide, waitMs);
    QVERIFY(!m_server->clientSocket());
}

void tst_TcpServer::close_onlyAsWholeLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("blank") << QByteArray("-x \n");
    QTest::newRow("carriage return") << QByteArray("-x\r\n");
    QTest::newRow("letters") << QByteArray("-xyz\n");
}

void tst_TcpServer::close_onlyAsWholeLine()
{
    QFETCH(QByteArray, line);
    const auto client = connectClient();
    QVERIFY(client);
    QCOMPARE(sendAndSettle(client.get(), line), QByteArray());
    QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
}

void tst_TcpServer::command_emitsSignal_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");

    const QByteArray none;
    const QByteArray log = SIGNAL(log(QString));
    const QByteArray readFile = SIGNAL(readFile(QString));
    const QByteArray select = SIGNAL(selectPlugin(QString));
    const QByteArray reconnect = SIGNAL(reconnect());
    const QByteArray run = SIGNAL(runPluginCommand(QStringList));
    const QByteArray setData = SIGNAL(setData(int, QVariant));
    const QByteArray kill = SIGNAL(kill());
    auto words = [](const QString &a, const QString &b) { return QVariant(QStringList{a, b}); };

    QTest::newRow("message") << QByteArray("-mhello there\n") << log << QVariantList{"hello there\n"};
    QTest::newRow("file") << QByteArray("-fdata/one.cvn\n") << readFile << QVariantList{"data/one.cvn"};
    QTest::newRow("file keeps blank") << QByteArray("-f one.cvn\n") << readFile << QVariantList{" one.cvn"};
    QTest::newRow("file keeps cr") << QByteArray("-fone.cvn\r\n") << readFile << QVariantList{"one.cvn\r"};
    QTest::newRow("select") << QByteArray("-dVA39-001\n") << select << QVariantList{"VA39-001"};
    QTest::newRow("reconnect") << QByteArray("-r whatever\n") << reconnect << QVariantList{};
    QTest::newRow("kill") << QByteArray("-k\n") << kill << QVariantList{};
    QTest::newRow("command word") << QByteArray("-cstatus\n") << run << QVariantList{words("status", "")};
    QTest::newRow("command blank first") << QByteArray("-c status\n") << run << QVariantList{words("", "status")};
    QTest::newRow("command argument") << QByteArray("-cset a b\n") << run << QVariantList{words("set", "a b")};
    QTest::newRow("row value") << QByteArray("-u12 some text\n") << setData << QVariantList{12, "some text"};
    QTest::newRow("row empty value") << QByteArray("-u0 \n") << setData << QVariantList{0, ""};
    QTest::newRow("row utf8 value") << QByteArray("-u3 caf\xc3\xa9\n") << setData << QVariantList{3, QStringLiteral("caf\u00e9")};
    // Refused rows and values never reach the product.
    QTest::newRow("row without blank") << QByteArray("-u12\n") << none << QVariantList{};
    QTest::newRow("row missing") << QByteArray("-u 12\n") << none << QVariantList{};
    QTest::newRow("row not a number") << QByteArray("-uabc 1\n") << none << QVariantList{};
    QTest::newRow("row negative") << QByteArray("-u-1 1\n") << none << QVariantList{};
    QTest::newRow("row signed") << QByteArray("-u+1 1\n") << none << QVariantList{};
    QTest::newRow("row too large") << QByteArray("-u99999999999 1\n") << none << QVariantList{};
    QTest::newRow("value with tab") << QByteArray("-u4 a\tb\n") << none << QVariantList{};
    QTest::newRow("value with cr") << QByteArray("-u4 ab\r\n") << none << QVariantList{};
    QTest::newRow("unknown") << QByteArray("-zzz\n") << none << QVariantList{};
    QTest::newRow("empty line") << QByteArray("\n") << none << QVariantList{};
    QTest::newRow("one letter") << QByteArray("-\n") << none << QVariantList{};
}

void tst_TcpServer::command_emitsSignal()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);

    const auto client = connectClient();
    QVERIFY(client);
    const QList<QByteArray> signalNames{SIGNAL(readFile(QString)), SIGNAL(selectPlugin(QString)),
                                        SIGNAL(reconnect()), SIGNAL(runPluginCommand(QStringList)),
                                        SIGNAL(setData(int, QVariant)), SIGNAL(kill())};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QByteArray &name : signalNames)
        spies.push_back(std::make_unique<QSignalSpy>(m_server.get(), name.constData()));
    m_logs.clear();

    if (signal == SIGNAL(kill())) {
        // Nothing behind the end is carried out: the version asked behind it is said not to be.
        send(client.get(), line + "-v\n");
        QTRY_VERIFY_WITH_TIMEOUT(logs().contains(QStringLiteral("Not carried out: '-v' from 127.0.0.1: the program is ending.\n")),
                                 waitMs);
        QCOMPARE(client->bytesAvailable(), qint64(0));
    } else {
        QCOMPARE(sendAndSettle(client.get(), line), QByteArray());
    }

    const QString shown = VTextUtils::escapeControls(QString::fromUtf8(line).remove(QLatin1Char('\n')));
    QCOMPARE(logs().value(0), QStringLiteral("R[127.0.0.1]: '%1'\n").arg(shown));
    for (int i = 0; i < signalNames.size(); ++i) {
        const bool expected = signalNames.at(i) == signal;
        QCOMPARE(spies[size_t(i)]->count(), expected ? 1 : 0);
        if (expected)
            QCOMPARE(spies[size_t(i)]->at(0), arguments);
    }
    // Every line is logged as it arrives; the message goes into the log when carried out, before
    // the version behind it.
    if (signal == SIGNAL(log(QString))) {
        const int message = logs().indexOf(arguments.at(0).toString());
        QVERIFY(message > 0);
        QVERIFY(message < logs().indexOf(QStringLiteral("W: '4.2.17' (6 bytes)\n")));
    }
}

void tst_TcpServer::framing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("carriage return stays") << QByteArray("-dVA39\r\n") << QStringList{"VA39\r"};
    QTest::newRow("nul ends text") << QByteArray("-dVA39\0garbage\n", 15) << QStringList{"VA39"};
    QTest::newRow("nul first") << QByteArray("\0-dVA39\n", 8) << QStringList{};
    QTest::newRow("two lines one write") << QByteArray("-done\n-dtwo\n") << QStringList{"one", "two"};
    QTest::newRow("cr lf and nul mixed") << QByteArray("-da\r\0b\n-db\n", 11) << QStringList{"a\r", "b"};
}

void tst_TcpServer::framing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, selected);
    const auto client = connectClient();
    QVERIFY(client);
    QSignalSpy spy(m_server.get(), &TcpServer::selectPlugin);
    QCOMPARE(sendAndSettle(client.get(), bytes), QByteArray());
    QStringList names;
    for (const QList<QVariant> &call : spy)
        names.append(call.at(0).toString());
    QCOMPARE(names, selected);
}

void tst_TcpServer::framing_lineSplitByteWise()
{
    const auto client = connectClient();
    QVERIFY(client);
    QSignalSpy spy(m_server.get(), &TcpServer::selectPlugin);
    const QByteArray bytes("-dVA39-001\r\n-d\0x\n-v\n", 20);
    QSignalSpy arrivals(m_server->clientSocket(), &QIODevice::readyRead);
    int sent = 0;
    for (const char c : bytes) {
        send(client.get(), QByteArray(1, c));
        // Each byte reaches the server on its own before the next leaves.
        ++sent;
        QTRY_COMPARE_WITH_TIMEOUT(arrivals.count(), sent, waitMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(client->bytesAvailable(), qint64(versionBytes.size()), waitMs);
    QCOMPARE(client->readAll(), versionBytes);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("VA39-001\r"));
    QCOMPARE(spy.at(1).at(0).toString(), QString());
}

void tst_TcpServer::framing_partialLineWaitsForLineFeed()
{
    const auto client = connectClient();
    QVERIFY(client);
    QSignalSpy spy(m_server.get(), &TcpServer::selectPlugin);
    ClientSocket *serverSide = m_server->clientSocket();
    send(client.get(), "-dfirst\n-dsec");
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(serverSide->bytesAvailable(), qint64(5), waitMs);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(sendAndSettle(client.get(), "ond\n"), QByteArray());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("second"));
}

void tst_TcpServer::lineThatDoesNothing_logsWhy_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("logged");
    QTest::newRow("unknown") << QByteArray("-q\n") << "Refused: unknown command '-q'.\n";
    QTest::newRow("unknown with text") << QByteArray("-zzz 1\n") << "Refused: unknown command '-z'.\n";
    QTest::newRow("no dash") << QByteArray("v\n") << "Refused: unknown command 'v'.\n";
    QTest::newRow("control character") << QByteArray("\x1b\n") << "Refused: unknown command '\\x1B'.\n";
    QTest::newRow("empty") << QByteArray("\n") << "Refused: an empty line is no command.\n";
    QTest::newRow("empty before nul") << QByteArray("\0-v\n", 4) << "Refused: an empty line is no command.\n";
    QTest::newRow("close with cr") << QByteArray("-x\r\n")
                                   << "Refused: unknown command '-x\\x0D': only '-x' alone closes the connection.\n";
}

// A client sees nothing of what a line did: one that does nothing says why, and answers nothing.
void tst_TcpServer::lineThatDoesNothing_logsWhy()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, logged);
    const auto client = connectClient();
    QVERIFY(client);
    m_logs.clear();
    QCOMPARE(sendAndSettle(client.get(), line), QByteArray());
    QVERIFY2(logs().contains(logged), qPrintable(logs().join('|')));
    QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
}

void tst_TcpServer::rowDuringOtherClientsCommand_waitsInOrder_data()
{
    QTest::addColumn<bool>("leaves");
    QTest::newRow("client stays") << false;
    QTest::newRow("client leaves after its lines") << true;
}

// Another client's lines during a file's write would go into the model and be lost to the write,
// or put their bytes between the write's: they wait for it and keep their order. A client that
// leaves meanwhile leaves its lines to be carried out.
void tst_TcpServer::rowDuringOtherClientsCommand_waitsInOrder()
{
    QFETCH(bool, leaves);
    const auto writer = connectClient();
    QVERIFY(writer);
    const auto other = connectClient();
    QVERIFY(other);
    QPointer<ClientSocket> otherSide = m_server->clientSocket();
    QStringList order;
    QList<QPointer<ClientSocket>> rowAskers;
    connect(m_server.get(), &TcpServer::setData, this, [&](int row, const QVariant &value) {
        order << QStringLiteral("row %1 %2").arg(row).arg(value.toString());
        rowAskers << m_server->requestingSocket();
    });
    connect(m_server.get(), &TcpServer::runPluginCommand, this, [&](const QStringList &words) {
        order << QStringLiteral("command ") + words.value(0);
    });
    const QString lastWaits = QStringLiteral("Carrying out '-v' once the command under way is done.\n");
    connect(m_server.get(), &TcpServer::readFile, this, [&](const QString &) {
        send(other.get(), "-u1 A\n-u2 B\n-cafter\n-v\n");
        if (leaves)
            other->disconnectFromHost();
        // The write goes on meanwhile (a local event loop runs): the lines arrive and wait.
        bool held = QTest::qWaitFor([&] { return logs().contains(lastWaits); }, waitMs);
        // The connection stays until its lines are done, though its client has gone.
        if (leaves)
            held = held && QTest::qWaitFor([&] { return otherSide && otherSide->state() == QAbstractSocket::UnconnectedState; }, waitMs);
        order << (held ? QStringLiteral("file done") : QStringLiteral("lines not held"));
        m_server->writeReply(TcpServer::fileReply(true));
    });

    send(writer.get(), "-fone.cvn\n");
    QTRY_COMPARE_WITH_TIMEOUT(writer->bytesAvailable(), qint64(4), waitMs);
    const QStringList carriedOut{"file done", "row 1 A", "row 2 B", "command after"};
    for (const char *line : {"-u1 A", "-u2 B", "-cafter"})
        QVERIFY(logs().contains(QStringLiteral("Carrying out '%1' once the command under way is done.\n").arg(QLatin1String(line))));
    if (leaves) {
        // Every line carried out, the version's reply dropped; then the connection goes.
        QTRY_VERIFY_WITH_TIMEOUT(!otherSide, waitMs);
        QCOMPARE(order, carriedOut);
        QVERIFY(logs().contains(QStringLiteral("R[127.0.0.1]: '-v'\n")));
        QVERIFY(!logs().join(QString()).contains(QLatin1String("Not carried out")));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(other->bytesAvailable(), qint64(versionBytes.size()), waitMs);
    QCOMPARE(other->readAll(), versionBytes);
    QCOMPARE(order, carriedOut);
    // Each row carried out as its own client's command.
    QCOMPARE(rowAskers.size(), 2);
    QCOMPARE(rowAskers.at(0).data(), otherSide.data());
    QCOMPARE(rowAskers.at(1).data(), otherSide.data());
    // Served as before once done, without waiting.
    m_logs.clear();
    QCOMPARE(sendAndSettle(other.get(), "-u3 C\n"), QByteArray());
    QCOMPARE(order.constLast(), QStringLiteral("row 3 C"));
    QVERIFY(!logs().join(QString()).contains(QLatin1String("once the command under way")));
}

// Lines of several clients that wait are carried out in the order they arrived, not connection
// by connection; those of the client whose command is under way are taken as they arrive too.
// The order of the connections (the writer's, then the other's twice) is no palindrome: neither
// the queue of connections nor a connection's own lines may run last in, first out.
void tst_TcpServer::waitingLines_carriedOutInArrivalOrder()
{
    const auto writer = connectClient();
    QVERIFY(writer);
    const auto other = connectClient();
    QVERIFY(other);
    QStringList order;
    connect(m_server.get(), &TcpServer::setData, this,
            [&](int row, const QVariant &value) { order << QStringLiteral("%1 %2").arg(row).arg(value.toString()); });
    const auto waits = [this](const char *line) {
        return QTest::qWaitFor(
            [&] { return logs().contains(QStringLiteral("Carrying out '%1' once the command under way is done.\n").arg(QLatin1String(line))); },
            waitMs);
    };
    QStringList notWaited;
    connect(m_server.get(), &TcpServer::readFile, this, [&](const QString &) {
        send(writer.get(), "-u1 A\n");
        if (!waits("-u1 A"))
            notWaited << QStringLiteral("-u1 A");
        send(other.get(), "-u2 B\n");
        if (!waits("-u2 B"))
            notWaited << QStringLiteral("-u2 B");
        send(other.get(), "-u3 C\n");
        if (!waits("-u3 C"))
            notWaited << QStringLiteral("-u3 C");
        m_server->writeReply(TcpServer::fileReply(true));
    });
    send(writer.get(), "-fone.cvn\n");
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, 2 * waitMs);
    QCOMPARE(notWaited, QStringList());
    QCOMPARE(order, (QStringList{"1 A", "2 B", "3 C"}));
}

// An operation on the product link that this server did not start (a run from the window) holds
// every line until the link is free; then they go in their order.
void tst_TcpServer::linkOperation_linesWaitForIt()
{
    bool linkBusy = true;
    m_server->setLinkCheck([&linkBusy] { return linkBusy; });
    QStringList order;
    connect(m_server.get(), &TcpServer::setData, this, [&](int row, const QVariant &) { order << QString::number(row); });
    connect(m_server.get(), &TcpServer::runPluginCommand, this, [&](const QStringList &words) { order << words.value(0); });
    connect(m_server.get(), &TcpServer::reconnect, this, [&] { order << QStringLiteral("reconnect"); });
    const auto client = connectClient();
    QVERIFY(client);
    send(client.get(), "-u1 A\n-cmodule\n-r\n-v\n");
    QTRY_VERIFY_WITH_TIMEOUT(logs().contains(QStringLiteral("Carrying out '-v' once the command under way is done.\n")), waitMs);
    // Another pass of the queue while the link is held changes nothing.
    m_server->runQueue();
    QVERIFY(order.isEmpty());
    QCOMPARE(client->bytesAvailable(), qint64(0));
    linkBusy = false;
    m_server->runQueue();
    QCOMPARE(order, (QStringList{"1", "module", "reconnect"}));
    QTRY_COMPARE_WITH_TIMEOUT(client->bytesAvailable(), qint64(versionBytes.size()), waitMs);
    QCOMPARE(client->readAll(), versionBytes);
}

// What a connection named is its own: the other connection's naming leaves it as it was.
void tst_TcpServer::namedProduct_keptPerConnection()
{
    QStringList seen;
    connect(m_server.get(), &TcpServer::selectPlugin, this, [&](const QString &name) {
        seen << m_server->requestingProduct();
        m_server->setRequestingProduct(name);
    });
    connect(m_server.get(), &TcpServer::setData, this, [&](int, const QVariant &) { seen << m_server->requestingProduct(); });
    const auto first = connectClient();
    QVERIFY(first);
    const auto second = connectClient();
    QVERIFY(second);
    QCOMPARE(sendAndSettle(first.get(), "-dVA38-001\n"), QByteArray());
    QCOMPARE(sendAndSettle(second.get(), "-dVA12-001\n-u1 x\n"), QByteArray());
    QCOMPARE(sendAndSettle(first.get(), "-u1 x\n"), QByteArray());
    QCOMPARE(seen, (QStringList{"", "", "VA12-001", "VA38-001"}));
    QVERIFY(m_server->requestingProduct().isEmpty());
}

void tst_TcpServer::log_controlCharactersEscaped()
{
    const auto client = connectClient();
    QVERIFY(client);
    m_logs.clear();
    QCOMPARE(sendAndSettle(client.get(), "-mred\x1b[31m alert\x07\x7f\r\n-u5\x1b x\n-cset\x1b[2K\rINFO forged\n"),
             QByteArray());
    const QStringList texts = logs();
    QVERIFY2(texts.contains(QStringLiteral("R[127.0.0.1]: '-mred\\x1B[31m alert\\x07\\x7F\\x0D'\n")),
             qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("red\\x1B[31m alert\\x07\\x7F\\x0D\n")));
    QVERIFY(texts.contains(QStringLiteral("5\\x1B x\n")));
    QVERIFY(texts.contains(QStringLiteral("R[127.0.0.1]: '-cset\\x1B[2K\\x0DINFO forged'\n")));
    // Each log text is one line and steers no terminal.
    for (const QString &text : texts) {
        const QString body = text.chopped(1);
        QCOMPARE(ClientSocket::printable(body), body);
    }
}

void tst_TcpServer::lineAtBound_handled()
{
    const auto client = connectClient();
    QVERIFY(client);
    const QByteArray message(ClientSocket::MaxLineBytes - 2, 'm');
    m_logs.clear();
    QCOMPARE(sendAndSettle(client.get(), "-m" + message + "\n"), QByteArray());
    QVERIFY(logs().contains(QString::fromLatin1(message + "\n")));
    QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
}

void tst_TcpServer::longLine_refusedAndClosed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray overBound = "-m" + QByteArray(ClientSocket::MaxLineBytes - 1, 'm');
    QTest::newRow("one past the bound") << overBound + "\n-v\n";
    QTest::newRow("no line feed yet") << overBound;
    QTest::newRow("megabytes") << "-f" + QByteArray(8 * 1024 * 1024, 'f') + "\n-v\n";
}

void tst_TcpServer::longLine_refusedAndClosed()
{
    QFETCH(QByteArray, bytes);
    const auto client = connectClient();
    QVERIFY(client);
    QPointer<ClientSocket> serverSide = m_server->clientSocket();
    QSignalSpy files(m_server.get(), &TcpServer::readFile);
    m_logs.clear();
    client->write(bytes);
    QTRY_COMPARE_WITH_TIMEOUT(client->state(), QAbstractSocket::UnconnectedState, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!serverSide, waitMs);
    // Nothing of the line was carried out, nothing behind it was read, nothing was answered.
    QCOMPARE(files.count(), 0);
    QCOMPARE(client->readAll(), QByteArray());
    const QString refused = QStringLiteral("R[127.0.0.1]: line longer than %1 bytes refused, connection closed: '%2...'\n")
                                .arg(ClientSocket::MaxLineBytes)
                                .arg(QString::fromLatin1(bytes.left(80)));
    QVERIFY2(logs().contains(refused), qPrintable(logs().join('|').left(1000)));
    for (const QString &text : logs())
        QVERIFY(text.size() < 200);
}

void tst_TcpServer::longLine_otherClientsServed()
{
    const auto flooding = connectClient();
    QVERIFY(flooding);
    const auto other = connectClient();
    QVERIFY(other);
    flooding->write(QByteArray(32 * 1024 * 1024, 'x'));
    // The other client is served meanwhile, and the flood ends at the bound, not at its end.
    QCOMPARE(sendAndSettle(other.get(), "-dVA39-001\n"), QByteArray());
    QTRY_COMPARE_WITH_TIMEOUT(flooding->state(), QAbstractSocket::UnconnectedState, waitMs);
    QCOMPARE(sendAndSettle(other.get(), QByteArray()), QByteArray());
}

void tst_TcpServer::idleConnection_closedButNotDuringCommand()
{
    constexpr int idleMs = 2000;
    m_server->setIdleTimeout(idleMs);
    std::unique_ptr<QTcpSocket> idle;
    bool idleClosedDuringCommand = false;
    connect(m_server.get(), &TcpServer::readFile, this, [&](const QString &) {
        // An idle connection accepted after this command began is closed before the command
        // ends: the command outlasts the idle time, and its own connection must stay.
        idle = connectClient();
        idleClosedDuringCommand =
            idle && QTest::qWaitFor([&] { return idle->state() == QAbstractSocket::UnconnectedState; }, 4 * idleMs);
        m_server->writeReply(TcpServer::fileReply(true));
    });
    const auto asking = connectClient();
    QVERIFY(asking);
    send(asking.get(), "-fone.cvn\n");
    QTRY_COMPARE_WITH_TIMEOUT(asking->bytesAvailable(), qint64(4), 6 * idleMs);
    QVERIFY(idleClosedDuringCommand);
    QCOMPARE(asking->readAll(), TcpServer::fileReply(true));
    QVERIFY(logs().contains(QStringLiteral("Closing idle connection.\n")));
    // Once done, the asking connection is idle too.
    QTRY_COMPARE_WITH_TIMEOUT(asking->state(), QAbstractSocket::UnconnectedState, 4 * idleMs);
}

// With every file descriptor taken, the server cannot accept: Qt then stops accepting. Once
// descriptors are free again the server must take the waiting client.
void tst_TcpServer::noFileDescriptors_acceptingResumes()
{
    QSignalSpy acceptErrors(m_server.get(), &QTcpServer::acceptError);
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &old), 0);
    int highest = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        highest = qMax(highest, name.toInt());
    rlimit low = old;
    low.rlim_cur = rlim_t(highest + 64);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0; fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
        taken.push_back(fd);
    auto release = [&] {
        for (const int fd : taken)
            ::close(fd);
        taken.clear();
        setrlimit(RLIMIT_NOFILE, &old);
    };
    QVERIFY(!taken.empty());
    // One descriptor left: the client takes it and the server's accept finds none.
    ::close(taken.back());
    taken.pop_back();
    QTcpSocket client;
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
    const bool failed = QTest::qWaitFor([&] { return acceptErrors.count() > 0; }, waitMs);
    const bool connected = client.state() == QAbstractSocket::ConnectedState || client.waitForConnected(waitMs);
    release();
    QVERIFY(failed);
    QVERIFY(connected);
    QVERIFY(logs().filter(QStringLiteral("Accepting a connection failed")).size() == 1);
    send(&client, "-v\n");
    QTRY_COMPARE_WITH_TIMEOUT(client.bytesAvailable(), qint64(versionBytes.size()), waitMs);
    QCOMPARE(client.readAll(), versionBytes);
}

void tst_TcpServer::serverDeleted_connectionEndsWhileWhole()
{
    const auto client = connectClient();
    QVERIFY(client);
    ClientSocket *serverSide = m_server->clientSocket();
    int ended = 0;
    bool whole = false;
    connect(serverSide, &QAbstractSocket::disconnected, this, [&] {
        ++ended;
        whole = qobject_cast<ClientSocket *>(serverSide) != nullptr;
    });
    m_server.reset();
    QCOMPARE(ended, 1);
    QVERIFY(whole);
    QTRY_COMPARE_WITH_TIMEOUT(client->state(), QAbstractSocket::UnconnectedState, waitMs);
}

void tst_TcpServer::fileReply_fourBytes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("read") << QByteArray("-fgood.cvn\n") << QByteArray("\0\0\0\0", 4);
    QTest::newRow("not read") << QByteArray("-fmissing.cvn\n") << QByteArray("\0\0\0\1", 4);
    QTest::newRow("cr in name") << QByteArray("-fgood.cvn\r\n") << QByteArray("\0\0\0\1", 4);
}

void tst_TcpServer::fileReply_fourBytes()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    connect(m_server.get(), &TcpServer::readFile, this, [this](const QString &fileName) {
        QVERIFY(m_server->writeReply(TcpServer::fileReply(fileName == QLatin1String("good.cvn"))));
    });
    const auto client = connectClient();
    QVERIFY(client);
    QCOMPARE(sendAndSettle(client.get(), line), reply);
}

void tst_TcpServer::commandReply_layout_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("reply");

    const QByteArray data("\x01\x02\xff", 3);
    QTest::newRow("byte array") << QVariant(data)
                                << bigEndian32(9 + 3) + bigEndian32(QMetaType::QByteArray) + QByteArray(1, '\0')
                                       + bigEndian32(3) + data;
    QTest::newRow("empty byte array") << QVariant(QByteArray(""))
                                      << bigEndian32(9) + bigEndian32(QMetaType::QByteArray) + QByteArray(1, '\0')
                                             + bigEndian32(0);
    QTest::newRow("string list") << QVariant(QStringList{"Ab", ""})
                                 << bigEndian32(4 + 1 + 4 + 8 + 4) + bigEndian32(QMetaType::QStringList)
                                        + QByteArray(1, '\0') + bigEndian32(2) + bigEndian32(4)
                                        + QByteArray("\0A\0b", 4) + bigEndian32(0);
    // A product without a picture answers a null array: it goes out empty, length 0, as does
    // a null text, alone or in a list.
    QTest::newRow("null byte array") << QVariant(QByteArray())
                                     << bigEndian32(9) + bigEndian32(QMetaType::QByteArray) + QByteArray(1, '\0')
                                            + bigEndian32(0);
    QTest::newRow("null text") << QVariant(QString())
                               << bigEndian32(9) + bigEndian32(QMetaType::QString) + QByteArray(1, '\0')
                                      + bigEndian32(0);
    QTest::newRow("string list, a null text") << QVariant(QStringList{"Ab", QString()})
                                              << bigEndian32(4 + 1 + 4 + 8 + 4) + bigEndian32(QMetaType::QStringList)
                                                     + QByteArray(1, '\0') + bigEndian32(2) + bigEndian32(4)
                                                     + QByteArray("\0A\0b", 4) + bigEndian32(0);
    QTest::newRow("int") << QVariant(-2)
                         << bigEndian32(9) + bigEndian32(QMetaType::Int) + QByteArray(1, '\0') + bigEndian32(0xfffffffe);
}

void tst_TcpServer::commandReply_layout()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, reply);
    QStringList asked;
    connect(m_server.get(), &TcpServer::runPluginCommand, this, [&](const QStringList &command) {
        asked = command;
        QVERIFY(m_server->writeReply(TcpServer::commandReply(value)));
    });
    const auto client = connectClient();
    QVERIFY(client);
    QCOMPARE(sendAndSettle(client.get(), "-cdump 1\n"), reply);
    QCOMPARE(asked, (QStringList{"dump", "1"}));
    if (value.type() == QVariant::ByteArray)
        QCOMPARE(reply.size(), 13 + value.toByteArray().size());
}

void tst_TcpServer::twoClients_eachGetTheirOwnReplies()
{
    connect(m_server.get(), &TcpServer::readFile, this, [this](const QString &fileName) {
        m_server->writeReply(TcpServer::fileReply(fileName == QLatin1String("good.cvn")));
    });
    connect(m_server.get(), &TcpServer::runPluginCommand, this, [this](const QStringList &command) {
        m_server->writeReply(TcpServer::commandReply(command.first().toLatin1()));
    });
    const auto first = connectClient();
    QVERIFY(first);
    const auto second = connectClient();
    QVERIFY(second);

    // The first asks while the second is the newest connection: the answer still goes back
    // to the first, and the second sees only its own.
    QCOMPARE(sendAndSettle(first.get(), "-fmissing.cvn\n"), QByteArray("\0\0\0\1", 4));
    QCOMPARE(sendAndSettle(second.get(), "-fgood.cvn\n"), QByteArray("\0\0\0\0", 4));
    QCOMPARE(sendAndSettle(first.get(), "-cone\n"), TcpServer::commandReply(QByteArray("one")));
    QCOMPARE(sendAndSettle(second.get(), "-ctwo\n"), TcpServer::commandReply(QByteArray("two")));
    QCOMPARE(first->bytesAvailable(), qint64(0));
    QCOMPARE(second->bytesAvailable(), qint64(0));
    // Outside a command there is no one to reply to.
    QVERIFY(!m_server->requestingSocket());
    QVERIFY(!m_server->writeReply("x"));
}

void tst_TcpServer::clientGone_replyDropped()
{
    int asked = 0;
    bool written = true;
    QPointer<ClientSocket> gone;
    std::unique_ptr<QTcpSocket> client;
    connect(m_server.get(), &TcpServer::readFile, this, [&](const QString &) {
        ++asked;
        // The client sends more and leaves while its file is read (a local event loop runs
        // meanwhile): the lines are taken, waiting their turn, when it ends.
        QPointer<ClientSocket> asking = m_server->requestingSocket();
        QVERIFY(asking);
        if (asked == 1) {
            send(client.get(), "-ftwo.cvn\n-v\n");
            QTRY_VERIFY_WITH_TIMEOUT(logs().contains(QStringLiteral("R[127.0.0.1]: '-v'\n")), waitMs);
        }
        client->abort();
        QTRY_COMPARE_WITH_TIMEOUT(asking->state(), QAbstractSocket::UnconnectedState, waitMs);
        // Pending deletions run here as they would in the program's local event loop; the
        // connection must still be there for its own readyRead handling to return to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(asking);
        written = m_server->writeReply(TcpServer::fileReply(true));
        gone = asking;
    });
    client = connectClient();
    QVERIFY(client);
    send(client.get(), "-fone.cvn\n");
    // The lines behind the one being carried out are carried out still; only their replies go.
    QTRY_COMPARE_WITH_TIMEOUT(asked, 2, waitMs);
    QVERIFY(!written);
    // Deleted once its lines are done.
    QTRY_VERIFY_WITH_TIMEOUT(!gone, waitMs);
    QVERIFY(!m_server->clientSocket());
    QCOMPARE(logs().count(QStringLiteral("W: reply of 4 bytes dropped: the connection has gone.\n")), 2);
    QCOMPARE(asked, 2);

    // The server goes on serving.
    const auto next = connectClient();
    QVERIFY(next);
    QCOMPARE(sendAndSettle(next.get(), QByteArray()), QByteArray());
}

void tst_TcpServer::checkedDataFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("relative") << "one.cvn" << "one.cvn";
    QTest::newRow("sub folder") << "va39/two.cvn" << "va39/two.cvn";
    QTest::newRow("absolute inside") << "<data>/one.cvn" << "one.cvn";
    QTest::newRow("upper-case suffix") << "THREE.CVN" << "THREE.CVN";
    QTest::newRow("not yet there") << "new.cvn" << "new.cvn";
    QTest::newRow("other suffix") << "notes.txt" << "";
    QTest::newRow("no suffix") << "one" << "";
    QTest::newRow("parent") << "../outside.cvn" << "";
    QTest::newRow("parent inside") << "va39/../one.cvn" << "";
    QTest::newRow("back slashes") << "..\\outside.cvn" << "";
    QTest::newRow("absolute outside") << "<outside>/outside.cvn" << "";
    QTest::newRow("link out") << "escape.cvn" << "";
    QTest::newRow("link to text") << "disguised.cvn" << "";
    QTest::newRow("carriage return") << "one.cvn\r" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_TcpServer::checkedDataFile()
{
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir top(root.path());
    QVERIFY(top.mkpath(QStringLiteral("data/va39")));
    QVERIFY(top.mkpath(QStringLiteral("outside")));
    const QString data = top.filePath(QStringLiteral("data"));
    for (const char *name : {"data/one.cvn", "data/va39/two.cvn", "data/THREE.CVN", "data/notes.txt", "data/one",
                             "outside/outside.cvn"}) {
        QFile file(top.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(top.filePath(QStringLiteral("outside/outside.cvn")), top.filePath(QStringLiteral("data/escape.cvn"))));
    QVERIFY(QFile::link(top.filePath(QStringLiteral("data/notes.txt")), top.filePath(QStringLiteral("data/disguised.cvn"))));

    fileName.replace(QLatin1String("<data>"), data).replace(QLatin1String("<outside>"), top.filePath(QStringLiteral("outside")));
    const QString canonicalData = QDir(data).canonicalPath();
    QCOMPARE(TcpServer::checkedDataFile(fileName, data),
             expected.isEmpty() ? QString() : canonicalData + QLatin1Char('/') + expected);
}

void tst_TcpServer::kill_afterTheRepliesUnderWay_data()
{
    QTest::addColumn<bool>("fromOtherClient");
    QTest::newRow("during another client's command") << true;
    QTest::newRow("behind its own reply") << false;
}

// No pass of the event loop follows a kill: a command under way ends first with its reply, and
// every reply is on its way before the kill goes out.
void tst_TcpServer::kill_afterTheRepliesUnderWay()
{
    QFETCH(bool, fromOtherClient);
    const auto first = connectClient();
    QVERIFY(first);
    const auto second = connectClient();
    QVERIFY(second);
    QStringList order;
    QByteArray sentAtKill;
    connect(m_server.get(), &TcpServer::readFile, this, [&](const QString &) {
        send(second.get(), "-k\n");
        // The file takes a while (a local event loop runs): the kill arrives meanwhile.
        const bool held = QTest::qWaitFor([&] { return logs().join(QString()).contains(QLatin1String("Ending the program")); }, waitMs);
        order << (held ? QStringLiteral("reply") : QStringLiteral("kill not held"));
        m_server->writeReply(TcpServer::fileReply(true));
    });
    connect(m_server.get(), &TcpServer::kill, this, [&] {
        order << QStringLiteral("kill");
        if (first->bytesAvailable() > 0 || first->waitForReadyRead(waitMs))
            sentAtKill = first->readAll();
    });

    send(first.get(), fromOtherClient ? "-fgood.cvn\n" : "-v\n-k\n");

    QTRY_VERIFY_WITH_TIMEOUT(order.contains(QStringLiteral("kill")), waitMs);
    QCOMPARE(order, (fromOtherClient ? QStringList{"reply", "kill"} : QStringList{"kill"}));
    QCOMPARE(sentAtKill, fromOtherClient ? TcpServer::fileReply(true) : versionBytes);
}

// A command that makes no progress does not hold "-k" for ever: at the bound the program ends,
// the command and every line that waited are said not carried out, the lines of the command's
// own client among them.
void tst_TcpServer::kill_commandThatDoesNotEnd_endsAtTheBound()
{
    constexpr int boundMs = 1000;
    m_server->setKillBound(boundMs);
    const auto first = connectClient();
    QVERIFY(first);
    const auto second = connectClient();
    QVERIFY(second);
    bool killedDuringCommand = false;
    bool killed = false;
    QSignalSpy rows(m_server.get(), &TcpServer::setData);
    connect(m_server.get(), &TcpServer::kill, this, [&] { killed = true; });
    connect(m_server.get(), &TcpServer::readFile, this, [&](const QString &) {
        // The client whose command is under way sends more: its lines are taken as they come.
        send(first.get(), "-u2 B\n");
        send(second.get(), "-k\n-u1 A\n");
        // The command waits for something that never comes (a local event loop runs).
        killedDuringCommand = QTest::qWaitFor([&] { return killed; }, 10 * boundMs);
    });
    send(first.get(), "-fone.cvn\n");
    QTRY_VERIFY_WITH_TIMEOUT(killed, 10 * boundMs);
    QVERIFY(killedDuringCommand);
    QVERIFY(logs().contains(QStringLiteral("Ending the program once what is under way and the lines before it are done; "
                                           "sooner only if what is under way makes no progress for 1 s.\n")));
    QVERIFY(logs().contains(QStringLiteral("Ending the program: what is under way has made no progress for 1 s.\n")));
    QVERIFY(logs().contains(QStringLiteral("Not carried out to its end: '-fone.cvn' from 127.0.0.1: the program is ending.\n")));
    QVERIFY(logs().contains(QStringLiteral("Not carried out: '-u1 A' from 127.0.0.1: the program is ending.\n")));
    QVERIFY(logs().contains(QStringLiteral("Not carried out: '-u2 B' from 127.0.0.1: the program is ending.\n")));
    // The connections close: nothing more of theirs is taken.
    QTRY_COMPARE_WITH_TIMEOUT(second->state(), QAbstractSocket::UnconnectedState, waitMs);
    // Nothing runs after the end, and the end is said once.
    m_server->runQueue();
    QCOMPARE(rows.count(), 0);
    QCOMPARE(logs().count(QStringLiteral("Ending the program: what is under way has made no progress for 1 s.\n")), 1);
}

// A "-k" carried out right behind another client's "-x", in the same pass: the "Ok." of the "-x"
// is on its way before the program ends, though that connection is already closing.
void tst_TcpServer::kill_rightAfterAnotherClientsClose_okGoesOutFirst()
{
    bool linkBusy = true;
    m_server->setLinkCheck([&linkBusy] { return linkBusy; });
    const auto closing = connectClient();
    QVERIFY(closing);
    const auto killer = connectClient();
    QVERIFY(killer);
    QByteArray sentAtKill;
    connect(m_server.get(), &TcpServer::kill, this, [&] {
        // Read as the client reads once the program has gone: no pass of its event loop follows.
        if (closing->bytesAvailable() > 0 || closing->waitForReadyRead(waitMs))
            sentAtKill = closing->readAll();
    });
    // Both wait for the link, in this order, and then go in one pass.
    send(closing.get(), "-x\n");
    QTRY_VERIFY_WITH_TIMEOUT(logs().contains(QStringLiteral("Carrying out '-x' once the command under way is done.\n")), waitMs);
    send(killer.get(), "-k\n");
    QTRY_VERIFY_WITH_TIMEOUT(logs().join(QString()).contains(QLatin1String("Ending the program once")), waitMs);
    linkBusy = false;
    m_server->runQueue();
    QCOMPARE(sentAtKill, QByteArray("Ok.\n"));
}

// Every line that has arrived when the program ends is said not carried out, one the server had
// not read yet included; a line that comes once it is ending is said so too, its connection is
// closed, and nothing is carried out any more.
void tst_TcpServer::kill_linesArrivingAroundTheEnd_saidNotCarriedOut()
{
    bool linkBusy = true;
    m_server->setLinkCheck([&linkBusy] { return linkBusy; });
    QSignalSpy rows(m_server.get(), &TcpServer::setData);
    const auto killer = connectClient();
    QVERIFY(killer);
    const auto other = connectClient();
    QVERIFY(other);
    send(killer.get(), "-k\n");
    QTRY_VERIFY_WITH_TIMEOUT(logs().join(QString()).contains(QLatin1String("Ending the program once")), waitMs);
    // On its way to the server, not read: no pass of the server's event loop comes in between.
    send(other.get(), "-u1 A\n");
    linkBusy = false;
    m_server->runQueue();
    QVERIFY(logs().contains(QStringLiteral("Not carried out: '-u1 A' from 127.0.0.1: the program is ending.\n")));

    const auto late = connectClient();
    QVERIFY(late);
    send(late.get(), "-u2 B\n");
    QTRY_VERIFY_WITH_TIMEOUT(logs().contains(QStringLiteral("Not carried out: '-u2 B' from 127.0.0.1: the program is ending.\n")),
                             waitMs);
    // Its connection closes as the others did at the end.
    QTRY_COMPARE_WITH_TIMEOUT(late->state(), QAbstractSocket::UnconnectedState, waitMs);
    m_server->runQueue();
    QCOMPARE(rows.count(), 0);
}

CORVANE_TEST_MAIN(tst_TcpServer)
#include "tst_tcpserver.moc"
