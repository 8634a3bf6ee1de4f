#include "tcpserver.h"

#include "clientsocket.h"
#include "vtextutils.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace {

// The replies' layout is fixed by the clients that read them.
constexpr QDataStream::Version replyStreamVersion = QDataStream::Qt_4_6;
static_assert(replyStreamVersion == 12, "the replies use data stream version 12");
constexpr int sizeFieldBytes = 4;
constexpr int resumeAcceptingMs = 1000;
const QLatin1String dataFileSuffix("cvn");

void prepare(QDataStream &stream)
{
    stream.setVersion(replyStreamVersion);
    stream.setByteOrder(QDataStream::BigEndian);
}

// A null array or text streams its length as FFFFFFFFh, which a client takes for a count of
// bytes to wait for: nothing goes out as an empty one, length 0.
QVariant withoutNulls(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QByteArray:
        return value.toByteArray().isNull() ? QVariant(QByteArray("")) : value;
    case QMetaType::QString:
        return value.toString().isNull() ? QVariant(QString(QLatin1String(""))) : value;
    case QMetaType::QStringList: {
        QStringList texts = value.toStringList();
        for (QString &text : texts) {
            if (text.isNull())
                text = QString(QLatin1String(""));
        }
        return texts;
    }
    default:
        return value;
    }
}

} // namespace

TcpServer::TcpServer(QObject *parent)
    : QTcpServer(parent)
    , m_idleTimeoutMs(ClientSocket::DefaultIdleTimeoutMs)
{
    m_resumeTimer.setSingleShot(true);
    m_resumeTimer.setInterval(resumeAcceptingMs);
    connect(&m_resumeTimer, &QTimer::timeout, this, &QTcpServer::resumeAccepting);
    connect(this, &QTcpServer::acceptError, this, &TcpServer::acceptFailed);
    m_killTimer.setSingleShot(true);
    m_killTimer.setInterval(DefaultKillBoundMs);
    connect(&m_killTimer, &QTimer::timeout, this, &TcpServer::killOverdue);
}

TcpServer::~TcpServer() = default;

bool TcpServer::listenOn(quint16 port, const QHostAddress &address)
{
    return listen(address, port);
}

void TcpServer::setIdleTimeout(int milliseconds)
{
    m_idleTimeoutMs = milliseconds;
}

void TcpServer::setKillBound(int milliseconds)
{
    m_killTimer.setInterval(milliseconds);
}

void TcpServer::acceptFailed(QAbstractSocket::SocketError)
{
    // Said once while it lasts: the retries would fill the log.
    if (!m_acceptFailing)
        emit log(QStringLiteral("Accepting a connection failed: %1. Trying again.\n").arg(errorString()));
    m_acceptFailing = true;
    m_resumeTimer.start();
}

template<typename Emit>
void TcpServer::carryOut(ClientSocket *socket, Emit emitSignal)
{
    const QPointer<ClientSocket> outer = m_requesting;
    m_requesting = socket;
    ++m_carrying;
    emitSignal();
    --m_carrying;
    m_requesting = outer;
}

bool TcpServer::mustWait() const
{
    return m_ending || m_carrying > 0 || (m_linkUnderWay && m_linkUnderWay());
}

void TcpServer::lineTaken(ClientSocket *socket, const QString &line)
{
    if (m_ending) {
        socket->dropLines(QStringLiteral("the program is ending."));
        return;
    }
    m_queue.append(socket);
    const bool kill = ClientSocket::isKill(line);
    if (kill && !m_killTimer.isActive())
        m_killTimer.start();
    if (!mustWait())
        return;
    if (kill) {
        emit notice(QStringLiteral("Ending the program once what is under way and the lines before it are done; sooner "
                                   "only if what is under way makes no progress for %1 s.\n")
                        .arg(m_killTimer.interval() / 1000));
    } else {
        emit notice(QStringLiteral("Carrying out '%1' once the command under way is done.\n")
                        .arg(VTextUtils::escapeControls(line)));
    }
}

// Re-entered from a command's local event loop (another connection's lines arrive): the loop
// further down the stack goes on once that command is done.
void TcpServer::runQueue()
{
    // Lines that came once the program was ending have been said not carried out: their
    // connections close, as the others did at the end.
    if (m_ending) {
        for (ClientSocket *client : findChildren<ClientSocket *>())
            client->disconnectFromHost();
        return;
    }
    if (m_runningQueue)
        return;
    m_runningQueue = true;
    while (!m_queue.isEmpty() && !mustWait()) {
        const QPointer<ClientSocket> next = m_queue.takeFirst();
        if (!next)
            continue;
        noteProgress();
        next->runNextLine();
    }
    m_runningQueue = false;
}

void TcpServer::noteProgress()
{
    if (m_killTimer.isActive())
        m_killTimer.start();
}

