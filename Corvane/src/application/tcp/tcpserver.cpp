#include "tcpserver.h"

#include "clientsocket.h"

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
    // Commands nest when one waits in a local event loop while another client's runs.
    const QPointer<ClientSocket> outer = m_requesting;
    m_requesting = socket;
    ++m_carrying;
    emitSignal();
    --m_carrying;
    m_requesting = outer;
    if (m_carrying == 0)
        runHeldBack();
}

void TcpServer::runHeldBack()
{
    // A resumed connection's commands end here again: the loop below goes on with the next.
    if (m_runningHeldBack)
        return;
    m_runningHeldBack = true;
    while (m_carrying == 0 && !m_holding.isEmpty()) {
        const QPointer<ClientSocket> next = m_holding.takeFirst();
        if (next)
            next->resumeHeld();
    }
    m_runningHeldBack = false;
    if (m_carrying > 0)
        return;
    if (m_killPending) {
        endProgram();
    } else if (m_reconnectPending) {
        m_reconnectPending = false;
        carryOut(nullptr, [this] { emit reconnect(); });
    }
}

void TcpServer::reconnectAsked(ClientSocket *socket)
{
    // Another client's command waits for the product: a reconnect now would cut it.
    if (m_carrying > 0) {
        if (!m_reconnectPending)
            emit log(QStringLiteral("Reconnecting once the command under way is done.\n"));
        m_reconnectPending = true;
        return;
    }
    carryOut(socket, [this] { emit reconnect(); });
}

void TcpServer::killAsked()
{
    // A command under way (another client's, waiting for the product) ends first, with its reply.
    if (m_carrying > 0) {
        if (!m_killPending)
            emit log(QStringLiteral("Ending the program once the command under way is done.\n"));
        m_killPending = true;
        return;
    }
    endProgram();
}

void TcpServer::endProgram()
{
    m_killPending = false;
    // The replies still buffered go out now: the program ends without another pass of the event
    // loop, which would send them.
    for (ClientSocket *client : findChildren<ClientSocket *>()) {
        if (client->state() == QAbstractSocket::ConnectedState)
            client->flush();
    }
    emit kill();
}

void TcpServer::incomingConnection(qintptr socketDescriptor)
{
    m_acceptFailing = false;
    emit log(QStringLiteral("Incoming connection...\n"));
    auto *socket = new ClientSocket(socketDescriptor, this, m_idleTimeoutMs);
    m_clientSocket = socket;
    socket->setHoldCheck([this, socket] {
        if (m_carrying == 0)
            return false;
        m_holding.append(socket);
        return true;
    });
    connect(socket, &ClientSocket::log, this, &TcpServer::log);
    connect(socket, &ClientSocket::readFile, this, [this, socket](const QString &fileName) {
        carryOut(socket, [&] { emit readFile(fileName); });
    });
    connect(socket, &ClientSocket::selectPlugin, this, [this, socket](const QString &productName) {
        carryOut(socket, [&] { emit selectPlugin(productName); });
    });
    connect(socket, &ClientSocket::reconnect, this, [this, socket] { reconnectAsked(socket); });
    connect(socket, &ClientSocket::runPluginCommand, this, [this, socket](const QStringList &command) {
        carryOut(socket, [&] { emit runPluginCommand(command); });
    });
    connect(socket, &ClientSocket::setData, this, [this, socket](int row, const QVariant &value) {
        carryOut(socket, [&] { emit setData(row, value); });
    });
    connect(socket, &ClientSocket::kill, this, &TcpServer::killAsked);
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
