#include "simwaketimer.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

SimWakeTimer::SimWakeTimer(QObject *parent)
    : QObject(parent)
{
}

SimWakeTimer::~SimWakeTimer()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void SimWakeTimer::start(qint64 ns)
{
    if (m_fd < 0) {
        m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0)
            qFatal("SimWakeTimer: timerfd_create failed (errno %d)", errno);
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SimWakeTimer::expired);
    }
    // A zero time disarms the timer: the soonest wake-up is a ns away, already past when looked at.
    const qint64 wait = qMax<qint64>(1, ns);
    constexpr qint64 nsPerSecond = 1000000000;
    itimerspec spec = {};
    spec.it_value.tv_sec = time_t(wait / nsPerSecond);
    spec.it_value.tv_nsec = long(wait % nsPerSecond);
    if (timerfd_settime(m_fd, 0, &spec, nullptr) != 0)
        qFatal("SimWakeTimer: timerfd_settime failed (errno %d)", errno);
}

void SimWakeTimer::stop()
{
    if (m_fd < 0)
        return;
    const itimerspec disarm = {};
    if (timerfd_settime(m_fd, 0, &disarm, nullptr) != 0)
        qFatal("SimWakeTimer: timerfd_settime failed (errno %d)", errno);
}

void SimWakeTimer::expired()
{
    uint64_t expirations = 0;
    // Nothing to read: stopped or started again after the kernel woke the notifier.
    if (::read(m_fd, &expirations, sizeof expirations) != ssize_t(sizeof expirations))
        return;
    emit timeout();
}
