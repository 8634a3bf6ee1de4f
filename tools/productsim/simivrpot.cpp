/*
 * Adds working wipers and an access control register to a memory chip whose first four bytes are
 * the IVRs. Register writes, file loads and power cycles all keep the wipers in m_wipers, while
 * the IVRs and the general-purpose bytes stay with SimMemoryChip. The VOL bit in m_acr decides
 * whether a wiper access also concerns the IVR.
 */
#include "simivrpot.h"

namespace {

// The IVRs hold the new wiper value, the general-purpose bytes zero.
QByteArray newMemory(int generalPurposeBytes, quint8 newWiper)
{
    return QByteArray(SimIvrPot::Wipers, char(newWiper))
        + QByteArray(generalPurposeBytes, '\0');
}
}

SimIvrPot::SimIvrPot(quint8 address, int generalPurposeBytes, quint8 accessControlRegister,
                     quint8 newWiper, quint8 acrBits, quint8 newAcr)
    : SimMemoryChip(address, newMemory(generalPurposeBytes, newWiper))
    , m_acrRegister(accessControlRegister)
    , m_acrBits(acrBits)
    , m_newAcr(newAcr)
    , m_wipers(Wipers, char(newWiper))
    , m_acr(newAcr)
{
}

bool SimIvrPot::volatileWrites() const
{
    return m_acr & VolatileBit;
}

// The access control register lies past the memory.
quint8 SimIvrPot::readRegister(quint8 reg) const
{
    // With VOL clear the read goes to the IVR, not the wiper. The two differ after a volatile
    // write: IVR 40h, wiper set to 10h under VOL, VOL cleared again, and the read goes to the
    // IVR's 40h.
    if (reg < Wipers && volatileWrites())
        return quint8(m_wipers.at(reg));
    if (reg == m_acrRegister)
        return storing() ? quint8(m_acr | WriteInProgressBit) : m_acr;
    return SimMemoryChip::readRegister(reg);
}

void SimIvrPot::storeRegister(quint8 reg, quint8 value)
{
    if (reg == m_acrRegister) {
        // Bits outside the mask are dropped: with a mask of C0h, FFh is kept as C0h, so WIP cannot
        // be written.
        m_acr = value & m_acrBits;
        return;
    }
    if (reg < Wipers) {
        // Masked before both stores, so that wiper and IVR hold the same value.
        value &= wiperBits();
        m_wipers[reg] = char(value);
        if (volatileWrites())
            return;
    }
    SimMemoryChip::storeRegister(reg, value);
}

bool SimIvrPot::startsStore(const QByteArray &written) const
{
    // The first byte is the register pointer and the rest is data, so a write of the pointer alone
    // stores nothing. The pointer moves as in the write itself: under VOL, two data bytes from 03h
    // hit a volatile wiper and then 04h, which starts a store if the part has general-purpose
    // bytes.
    quint8 reg = written.isEmpty() ? 0 : quint8(written.at(0));
    for (int i = 1; i < written.size(); ++i) {
        if (reg < m_memory.size() && (reg >= Wipers || !volatileWrites()))
            return true;
        reg = nextWritePointer(reg);
    }
    return false;
}

quint8 SimIvrPot::nextReadPointer(quint8 reg) const
{
    // Runs through any gap below the access control register, then back to 0: with 15 bytes of
    // memory and the register at 10h it goes 0Eh, 0Fh, 10h, 00h.
    return reg >= m_acrRegister ? 0 : quint8(reg + 1);
}

quint8 SimIvrPot::nextWritePointer(quint8 reg) const
{
    return nextReadPointer(reg);
}

QByteArray SimIvrPot::peek(int offset, int count) const
{
    // The access control register alone, which lies past the memory.
    if (offset == m_acrRegister && count == 1)
        return QByteArray(1, char(m_acr));
    QByteArray bytes = SimMemoryChip::peek(offset, count);
    for (int i = offset; i < Wipers && i < offset + count; ++i)
        bytes[i - offset] = m_wipers.at(i);
    return bytes;
}

void SimIvrPot::poke(int offset, const QByteArray &bytes)
{
    // Sets the wiper and passes the same masked value on to the memory, whatever VOL says.
    QByteArray kept = bytes;
    for (int i = 0; i < kept.size() && offset + i < Wipers; ++i) {
        kept[i] = char(quint8(kept.at(i)) & wiperBits());
        m_wipers[offset + i] = kept.at(i);
    }
    SimMemoryChip::poke(offset, kept);
}

QJsonObject SimIvrPot::toJson() const
{
    QJsonObject object = SimMemoryChip::toJson();
    object.insert(QStringLiteral("wipers"), bytesToJson(m_wipers));
    // Only while it holds other than a power-up gives it, so that images of units as they power
    // up stay as they are.
    if (m_acr != m_newAcr)
        object.insert(QStringLiteral("accessControl"), bytesToJson(QByteArray(1, char(m_acr))));
    return object;
}

bool SimIvrPot::fromJson(const QJsonObject &object, QString *error)
{
    m_acr = m_newAcr;
    if (!SimMemoryChip::fromJson(object, error))
        return false;
    // Without "wipers" in the file this is the starting point, as after a power-up; it needs the
    // memory loaded first.
    m_wipers = m_memory.left(Wipers);
    if (!bytesFromJson(object.value(QStringLiteral("wipers")), QStringLiteral("wipers"), &m_wipers, error))
        return false;
    if (object.contains(QStringLiteral("accessControl"))) {
        QByteArray acr(1, char(m_acr));
        if (!bytesFromJson(object.value(QStringLiteral("accessControl")), QStringLiteral("accessControl"), &acr,
                           error))
            return false;
        m_acr = quint8(acr.at(0)) & m_acrBits;
    }
    return true;
}

void SimIvrPot::powerCycle()
{
    m_acr = m_newAcr;
    // A wiper value written under VOL is lost here.
    m_wipers = m_memory.left(Wipers);
}
