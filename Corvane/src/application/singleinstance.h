#pragma once

#ifndef Q_MOC_RUN
#include <QSharedMemory>
#include <QString>
#endif

// The single-instance block: held from start-up until the event loop returns, so that an
// instance started later finds it. Its contents are never used; only its existence counts.
class SingleInstance
{
public:
    static const char *const Key;
    static constexpr int BlockSize = 512;

    explicit SingleInstance(const QString &key = QLatin1String(Key));

    // Creates the block; false when another running instance holds it.
    bool claim();
    bool isHeld() const { return m_memory.isAttached(); }

private:
    QSharedMemory m_memory;
};
