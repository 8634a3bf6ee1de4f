/*
 * Changes the product's replies and the bytes of the program's commands as they pass through, each
 * kind by its own queue of armed faults. arm() sorts a fault into its queue; apply() takes whole
 * replies and applyToCommand() single bytes, and both count down the faults that are not due yet
 * and take out those that strike, so a fault strikes once. A reply comes back as pieces with their
 * delays, a command byte as its new value, delay or loss. Both paths write to one log.
 */
#include "simfaults.h"

#include <algorithm>

#include <QMetaEnum>

namespace {

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// The byte a fault hits: the one asked for, kept inside the reply, or the fault's default.
int byteIndex(int asked, int fallback, int size)
{
    // An index past the end becomes the last byte: 9 in a 2-byte reply gives 1. An empty reply can
    // give 0 or -1, neither a valid index, so callers check the size first.
    return asked < 0 ? fallback : qMin(asked, qMax(0, size - 1));
}

} // namespace

void SimFaults::arm(const Spec &spec)
{
    if (hitsCommands(spec.fault)) {
        // Entry i of this list belongs to entry i of m_commandTargeted, so both must grow and
        // shrink together.
        m_commandArmed.append({spec, qMax(0, spec.afterReplies)});
        m_commandTargeted.append(false);
        return;
    }
    // A negative count becomes 0, because awaitsNextReply() looks for exactly 0.
    m_armed.append({spec, qMax(0, spec.afterReplies)});
}

// The command history stays, so a context armed later can match a run that began before the clear.
void SimFaults::clear()
{
    m_armed.clear();
    m_commandArmed.clear();
    m_commandTargeted.clear();
    m_silent = false;
}

int SimFaults::armedCount() const
{
    return m_armed.size() + m_commandArmed.size();
}

SimFaults::CommandOutcome SimFaults::applyToCommand(char byte, int position)
{
    CommandOutcome outcome;
    outcome.byte = byte;
    // The byte joins the history before the faults are looked at, so that a context can end at
    // this very byte.
    m_history.append(byte);
    if (m_history.size() > ContextKept)
        m_history.remove(0, m_history.size() - ContextKept);
    for (int i = 0; i < m_commandArmed.size();) {
        Armed &armed = m_commandArmed[i];
        // With a context neither afterReplies nor atByte plays a part: the fault is due as soon as
        // the history ends in it.
        if (!armed.spec.context.isEmpty()) {
            if (!m_history.endsWith(armed.spec.context)) {
                ++i;
                continue;
            }
            m_commandTargeted[i] = true;
        } else if (position == 0 && !m_commandTargeted.at(i)) {
            // With afterReplies 1, byte 0 of the first frame brings the count to 0 and byte 0 of
            // the second marks the fault as targeted; byte 1 of that frame is then hit.
            if (armed.remaining > 0)
                --armed.remaining;
            else
                m_commandTargeted[i] = true;
        }
        // Copied, because armed refers into the list and does not outlive the removal below.
        const Spec spec = armed.spec;
        const int at = spec.atByte < 0 ? int(DefaultCommandByte) : spec.atByte;
        // The mark stays when the position does not fit, so a frame too short for atByte leaves
        // the fault to the next one.
        if (!m_commandTargeted.at(i) || (spec.context.isEmpty() && position != at)) {
            ++i;
            continue;
        }
        m_commandArmed.removeAt(i);
        m_commandTargeted.removeAt(i);
        const QString hex = hexOf(QByteArray(1, byte));
        switch (spec.fault) {
        case CommandDrop:
            outcome.lost = true;
            record(spec.fault, QStringLiteral("command byte %1 (%2) lost").arg(position).arg(hex));
            break;
        case CommandCorrupt:
            // Corrupt and flip both start from the byte as sent, so when two hit the same byte the
            // later armed one decides; delays add up instead.
            outcome.byte = char(~quint8(byte));
            record(spec.fault, QStringLiteral("command byte %1 (%2) arrived as %3")
                                   .arg(position)
                                   .arg(hex, hexOf(QByteArray(1, outcome.byte))));
            break;
        case CommandFlip:
            // The mask keeps the shift inside the byte: bit 9 flips bit 1.
            outcome.byte = char(quint8(byte) ^ quint8(1 << ((spec.bit >= 0 ? spec.bit : DefaultFlipBit) & 7)));
            record(spec.fault, QStringLiteral("command byte %1 (%2) arrived as %3")
                                   .arg(position)
                                   .arg(hex, hexOf(QByteArray(1, outcome.byte))));
            break;
        case CommandDelay: {
            const int ms = spec.ms >= 0 ? spec.ms : DefaultCommandDelayMs;
            outcome.delayMs += ms;
            record(spec.fault, QStringLiteral("command byte %1 (%2) and those behind it held back %3 ms")
                                   .arg(position)
                                   .arg(hex)
                                   .arg(ms));
            break;
        }
        default:
            break;
        }
    }
    return outcome;
}

bool SimFaults::awaitsNextReply() const
{
    // Contexts are not looked at, since the next reply is not known yet.
    return std::any_of(m_armed.cbegin(), m_armed.cend(), [](const Armed &armed) { return armed.remaining == 0; });
}

