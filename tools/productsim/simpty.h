#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

// The pseudo-terminal the program opens as its serial port. The far (slave) end is linked
// into a program folder as ports/COM<n>; this side watches it being opened and closed (a
// closed slave shows as a hang-up on the master) and carries the bytes.
class SimPty : public QObject
{
    Q_OBJECT

public:
    explicit SimPty(QObject *parent = nullptr);
    ~SimPty() override;

    // Creates the pseudo-terminal (raw, 9600 baud) and links it at linkPath, replacing an
    // older link there (never a file that is not a link).
    bool open(const QString &linkPath, QString *error);
    // Closes the terminal and removes the link, as a product that is unplugged.
    void close();

    bool isOpen() const { return m_master >= 0; }
    bool isSlaveOpen() const { return m_slaveOpen; }
    QString slaveName() const { return m_slaveName; }
    QString linkPath() const { return m_linkPath; }

    qint64 write(const QByteArray &bytes);
    // The speed the program set on its end; 0 when it is not a standard rate.
    int lineSpeed() const;

signals:
    void slaveOpened();
    void slaveClosed();
    void received(const QByteArray &bytes);

private:
    void watchSlave();
    void readMaster();
    void markClosed();

    int m_master = -1;
    bool m_slaveOpen = false;
    QString m_slaveName;
    QString m_linkPath;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_watch = nullptr;
};
