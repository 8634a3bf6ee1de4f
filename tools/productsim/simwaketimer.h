#pragma once

#ifndef Q_MOC_RUN
#include <QObject>
#endif

class QSocketNotifier;

// A single-shot wake-up at a time given in ns, for the simulator's pacing. A QTimer counts whole
// ms, so it would wake up to a ms early and leave the rest to be waited out by passing through
// the event loop again and again; the kernel's timer wakes this one when the time has come.
// Made on the thread that starts it first.
class SimWakeTimer : public QObject
{
    Q_OBJECT

public:
    explicit SimWakeTimer(QObject *parent = nullptr);
    ~SimWakeTimer() override;

    // Wakes in ns (at the next pass of the event loop when ns is 0 or less), in place of any
    // wake-up still to come.
    void start(qint64 ns);
    void stop();

signals:
    void timeout();

private:
    void expired();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
