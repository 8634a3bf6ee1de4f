// Fuzzes the command server's line parser: arbitrary bytes from a client on a real loopback
// connection, in pieces of the sizes the input chooses, then a closing "-x" line. Nothing may
// crash or hang, and whatever reaches the program is what the parser promises: no line feed
// inside a command's text, two words for a product command, checked rows and values, and log
// texts without control characters from the remote side. A "-k" ends the server's program: the
// next input meets the server of a new one.

#include "clientsocket.h"
#include "tcpserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int waitMs = 5000;
const QByteArray closingLine("\n-x\n");

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_tcpcommand: %s\n", what);
    std::abort();
}

void expectOneLine(const QString &text)
{
    if (text.contains(QLatin1Char('\n')))
        fail("a command's text holds a line feed");
}

TcpServer *g_server = nullptr;
// A "-k" ended the program: the next input meets a server of a new one.
bool g_ended = false;

void connectChecks(TcpServer *server)
{
    QObject::connect(server, &TcpServer::log, [](const QString &text) {
        if (!text.endsWith(QLatin1Char('\n')))
            fail("a log text without its line end");
        const QString body = text.left(text.size() - 1);
        if (ClientSocket::printable(body) != body)
            fail("a log text with control characters");
    });
    QObject::connect(server, &TcpServer::readFile, [server](const QString &fileName) {
        expectOneLine(fileName);
        TcpServer::checkedDataFile(fileName, QStringLiteral("/nonexistent/data"));
        server->writeReply(TcpServer::fileReply(fileName.size() % 2));
    });
    QObject::connect(server, &TcpServer::selectPlugin, [](const QString &name) { expectOneLine(name); });
    QObject::connect(server, &TcpServer::runPluginCommand, [server](const QStringList &command) {
        if (command.size() != 2)
            fail("a product command that is not two words");
        expectOneLine(command.join(QLatin1Char(' ')));
        server->writeReply(TcpServer::commandReply(command.at(0).toUtf8()));
    });
    QObject::connect(server, &TcpServer::setData, [](int row, const QVariant &value) {
        if (row < 0)
            fail("a negative row");
        const QString text = value.toString();
        if (value.type() != QVariant::String || ClientSocket::printable(text) != text)
            fail("a value that was not checked");
    });
}

void startServer()
{
    delete g_server;
    g_server = new TcpServer;
    if (!g_server->listenOn(0))
        fail("the server does not listen");
    connectChecks(g_server);
    QObject::connect(g_server, &TcpServer::kill, [] { g_ended = true; });
    g_ended = false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    startServer();
    return 0;
}

// The first byte chooses the piece size (1 to 16 bytes, 0 for all at once); the rest is sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int piece = data[0] % 17;
    const QByteArray bytes = QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)) + closingLine;

    QTcpSocket client;
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), g_server->serverPort());
    if (!client.waitForConnected(waitMs))
        fail("no connection");
    // Small pieces go out at once, not held back for the previous piece's acknowledgement.
    client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    for (int at = 0; at < bytes.size();) {
        const int count = piece ? qMin(piece, bytes.size() - at) : bytes.size();
        client.write(bytes.constData() + at, count);
        client.waitForBytesWritten(waitMs);
        at += count;
        QCoreApplication::processEvents();
    }
    // The closing line (or an earlier "-x") ends the connection from the server's side.
    QElapsedTimer clock;
    clock.start();
    while (client.state() != QAbstractSocket::UnconnectedState) {
        if (clock.elapsed() > waitMs)
            fail("the server did not close the connection");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        client.readAll();
    }
    // The server's side deletes itself.
    while (g_server->findChild<ClientSocket *>()) {
        if (clock.elapsed() > waitMs)
            fail("a closed connection was not deleted");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    if (g_ended)
        startServer();
    return 0;
}