SimFaults::Outcome SimFaults::apply(const QByteArray &reply)
{
    Outcome outcome;
    // Replies swallowed by a silence still count for the log, but no armed fault counts down on
    // them.
    ++m_replies;
    if (m_silent)
        return outcome;
    const QString hex = hexOf(reply);
    QByteArray bytes = reply;
    int delayMs = 0;
    int splitAt = -1;
    int splitMs = 0;
    int strayMs = -1;
    int repeatMs = -1;
    // Faults due on the same reply act in the order they were armed, each on the bytes the last
    // one left: "OK" (4F4B) with Corrupt and then Drop becomes B04B and then B0.
    for (int i = 0; i < m_armed.size();) {
        Armed &armed = m_armed[i];
        // Compared with the reply as it came in, so an earlier fault's change does not hide a
        // match.
        if (!armed.spec.context.isEmpty() && armed.spec.context != reply) {
            ++i;
            continue;
        }
        if (armed.remaining > 0) {
            --armed.remaining;
            ++i;
            continue;
        }
        const Spec spec = armed.spec;
        m_armed.removeAt(i);
        const int size = bytes.size();
        switch (spec.fault) {
        case Drop:
            // With no byte to lose, the fault is used up but not recorded.
            if (size > 0) {
                const int at = byteIndex(spec.atByte, size - 1, size);
                bytes.remove(at, 1);
                record(spec.fault, spec.atByte < 0 ? QStringLiteral("%1 lost its last byte").arg(hex)
                                                   : QStringLiteral("%1 lost byte %2").arg(hex).arg(at));
            }
            break;
        case Corrupt:
            if (size > 0) {
                const int at = byteIndex(spec.atByte, 0, size);
                bytes[at] = char(~quint8(bytes.at(at)));
                record(spec.fault, QStringLiteral("%1 sent as %2").arg(hex, hexOf(bytes)));
            }
            break;
        case Delay:
        case Late: {
            const int ms = spec.ms >= 0 ? spec.ms : (spec.fault == Delay ? m_delayMs : DefaultLateMs);
            delayMs += ms;
            record(spec.fault, QStringLiteral("%1 held back %2 ms").arg(hex).arg(ms));
            break;
        }
        case Silence:
            m_silent = true;
            record(spec.fault, QStringLiteral("%1 not sent; silent from now on").arg(hex));
            // Faults queued behind this one do not count this reply.
            return outcome;
        case Vanish:
            // Cut from the reply as it came in, without earlier byte faults but with the delays
            // gathered so far; of five bytes two go out.
            outcome.pieces.append({reply.left(reply.size() / 2), delayMs});
            outcome.vanish = true;
            record(spec.fault, QStringLiteral("%1 cut to %2 bytes; the product is gone")
                                   .arg(hex)
                                   .arg(reply.size() / 2));
            return outcome;
        case Insert: {
            // The position may equal the size, which appends the byte.
            const int at = spec.atByte < 0 ? size / 2 : qMin(spec.atByte, size);
            bytes.insert(at, InsertedByte);
            record(spec.fault, QStringLiteral("%1 sent as %2").arg(hex, hexOf(bytes)));
            break;
        }
        case Duplicate:
            if (size > 0) {
                const int at = byteIndex(spec.atByte, size / 2, size);
                bytes.insert(at, bytes.at(at));
                record(spec.fault, QStringLiteral("%1 sent as %2").arg(hex, hexOf(bytes)));
            }
            break;
        case Stray:
            strayMs = spec.ms >= 0 ? spec.ms : DefaultStrayMs;
            record(spec.fault, QStringLiteral("%1 followed by a stray %2 after %3 ms")
                                   .arg(hex, hexOf(QByteArray(1, StrayByte)))
                                   .arg(strayMs));
            break;
        case Split:
            // Only noted here and cut after the loop, since later faults may still change the
            // length.
            splitAt = spec.atByte < 0 ? size / 2 : spec.atByte;
            splitMs = spec.ms >= 0 ? spec.ms : DefaultSplitMs;
            record(spec.fault, QStringLiteral("%1 split before byte %2, %3 ms apart").arg(hex).arg(splitAt).arg(splitMs));
            break;
        case Repeat:
            repeatMs = spec.ms >= 0 ? spec.ms : DefaultRepeatMs;
            record(spec.fault, QStringLiteral("%1 sent twice, %2 ms apart").arg(hex).arg(repeatMs));
            break;
        case Restart:
            outcome.restart = true;
            record(spec.fault, QStringLiteral("%1 lost; the bridge restarts").arg(hex));
            return outcome;
        case CommandDrop:
        case CommandCorrupt:
        case CommandDelay:
        case CommandFlip:
            break; // armed apart, never here
        }
    }
    // A cut at 0 or beyond the last byte would leave an empty piece, so the reply then goes out
    // whole.
    if (splitAt > 0 && splitAt < bytes.size()) {
        outcome.pieces.append({bytes.left(splitAt), delayMs});
        outcome.pieces.append({bytes.mid(splitAt), delayMs + splitMs});
    } else {
        outcome.pieces.append({bytes, delayMs});
    }
    if (strayMs >= 0)
        outcome.pieces.append({QByteArray(1, StrayByte), delayMs + strayMs});
    // Timed from the second piece of a split: with 30 ms for each, the pieces leave at 0, 30 and
    // 60 ms.
    if (repeatMs >= 0)
        outcome.pieces.append({bytes, delayMs + splitMs + repeatMs});
    return outcome;
}

void SimFaults::record(Fault fault, const QString &what)
{
    ++m_injected[fault];
    // Reply faults carry the number of their own reply, counted from 1, command faults that of the
    // last reply before them.
    m_log.append(QStringLiteral("reply %1: %2: %3").arg(m_replies).arg(name(fault), what));
}

QString SimFaults::name(Fault fault)
{
    return QString::fromLatin1(QMetaEnum::fromType<Fault>().valueToKey(fault)).toLower();
}

bool SimFaults::fromName(const QString &name, Fault *fault)
{
    // Needs the enum to run from 0 without gaps and Repeat to stay its last value. An unknown name
    // leaves *fault untouched.
    for (int f = 0; f < FaultCount; ++f) {
        if (SimFaults::name(Fault(f)) == name.toLower()) {
            *fault = Fault(f);
            return true;
        }
    }
    return false;
}
