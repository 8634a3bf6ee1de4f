#include "simfaults.h"

#include <QMetaEnum>

void SimFaults::arm(Fault fault, int afterReplies)
{
    m_armed.append({fault, qMax(0, afterReplies)});
}

void SimFaults::clear()
{
    m_armed.clear();
    m_silent = false;
}

SimFaults::Outcome SimFaults::apply(const QByteArray &reply)
{
    Outcome outcome;
    outcome.bytes = reply;
    ++m_replies;
    if (m_silent) {
        outcome.bytes.clear();
        return outcome;
    }
    const QString hex = QString::fromLatin1(reply.toHex().toUpper());
    for (int i = 0; i < m_armed.size();) {
        Armed &armed = m_armed[i];
        if (armed.remaining > 0) {
            --armed.remaining;
            ++i;
            continue;
        }
        const Fault fault = armed.fault;
        m_armed.removeAt(i);
        switch (fault) {
        case Drop:
            outcome.bytes.chop(1);
            record(fault, QStringLiteral("%1 lost its last byte").arg(hex));
            break;
        case Corrupt:
            outcome.bytes[0] = char(~quint8(outcome.bytes.at(0)));
            record(fault, QStringLiteral("%1 sent as %2")
                              .arg(hex, QString::fromLatin1(outcome.bytes.toHex().toUpper())));
            break;
        case Delay:
            outcome.delayMs = m_delayMs;
            record(fault, QStringLiteral("%1 held back %2 ms").arg(hex).arg(m_delayMs));
            break;
        case Silence:
            m_silent = true;
            outcome.bytes.clear();
            record(fault, QStringLiteral("%1 not sent; silent from now on").arg(hex));
            return outcome;
        case Vanish:
            outcome.bytes = reply.left(reply.size() / 2);
            outcome.vanish = true;
            record(fault, QStringLiteral("%1 cut to %2 bytes; the product is gone")
                              .arg(hex)
                              .arg(outcome.bytes.size()));
            return outcome;
        }
    }
    return outcome;
}

void SimFaults::record(Fault fault, const QString &what)
{
    ++m_injected[fault];
    m_log.append(QStringLiteral("reply %1: %2: %3").arg(m_replies).arg(name(fault), what));
}

QString SimFaults::name(Fault fault)
{
    return QString::fromLatin1(QMetaEnum::fromType<Fault>().valueToKey(fault)).toLower();
}

bool SimFaults::fromName(const QString &name, Fault *fault)
{
    for (int f = 0; f < FaultCount; ++f) {
        if (SimFaults::name(Fault(f)) == name.toLower()) {
            *fault = Fault(f);
            return true;
        }
    }
    return false;
}
