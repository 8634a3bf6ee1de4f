#pragma once

#include "productsim_export.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

// Faults injected into the product's replies (the "OK" greeting counts as a reply). A fault
// is armed to hit the reply that follows `afterReplies` further replies:
//   Drop     that reply loses its last byte;
//   Corrupt  its first byte is inverted;
//   Delay    it leaves `delayMs` late;
//   Silence  from it on the product neither takes in nor answers anything, until cleared;
//   Vanish   the first half of it goes out, then the product disappears from the port.
class PRODUCTSIM_EXPORT SimFaults
{
    Q_GADGET

public:
    enum Fault { Drop, Corrupt, Delay, Silence, Vanish };
    Q_ENUM(Fault)
    static constexpr int FaultCount = Vanish + 1;
    static constexpr int DefaultDelayMs = 5000;

    struct Outcome
    {
        QByteArray bytes;
        int delayMs = 0;
        bool vanish = false;
    };

    void arm(Fault fault, int afterReplies);
    // Disarms every fault and ends a silence; counts and log stay.
    void clear();
    bool silent() const { return m_silent; }
    void setDelayMs(int ms) { m_delayMs = ms; }
    int delayMs() const { return m_delayMs; }

    // Passes one reply through the armed faults.
    Outcome apply(const QByteArray &reply);

    int injected(Fault fault) const { return m_injected[fault]; }
    QStringList log() const { return m_log; }

    static QString name(Fault fault);
    static bool fromName(const QString &name, Fault *fault);

private:
    struct Armed
    {
        Fault fault;
        int remaining;
    };

    void record(Fault fault, const QString &what);

    QList<Armed> m_armed;
    bool m_silent = false;
    int m_delayMs = DefaultDelayMs;
    int m_replies = 0;
    int m_injected[FaultCount] = {};
    QStringList m_log;
};
