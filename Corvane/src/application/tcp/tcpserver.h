#pragma once

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>
#include <QVariant>

// Complete here: the inline accessors convert its QPointer.
#include "clientsocket.h"

// The command server's listener: every accepted connection becomes a ClientSocket whose
// commands come out of this object's signals. A data reply ("-f", "-c") goes to the
// connection whose command is being carried out, never to another client, and is dropped when
// that connection has gone. A row setting ("-u") that arrives while another client's command is
// under way waits for it, as "-r" and "-k" do: taken meanwhile, the run would overwrite it.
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

signals:
    void log(const QString &text);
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
    // "-k": the program ends once no command is under way, every reply sent.
    void killAsked();
    void endProgram();
    // "-r": held back until no command is under way, then carried out once.
    void reconnectAsked(ClientSocket *socket);
    // Once no command is under way: the row settings held back meanwhile, in their order, then
    // the "-k" or "-r".
    void runHeldBack();
    // Qt stops accepting after a failed accept (no file descriptor left, for one): the server
    // tries again shortly, so that it serves again once connections have ended.
    void acceptFailed(QAbstractSocket::SocketError error);

    QPointer<ClientSocket> m_clientSocket;
    QPointer<ClientSocket> m_requesting;
    // Commands being carried out (nested while one waits in a local event loop).
    int m_carrying = 0;
    bool m_killPending = false;
    bool m_reconnectPending = false;
    // Connections holding a row setting, in arrival order.
    QList<QPointer<ClientSocket>> m_holding;
    bool m_runningHeldBack = false;
    int m_idleTimeoutMs;
    QTimer m_resumeTimer;
    bool m_acceptFailing = false;
};
