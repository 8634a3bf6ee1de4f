#pragma once

#include "productsim_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#endif

class SimChip;

// Writes that the product acknowledges in full and then loses, for the program's verify. A
// fault is armed to hit the data write (an I2C write with bytes after its word address) that
// follows `afterWrites` further data writes it matches; `bus` and `address` (below 0: any)
// and `wordAddress` (below 0: any) choose the writes it matches:
//   KeepBytes   an EEPROM (a chip with a write cycle, or the chip `address` names) keeps its
//               old bytes;
//   KeepWiper   a potentiometer keeps its wipers (the other bytes of the write land);
//   OneByteOff  the bytes land one register past the word address the write gave;
//   LoseStore   a potentiometer write that starts a non-volatile store (an X9408 save into a
//               data register, which has no bytes after its instruction; an AD5144A copy of a
//               wiper into its EEPROM) is taken and the store lost: the chip's non-volatile
//               memory keeps what it held, its wipers what the write left.
class PRODUCTSIM_EXPORT SimWriteFaults
{
    Q_GADGET

public:
    enum Fault { KeepBytes, KeepWiper, OneByteOff, LoseStore };
    Q_ENUM(Fault)
    static constexpr int FaultCount = LoseStore + 1;
    static constexpr int Wipers = 4;

    struct Spec
    {
        Fault fault = KeepBytes;
        int afterWrites = 0;
        int bus = -1;
        int address = -1;
        int wordAddress = -1;
    };

    void arm(const Spec &spec);
    void clear();
    int armedCount() const { return m_armed.size(); }

    // The bytes of a write to chip (on bus, at its address), its word address first: the fault
    // that hits it, if any. The bridge then shifts the word address (OneByteOff), and hands what
    // kept() took before the write to restore() after the stop.
    bool take(int bus, SimChip *chip, const QByteArray &written, Fault *fault);
    // What the fault keeps of the chip, before the write; after the stop, put back.
    static QByteArray kept(Fault fault, const SimChip *chip);
    static void restore(Fault fault, SimChip *chip, const QByteArray &before);

    int injected(Fault fault) const { return m_injected[fault]; }
    QStringList log() const { return m_log; }

    static QString name(Fault fault);

private:
    struct Armed
    {
        Spec spec;
        int remaining;
    };

    static bool matches(const Spec &spec, int bus, SimChip *chip, const QByteArray &written);

    QList<Armed> m_armed;
    int m_injected[FaultCount] = {};
    QStringList m_log;
};
