#pragma once

#ifndef Q_MOC_RUN
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>
#include <QVariant>
#endif

class QHostAddress;

// One accepted connection of the command server. Commands come one per line (ended by a line
// feed; a NUL ends the line's text early); each is parsed and handed on as a signal. Text
// replies ("-v", "-x") go back on this connection; data replies are the application's.
// A line longer than any command needs, or a connection idle for minutes, ends the connection.
// Every line is taken as it arrives, whatever is under way, and waits its turn in the server's
// one queue: nothing is carried out while the bytes are read, so that a line never keeps the
// lines behind it unread. The server has it carried out (runNextLine) once no operation is under
// way. A connection that ends keeps its lines: they are carried out still, their replies dropped.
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

    // Carries out the oldest line taken and not yet carried out.
    void runNextLine();
    // The line being carried out; empty outside one.
    QString currentLine() const { return m_currentLine; }
    // Takes the complete lines that have arrived, outside the read handler (the program ends).
    void takeArrivedLines();
    // Drops the lines not yet carried out, each logged with why (the program ends: a "-k" among
    // them is done all the same).
    void dropLines(const QString &why);
    // Whether a line is the program's end ("-k").
    static bool isKill(const QString &line);

signals:
    void log(const QString &text);
    // What becomes of a line beyond its being read (not carried out): the window's log shows it.
    void notice(const QString &text);
    void readFile(const QString &fileName);
    void selectPlugin(const QString &productName);
    void reconnect();
    void runPluginCommand(const QStringList &command);
    void setData(int row, const QVariant &value);
    void kill();
    // A line taken, in arrival order; then, once every line of the pass is taken, linesTaken.
    void lineTaken(const QString &line);
    void linesTaken();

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
    // Takes the complete lines buffered; true when there was at least one.
    bool takeLines();
    // After a pass: a connection that ended goes once its lines are done, an idle one counts
    // its time again.
    void linesDone();
    void dispatch(const QString &line);
    void setRow(const QString &argument);
    // Logs the start of an overlong line and closes the connection.
    void refuseLongLine(const QByteArray &start);

    QString m_clientAddress;
    QTimer m_idleTimer;
    bool m_reading = false;
    bool m_running = false;
    bool m_ended = false;
    bool m_closeTaken = false;
    QString m_currentLine;
    QString m_namedProduct;
    // Taken and not yet carried out, in their order.
    QStringList m_lines;
};
