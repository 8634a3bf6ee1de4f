#include "clientsocket.h"

#include "vtextutils.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace {

const char lineEnd = '\n';
const QLatin1String closeCommand("-x");
const QLatin1String rowCommand("-u");
const QLatin1Char argumentSeparator(' ');
constexpr int commandLength = 2;
// How much of a refused line the log shows.
constexpr int shownBytesOfLongLine = 80;

} // namespace

ClientSocket::ClientSocket(qintptr socketDescriptor, QObject *parent, int idleTimeoutMs)
    : QTcpSocket(parent)
{
    setSocketDescriptor(socketDescriptor, ConnectedState, ReadWrite);
    connect(this, &QTcpSocket::readyRead, this, qOverload<>(&ClientSocket::readData));
    connect(this, &QTcpSocket::disconnected, this, &ClientSocket::connectionEnded);
    m_clientAddress = ipv4Text(peerAddress());
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(idleTimeoutMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &ClientSocket::idleTimeout);
    m_idleTimer.start();
}

// A connection still open is ended here, while this is whole: the base class would end it in
// its own destructor, and its disconnected() would reach connectionEnded() on a half-destroyed
// object.
ClientSocket::~ClientSocket()
{
    disconnect(this, &QTcpSocket::disconnected, this, &ClientSocket::connectionEnded);
    abort();
}

QString ClientSocket::ipv4Text(const QHostAddress &address)
{
    bool ok = false;
    const quint32 ip = address.toIPv4Address(&ok);
    const quint32 value = ok ? ip : 0;
    return QStringLiteral("%1.%2.%3.%4")
        .arg((value >> 24) & 0xff)
        .arg((value >> 16) & 0xff)
        .arg((value >> 8) & 0xff)
        .arg(value & 0xff);
}

QString ClientSocket::printable(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            result.append(c);
    }
    return result;
}

bool ClientSocket::writeReply(const QByteArray &bytes)
{
    if (state() != ConnectedState)
        return false;
    return write(bytes) == bytes.size();
}

void ClientSocket::writeData(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    QString shown = text;
    shown.remove(QLatin1Char(lineEnd));
    emit log(QStringLiteral("W: '%1' (%2 bytes)\n").arg(VTextUtils::escapeControls(shown), QString::number(bytes.size())));
    writeReply(bytes);
}

// A command may wait in a local event loop, during which the connection can end. The socket
// outlives its lines: they were sent, and are carried out though nobody reads their replies.
void ClientSocket::connectionEnded()
{
    if (m_reading || m_running || !m_lines.isEmpty())
        m_ended = true;
    else
        deleteLater();
}

void ClientSocket::idleTimeout()
{
    emit log(QStringLiteral("Closing idle connection.\n"));
    disconnectFromHost();
}

bool ClientSocket::isKill(const QString &line)
{
    return line.startsWith(QLatin1String("-k"));
}

// Only takes the lines: Qt delivers no readyRead while its handler runs, so a line carried out
// in here (a product operation waits in a local event loop) would keep this client's next lines
// unread while other clients' lines went ahead of them. The server carries them out from a
// queued call.
void ClientSocket::readData()
{
    if (m_reading)
        return;
    m_reading = true;
    const bool taken = takeLines();
    m_reading = false;
    if (taken)
        emit linesTaken();
    linesDone();
}

void ClientSocket::takeArrivedLines()
{
    if (state() == ConnectedState)
        waitForReadyRead(0);
    readData();
}

void ClientSocket::runNextLine()
{
    if (m_lines.isEmpty())
        return;
    const QString line = m_lines.takeFirst();
    const bool outer = !m_running;
    m_running = true;
    m_currentLine = line;
    dispatch(line);
    if (outer) {
        m_running = false;
        m_currentLine.clear();
    }
    linesDone();
}

void ClientSocket::dropLines(const QString &why)
{
    const QStringList dropped = m_lines;
    m_lines.clear();
    for (const QString &line : dropped) {
        // The program ends all the same: what a "-k" asks for is done.
        if (isKill(line))
            continue;
        emit notice(QStringLiteral("Not carried out: '%1' from %2: %3\n")
                        .arg(VTextUtils::escapeControls(line), m_clientAddress, why));
    }
    linesDone();
}

void ClientSocket::linesDone()
{
    if (m_reading || m_running || !m_lines.isEmpty())
        return;
    if (m_ended) {
        deleteLater();
        return;
    }
    // The idle time counts from the last command done; a partial line does not reset it.
    if (state() == ConnectedState)
        m_idleTimer.start();
}

