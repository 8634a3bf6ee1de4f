/*
 * Runs a programmer on a worker thread and gathers its signals for the thread that owns this
 * object. Starting the thread calls the programmer's start, and its finished signal ends the
 * thread's event loop. The programmer is not deleted here.
 */
#pragma once

#include "abstractmemoryprogrammer.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QThread>
#endif

// The owner's side: the programmer on a thread of its own, its signals collected on this thread.
class ProgrammerRun : public QObject
{
public:
    explicit ProgrammerRun(AbstractMemoryProgrammer *programmer) : m_programmer(programmer)
    {
        m_programmer->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::started, m_programmer, &AbstractMemoryProgrammer::start);
        // The QThread object lives on the owner's thread, so a queued quit would wait for the
        // owner's event loop; a direct one stops the worker at once.
        QObject::connect(m_programmer, &AbstractMemoryProgrammer::finished, &m_thread, &QThread::quit,
                         Qt::DirectConnection);
        // With this as context, signals from the worker are queued to the owner's thread, so the
        // collected fields need no lock but the owner must process events.
        QObject::connect(m_programmer, &AbstractMemoryProgrammer::finished, this, [this] {
            ++finishedCount;
            finishedOn = QThread::currentThread();
        });
        QObject::connect(m_programmer, &AbstractMemoryProgrammer::messageGenerated, this,
                         [this](const QString &text) { messages << text; });
        QObject::connect(m_programmer, &AbstractMemoryProgrammer::pageNumberChanged, this,
                         [this](int page, int count) { pages << qMakePair(page, count); });
    }
    ~ProgrammerRun() override
    {
        m_thread.quit();
        m_thread.wait();
    }

    // Runs the programmer's start once more on the same thread.
    void start()
    {
        ++m_started;
        m_thread.start();
    }
    // The thread can end before the queued finished signal is delivered, hence both conditions.
    // After a second start, m_started is 2 and this stays false until finishedCount is 2 as well.
    bool isDone() const { return m_thread.isFinished() && finishedCount == m_started; }

    int finishedCount = 0;
    QThread *finishedOn = nullptr;
    QStringList messages;
    QList<QPair<int, int>> pages;

private:
    AbstractMemoryProgrammer *m_programmer;
    QThread m_thread;
    int m_started = 0;
};
