#pragma once

// Aims one command fault at one byte of the first frame the program sends that starts with given
// bytes, once armed: the link logs each write's bytes just before they go out, and the fault is
// armed by the bytes of that write up to the byte it hits (ProductSim::aimCommandFault), so that
// it hits that byte and no other frame's.

#include "logcapture.h"
#include "productsim.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <QRegularExpression>
#endif

namespace CorvaneTest
{

class FrameAim
{
public:
    // The fault hits byte `at` of the frame that starts with `frame`; a flip flips `bit`.
    FrameAim(ProductSim &sim, LogCapture &log, const QByteArray &frame, int at, SimFaults::Fault fault, int bit = -1)
        : m_sim(sim), m_log(log), m_frame(frame), m_at(at), m_fault(fault), m_bit(bit)
    {
    }
    ~FrameAim() { m_log.setHook(nullptr); }

    // The next write that holds the frame, once a log message holding `after` was seen (at once
    // when empty), gets the fault.
    void arm(const QString &after = QString())
    {
        m_waiting = !after.isEmpty();
        m_log.setHook([this, after](const LogRecord &record) {
            static const QRegularExpression hex(QStringLiteral("^\"?([0-9A-F]+)"));
            if (m_waiting && record.message.contains(after))
                m_waiting = false;
            if (m_waiting || m_aimed || !record.function.contains(QLatin1String("writeBuffer")))
                return;
            const QRegularExpressionMatch match = hex.match(record.message);
            if (!match.hasMatch())
                return;
            const QByteArray bytes = QByteArray::fromHex(match.captured(1).toLatin1());
            const int start = bytes.indexOf(m_frame);
            if (start < 0 || start + m_at >= bytes.size())
                return;
            SimFaults::Spec spec(m_fault);
            spec.bit = m_bit;
            spec.context = bytes.left(start + m_at + 1);
            m_sim.aimCommandFault(spec);
            m_aimed = true;
        });
    }
    bool aimed() const { return m_aimed; }

private:
    ProductSim &m_sim;
    LogCapture &m_log;
    QByteArray m_frame;
    int m_at;
    SimFaults::Fault m_fault;
    int m_bit;
    bool m_aimed = false;
    bool m_waiting = false;
};

// After an aimed fault: the relay expander at bus 0, A0h holds the registers meant at F0h-F7h,
// drives no coil and leaves every relay as meant, live and after a power cycle brings back what
// its EEPROM keeps.
inline void compareRelayExpanderLiveAndAfterPowerCycle(ProductSim &sim, const QByteArray &registers,
                                                       const QMap<QString, bool> &meant)
{
    for (const bool cycled : {false, true}) {
        if (cycled)
            sim.powerCycle();
        QCOMPARE(sim.readMemory(0, 0xA0, 0xF0, 8), registers);
        QCOMPARE(sim.drivenCoils(), QStringList());
        QCOMPARE(sim.relayStates(), meant);
    }
}

} // namespace CorvaneTest