void ClientSocket::refuseLongLine(const QByteArray &start)
{
    emit log(QStringLiteral("R[%2]: line longer than %3 bytes refused, connection closed: '%1...'\n")
                 .arg(VTextUtils::escapeControls(QString::fromUtf8(start.left(shownBytesOfLongLine))), m_clientAddress,
                      QString::number(MaxLineBytes)));
    abort();
}

// A connection that has ended still holds the lines it sent before: they are taken too.
bool ClientSocket::takeLines()
{
    bool taken = false;
    while (isOpen()) {
        if (!canReadLine()) {
            // Bytes without a line feed wait for it, but not beyond what a line may hold.
            if (bytesAvailable() > MaxLineBytes)
                refuseLongLine(peek(shownBytesOfLongLine));
            return taken;
        }
        // At most one byte past the bound: a line that does not end in it is too long.
        QByteArray raw = readLine(MaxLineBytes + 2);
        if (!raw.endsWith(lineEnd)) {
            refuseLongLine(raw);
            return taken;
        }
        // A command may run long (a local event loop): it is no idle time.
        m_idleTimer.stop();
        taken = true;
        const int nul = raw.indexOf('\0');
        if (nul >= 0)
            raw.truncate(nul);
        QString line = QString::fromUtf8(raw);
        line.remove(QLatin1Char(lineEnd));
        emit log(QStringLiteral("R[%2]: '%1'\n").arg(VTextUtils::escapeControls(line), m_clientAddress));
        // The client closes with "-x": what it sent behind it is not carried out.
        if (m_closeTaken) {
            emit notice(QStringLiteral("Not carried out: '%1' from %2: it came after '-x'.\n")
                            .arg(VTextUtils::escapeControls(line), m_clientAddress));
            continue;
        }
        m_closeTaken = line == closeCommand;
        m_lines.append(line);
        emit lineTaken(line);
    }
    return taken;
}

void ClientSocket::dispatch(const QString &line)
{
    const QStringRef command = line.leftRef(commandLength);
    const QString argument = line.mid(commandLength);
    if (line == closeCommand) {
        emit log(QStringLiteral("Closing connection.\n"));
        writeData(QStringLiteral("Ok.\n"));
        disconnectFromHost();
    } else if (command == QLatin1String("-m")) {
        emit log(QStringLiteral("%1\n").arg(VTextUtils::escapeControls(argument)));
    } else if (command == QLatin1String("-f")) {
        emit readFile(argument);
    } else if (command == QLatin1String("-d")) {
        emit selectPlugin(argument);
    } else if (command == QLatin1String("-r")) {
        emit reconnect();
    } else if (command == QLatin1String("-k")) {
        emit kill();
    } else if (command == QLatin1String("-v")) {
        writeData(QCoreApplication::applicationVersion());
    } else if (command == QLatin1String("-c")) {
        const int blank = argument.indexOf(argumentSeparator);
        if (blank < 0)
            emit runPluginCommand({argument, QString()});
        else
            emit runPluginCommand({argument.left(blank), argument.mid(blank + 1)});
    } else if (command == rowCommand) {
        emit log(QStringLiteral("%1\n").arg(VTextUtils::escapeControls(argument)));
        setRow(argument);
    } else if (line.isEmpty()) {
        emit log(QStringLiteral("Refused: an empty line is no command.\n"));
    } else if (command == closeCommand) {
        emit log(QStringLiteral("Refused: unknown command '%1': only '-x' alone closes the connection.\n")
                     .arg(VTextUtils::escapeControls(line)));
    } else {
        emit log(QStringLiteral("Refused: unknown command '%1'.\n").arg(VTextUtils::escapeControls(command.toString())));
    }
}

// "-u<row> <value>": a row that is no plain decimal number, or a value with control
// characters, is refused rather than written into some other row or into the product.
void ClientSocket::setRow(const QString &argument)
{
    const int blank = argument.indexOf(argumentSeparator);
    if (blank < 0) {
        emit log(QStringLiteral("Refused: '-u%1' gives no value: a row is set by '-u<row> <value>'.\n")
                     .arg(VTextUtils::escapeControls(argument)));
        return;
    }
    const QString rowText = argument.left(blank);
    const QString value = argument.mid(blank + 1);
    bool isNumber = !rowText.isEmpty();
    for (const QChar c : rowText)
        isNumber = isNumber && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    bool ok = false;
    const int row = isNumber ? rowText.toInt(&ok, 10) : -1;
    if (!ok) {
        emit log(QStringLiteral("Refused: row '%1' is not a row number.\n").arg(VTextUtils::escapeControls(rowText)));
        return;
    }
    if (printable(value) != value) {
        emit log(QStringLiteral("Refused: the value for row %1 holds control characters.\n").arg(row));
        return;
    }
    emit setData(row, QVariant(value));
}
