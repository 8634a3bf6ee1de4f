#pragma once

// How long the window's thread was held: a timer on it ticks every few milliseconds and the
// longest time between two ticks (or since the last one) is kept. Header only.

#ifndef Q_MOC_RUN
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#endif

namespace CorvaneTest {

class WindowGapWatch : public QObject
{
public:
    static constexpr int TickMs = 10;

    WindowGapWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(TickMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            m_longestMs = qMax(m_longestMs, now - m_lastMs);
            m_lastMs = now;
            ++m_ticks;
        });
        m_clock.start();
        m_timer.start();
    }

    qint64 longestGapMs() const { return qMax(m_longestMs, m_clock.elapsed() - m_lastMs); }
    int ticks() const { return m_ticks; }
    // The longest gap so far, and a new measurement from now: the test's own calls into the
    // simulated unit (which waits on the simulator's thread) stay out of it.
    qint64 takeLongestGapMs()
    {
        const qint64 longest = longestGapMs();
        restart();
        return longest;
    }
    // Starts a new measurement.
    void restart()
    {
        m_lastMs = m_clock.elapsed();
        m_longestMs = 0;
        m_ticks = 0;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastMs = 0;
    qint64 m_longestMs = 0;
    int m_ticks = 0;
};

} // namespace CorvaneTest
