#pragma once

#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>
#include <QVariant>

#include <functional>

class QHostAddress;

// One accepted connection of the command server. Commands come one per line (ended by a line
// feed; a NUL ends the line's text early); each is parsed and handed on as a signal. Text
// replies ("-v", "-x") go back on this connection; data replies are the application's.
// A line longer than any command needs, or a connection idle for minutes, ends the connection.
// A row setting ("-u") that must wait for another client's command holds this connection's
// lines, in their order, until the server resumes it.
class ClientSocket : public QTcpSocket
{
    Q_OBJECT

public:
    // No command comes near this many bytes in one line (line feed not counted).
    static constexpr int MaxLineBytes = 64 * 1024;
    // A connection without a command for this long is closed.
    static constexpr int DefaultIdleTimeoutMs = 5 * 60 * 1000;

    ClientSocket(qintptr socketDescriptor, QObject *parent, int idleTimeoutMs = DefaultIdleTimeoutMs);
    ~ClientSocket() override;

    // The peer's IPv4 address as "a.b.c.d"; 0.0.0.0 for a peer without an IPv4 form.
    QString clientAddress() const { return m_clientAddress; }

    static QString ipv4Text(const QHostAddress &address);
    // Remote text without its control characters (line ends included); checks compare with it.
    static QString printable(const QString &text);

    // Writes bytes only while the connection is up; false when they were dropped.
    bool writeReply(const QByteArray &bytes);

    // The product this client named last ("-d", or the product of a file it had read); empty
    // while it has named none.
    QString namedProduct() const { return m_namedProduct; }
    void setNamedProduct(const QString &modelCode) { m_namedProduct = modelCode; }

    // Asked before a row setting is carried out: true when it must wait (the asker then resumes
    // this connection once it may go on).
    void setHoldCheck(std::function<bool()> mustWait) { m_mustWait = std::move(mustWait); }
    // Carries out the row setting held back, then the lines behind it.
    void resumeHeld();

signals:
    void log(const QString &text);
    void readFile(const QString &fileName);
    void selectPlugin(const QString &productName);
    void reconnect();
    void runPluginCommand(const QStringList &command);
    void setData(int row, const QVariant &value);
    void kill();

public slots:
    void writeData(const QString &text);
    void readData();

protected:
    // The device-level overloads stay visible beside the slots of the same names.
    using QTcpSocket::readData;
    using QTcpSocket::writeData;

private slots:
    void connectionEnded();
    void idleTimeout();

private:
    // Handles the complete lines buffered; true when there was at least one.
    bool handleLines();
    // The end of a pass over the lines: a connection that ended meanwhile goes, an idle one
    // counts its time again.
    void linesDone(bool handled);
    void dispatch(const QString &line);
    void setRow(const QString &argument);
    // Logs the start of an overlong line and closes the connection.
    void refuseLongLine(const QByteArray &start);

    QString m_clientAddress;
    QTimer m_idleTimer;
    bool m_handlingLines = false;
    bool m_endedWhileHandling = false;
    QString m_namedProduct;
    std::function<bool()> m_mustWait;
    // A row setting waiting for its turn; the lines behind it stay buffered.
    bool m_holding = false;
    QString m_heldLine;
};
