#pragma once

#ifndef Q_MOC_RUN
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#endif

class QSocketNotifier;

// The pseudo-terminal the program opens as its serial port. The far (slave) end is linked
// into a program folder as ports/COM<n>; this side carries the bytes and tells every open and
// close of the far end, in order, from the kernel's file events (a close and reopen in quick
// succession is two events, never missed by a poll).
//
// The line speed of the program's bytes is taken when the program changes it, not when this
// side reads the bytes: the terminal runs in packet mode with external processing set, so a
// speed change reaches this side as an event of its own. Bytes read right after a change may
// have been sent before it; they carry both speeds.
class SimPty : public QObject
{
    Q_OBJECT

public:
    explicit SimPty(QObject *parent = nullptr);
    ~SimPty() override;

    // Creates the pseudo-terminal (raw, 9600 baud) and links it at linkPath. An entry that is
    // already there is left alone (it may name a real adapter) unless replaceLink is set and it
    // is a link; error then says why.
    bool open(const QString &linkPath, bool replaceLink, QString *error);
    // Closes the terminal and removes the link, as a product that is unplugged.
    void close();

    bool isOpen() const { return m_master >= 0; }
    bool isSlaveOpen() const { return m_opens > 0; }
    QString slaveName() const { return m_slaveName; }
    QString linkPath() const { return m_linkPath; }

    qint64 write(const QByteArray &bytes);
    // Reads what the program sent by now; drained() follows once nothing more is waiting.
    void poll();
    // The speed the program set on its end now; 0 when it is not a standard rate.
    int lineSpeed() const;

signals:
    void slaveOpened();
    void slaveClosed();
    // Bytes as the program sent them, at `speed`; `otherSpeed` is not 0 when the speed changed
    // around them and they may have been sent at that one instead.
    void received(const QByteArray &bytes, int speed, int otherSpeed);
    // Nothing more waited to be read when the last read began (checkedNs, on the monotonic
    // clock): whatever comes next was sent after that moment.
    void drained(qint64 checkedNs);

private:
    void service();
    void readMaster();
    void setOpens(int opens);

    int m_master = -1;
    int m_events = -1;
    int m_opens = 0;
    int m_speed = 0;
    int m_speedBefore = 0;
    QElapsedTimer m_speedChanged;
    QString m_slaveName;
    QString m_linkPath;
    QSocketNotifier *m_dataNotifier = nullptr;
    QSocketNotifier *m_eventNotifier = nullptr;
};
