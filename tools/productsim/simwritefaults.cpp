/*
 * Picks the bus write that an armed fault hits, and puts back what that write should lose. arm()
 * queues a fault with a count of writes to let pass; take() holds each write against the queue,
 * and removes and logs the fault that hits. The caller runs kept() before the chip takes the write
 * and restore() after the stop, both with the same fault and chip.
 */
#include "simwritefaults.h"

#include "siminstructionpot.h"
#include "simivrpot.h"

#include <QMetaEnum>

namespace {

bool isPotentiometer(const SimChip *chip)
{
    return dynamic_cast<const SimIvrPot *>(chip) || dynamic_cast<const SimInstructionPot *>(chip);
}

// A write with data after its word address; a word address alone sets up a read.
bool carriesData(const QByteArray &written)
{
    return written.size() > 1;
}

} // namespace

void SimWriteFaults::arm(const Spec &spec)
{
    // A negative afterWrites counts as 0: the fault hits the first write it matches.
    m_armed.append({spec, qMax(0, spec.afterWrites)});
}

void SimWriteFaults::clear()
{
    m_armed.clear();
}

bool SimWriteFaults::matches(const Spec &spec, int bus, SimChip *chip, const QByteArray &written)
{
    if (written.isEmpty())
        return false;
    const quint8 wordAddress = quint8(written.at(0));
    if ((spec.bus >= 0 && spec.bus != bus) || (spec.address >= 0 && spec.address != chip->address())
        || (spec.wordAddress >= 0 && spec.wordAddress != wordAddress))
        return false;
    switch (spec.fault) {
    case KeepBytes:
        // When the spec names an address, a chip without a write cycle can keep its bytes too.
        return carriesData(written) && (chip->hasWriteCycle() || spec.address >= 0);
    case KeepWiper:
        return carriesData(written) && isPotentiometer(chip);
    case OneByteOff:
        return carriesData(written);
    case LoseStore:
        return dynamic_cast<const SimInstructionPot *>(chip) && chip->startsStore(written);
    }
    return false;
}

bool SimWriteFaults::take(int bus, SimChip *chip, const QByteArray &written, Fault *fault)
{
    // The oldest fault that is due wins, and those before it count the same write. With
    // afterWrites 1 and then 0 armed, a write that matches both takes the first down to 0 and is
    // hit by the second; the next one is hit by the first.
    for (int i = 0; i < m_armed.size(); ++i) {
        Armed &armed = m_armed[i];
        if (!matches(armed.spec, bus, chip, written))
            continue;
        if (armed.remaining > 0) {
            --armed.remaining;
            continue;
        }
        *fault = armed.spec.fault;
        // armed refers into the list and is gone after this, so its fault was copied out first.
        m_armed.removeAt(i);
        ++m_injected[*fault];
        m_log.append(QStringLiteral("%1: bus %2 chip %3h, write at %4h")
                         .arg(name(*fault))
                         .arg(bus)
                         .arg(QString::number(chip->address(), 16).toUpper(),
                              QString::number(quint8(written.at(0)), 16).toUpper().rightJustified(2, QLatin1Char('0'))));
        return true;
    }
    return false;
}

QByteArray SimWriteFaults::kept(Fault fault, const SimChip *chip)
{
    if (fault == LoseStore) {
        const auto *pot = dynamic_cast<const SimInstructionPot *>(chip);
        return pot ? pot->memory() : QByteArray();
    }
    return chip->peek(0, chip->imageSize());
}

void SimWriteFaults::restore(Fault fault, SimChip *chip, const QByteArray &before)
{
    switch (fault) {
    case KeepBytes:
        chip->poke(0, before);
        break;
    case KeepWiper:
        chip->poke(0, before.left(Wipers));
        break;
    case OneByteOff:
        break;
    case LoseStore:
        if (auto *pot = dynamic_cast<SimInstructionPot *>(chip))
            pot->setMemory(before);
        break;
    }
}

QString SimWriteFaults::name(Fault fault)
{
    return QString::fromLatin1(QMetaEnum::fromType<Fault>().valueToKey(fault)).toLower();
}