// For good: a program that is ending carries nothing out any more.
void TcpServer::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    m_killTimer.stop();
    const QString why = QStringLiteral("the program is ending.");
    const QList<QPointer<ClientSocket>> waiting = m_queue;
    m_queue.clear();
    for (const QPointer<ClientSocket> &client : waiting) {
        if (client)
            client->dropLines(why);
    }
    QList<QPointer<ClientSocket>> clients;
    for (ClientSocket *client : findChildren<ClientSocket *>())
        clients.append(client);
    // Lines that have arrived and were not taken yet are said too.
    for (const QPointer<ClientSocket> &client : qAsConst(clients)) {
        if (client)
            client->takeArrivedLines();
    }
    // The replies still buffered go out now, those of a connection closing after its "-x"
    // included: the program ends without another pass of the event loop, which would send them.
    // Then the connections close: nothing more of theirs is taken.
    for (const QPointer<ClientSocket> &client : qAsConst(clients)) {
        if (client && client->bytesToWrite() > 0)
            client->flush();
    }
    emit kill();
    for (const QPointer<ClientSocket> &client : qAsConst(clients)) {
        if (client)
            client->disconnectFromHost();
    }
}

void TcpServer::killOverdue()
{
    emit notice(QStringLiteral("Ending the program: what is under way has made no progress for %1 s.\n")
                    .arg(m_killTimer.interval() / 1000));
    if (m_requesting && !m_requesting->currentLine().isEmpty()) {
        emit notice(QStringLiteral("Not carried out to its end: '%1' from %2: the program is ending.\n")
                        .arg(VTextUtils::escapeControls(m_requesting->currentLine()), m_requesting->clientAddress()));
    }
    endProgram();
}

void TcpServer::incomingConnection(qintptr socketDescriptor)
{
    m_acceptFailing = false;
    emit log(QStringLiteral("Incoming connection...\n"));
    auto *socket = new ClientSocket(socketDescriptor, this, m_idleTimeoutMs);
    m_clientSocket = socket;
    connect(socket, &ClientSocket::log, this, &TcpServer::log);
    connect(socket, &ClientSocket::notice, this, &TcpServer::notice);
    connect(socket, &ClientSocket::lineTaken, this, [this, socket](const QString &line) { lineTaken(socket, line); });
    // Never from inside the socket's read handler: see ClientSocket::readData.
    connect(socket, &ClientSocket::linesTaken, this, &TcpServer::runQueue, Qt::QueuedConnection);
    connect(socket, &ClientSocket::readFile, this, [this, socket](const QString &fileName) {
        carryOut(socket, [&] { emit readFile(fileName); });
    });
    connect(socket, &ClientSocket::selectPlugin, this, [this, socket](const QString &productName) {
        carryOut(socket, [&] { emit selectPlugin(productName); });
    });
    connect(socket, &ClientSocket::reconnect, this, [this, socket] { carryOut(socket, [&] { emit reconnect(); }); });
    connect(socket, &ClientSocket::runPluginCommand, this, [this, socket](const QStringList &command) {
        carryOut(socket, [&] { emit runPluginCommand(command); });
    });
    connect(socket, &ClientSocket::setData, this, [this, socket](int row, const QVariant &value) {
        carryOut(socket, [&] { emit setData(row, value); });
    });
    connect(socket, &ClientSocket::kill, this, &TcpServer::endProgram);
}

bool TcpServer::writeReply(const QByteArray &bytes)
{
    if (!m_requesting || !m_requesting->writeReply(bytes)) {
        emit log(QStringLiteral("W: reply of %1 bytes dropped: the connection has gone.\n").arg(bytes.size()));
        return false;
    }
    return true;
}

QString TcpServer::requestingProduct() const
{
    return m_requesting ? m_requesting->namedProduct() : QString();
}

void TcpServer::setRequestingProduct(const QString &modelCode)
{
    if (m_requesting)
        m_requesting->setNamedProduct(modelCode);
}

QByteArray TcpServer::fileReply(bool read)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    prepare(stream);
    stream << qint32(read ? 0 : 1);
    return bytes;
}

QByteArray TcpServer::commandReply(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    prepare(stream);
    stream << qint32(0) << withoutNulls(value);
    stream.device()->seek(0);
    stream << qint32(bytes.size() - sizeFieldBytes);
    return bytes;
}

QString TcpServer::checkedDataFile(const QString &fileName, const QString &dataFolder)
{
    if (fileName.isEmpty() || dataFolder.isEmpty() || ClientSocket::printable(fileName) != fileName)
        return QString();
    // Clients may write Windows paths: a back slash counts as a separator here.
    QString unified = fileName;
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (unified.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return QString();
    const QDir folder(QFileInfo(dataFolder).absoluteFilePath());
    const QFileInfo file(QDir::cleanPath(folder.absoluteFilePath(unified)));
    // Links are followed: a link inside the folder must not lead out of it or to another kind
    // of file. A file that does not exist is left for the reader to fail on.
    const QString folderPath = folder.exists() ? folder.canonicalPath() : folder.absolutePath();
    const QFileInfo parent(file.absolutePath());
    const QString filePath = file.exists() ? file.canonicalFilePath()
                             : parent.exists() ? parent.canonicalFilePath() + QLatin1Char('/') + file.fileName()
                                               : file.absoluteFilePath();
    if (!filePath.startsWith(folderPath + QLatin1Char('/'))
        || QFileInfo(filePath).suffix().compare(dataFileSuffix, Qt::CaseInsensitive) != 0)
        return QString();
    return filePath;
}
