#pragma once

#ifndef Q_MOC_RUN
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>
#include <QVariant>
#endif

#include <functional>

// Complete here: the inline accessors convert its QPointer.
#include "clientsocket.h"

// The command server's listener: every accepted connection becomes a ClientSocket whose
// commands come out of this object's signals. A data reply ("-f", "-c") goes to the
// connection whose command is being carried out, never to another client, and is dropped when
// that connection has gone.
//
// The lines of every client are taken as they arrive and wait in one queue; they are carried out
// one at a time in arrival order, each once no operation is under way: neither a command of this
// server (which may wait in a local event loop while other lines arrive) nor one the product link
// reports (a run started from the window, a module's exchange). A line that must wait says so in
// the log. "-k" ends the program in its turn. It ends it sooner only when what is under way has
// made no progress (noteProgress) for the kill bound: an operation that goes on is never cut. The
// lines still waiting then, and every line that arrives once the program is ending, are logged as
// not carried out; the replies already due go out before the connections close.
class TcpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit TcpServer(QObject *parent = nullptr);
    ~TcpServer() override;

    // Listens on the loopback address unless another address is named.
    bool listenOn(quint16 port, const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    // How long a connection may stay without a command; for connections accepted from now on.
    void setIdleTimeout(int milliseconds);
    // How long "-k" waits for what is under way while it makes no progress; no step of an
    // operation on the unit (a reply's time-out, a chip's store) comes near it.
    static constexpr int DefaultKillBoundMs = 120 * 1000;
    void setKillBound(int milliseconds);
    // Whether an operation outside this server holds the product link; lines wait meanwhile and
    // go on at runQueue().
    void setLinkCheck(std::function<bool()> underWay) { m_linkUnderWay = std::move(underWay); }

    // The newest accepted connection; null once it has gone.
    ClientSocket *clientSocket() const { return m_clientSocket; }
    // The connection whose command is being carried out; null outside a command or once it
    // has gone.
    ClientSocket *requestingSocket() const { return m_requesting; }
    // Writes a data reply to requestingSocket(); false when there is none to write to.
    bool writeReply(const QByteArray &bytes);
    // The product the requesting connection named; empty when it named none or outside a command.
    QString requestingProduct() const;
    // Notes the product the requesting connection names from now on.
    void setRequestingProduct(const QString &modelCode);

    // The "-f" reply: a big-endian 32-bit 0 when the file was read, 1 when not.
    static QByteArray fileReply(bool read);
    // The "-c" reply: a big-endian 32-bit count of the bytes that follow, then the value in
    // the data stream's variant form (stream version 12).
    static QByteArray commandReply(const QVariant &value);
    // The file a "-f" may read: a ".cvn" file inside dataFolder (a relative name is taken
    // from there), without ".." and without control characters. Empty when refused.
    static QString checkedDataFile(const QString &fileName, const QString &dataFolder);

public slots:
    // Carries out the lines waiting, in their order, as long as nothing is under way.
    void runQueue();
    // What is under way goes on (a command sent to the unit, bytes back, a step shown): a "-k"
    // waiting counts its bound from now.
    void noteProgress();

signals:
    void log(const QString &text);
    // What becomes of a line beyond its being read (it waits, it is not carried out, the program
    // ends): the window's log shows it.
    void notice(const QString &text);
    void readFile(const QString &fileName);
    void selectPlugin(const QString &productName);
    void reconnect();
    void runPluginCommand(const QStringList &command);
    void setData(int row, const QVariant &value);
    void kill();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    // Runs a forwarded signal with the sending connection as requestingSocket().
    template<typename Emit>
    void carryOut(ClientSocket *socket, Emit emitSignal);
    // Whether a line must wait: a command or a link operation under way, or the program ending.
    bool mustWait() const;
    // A line taken by a connection joins the queue.
    void lineTaken(ClientSocket *socket, const QString &line);
    // "-k" in its turn, or once what is under way has made no progress for the bound: the lines
    // still waiting are logged as not carried out, every reply is sent, and the program ends.
    void endProgram();
    void killOverdue();
    // Qt stops accepting after a failed accept (no file descriptor left, for one): the server
    // tries again shortly, so that it serves again once connections have ended.
    void acceptFailed(QAbstractSocket::SocketError error);

    QPointer<ClientSocket> m_clientSocket;
    QPointer<ClientSocket> m_requesting;
    // Commands being carried out (nested while one waits in a local event loop).
    int m_carrying = 0;
    // The connection of each line waiting, in arrival order.
    QList<QPointer<ClientSocket>> m_queue;
    bool m_runningQueue = false;
    bool m_ending = false;
    std::function<bool()> m_linkUnderWay;
    QTimer m_killTimer;
    int m_idleTimeoutMs;
    QTimer m_resumeTimer;
    bool m_acceptFailing = false;
};
