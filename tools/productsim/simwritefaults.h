#pragma once

#include "productsim_export.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class SimChip;

// Writes that the product acknowledges in full and then loses, for the program's verify. A
// fault is armed to hit the data write (an I2C write with bytes after its word address) that
// follows `afterWrites` further data writes it matches; `bus` and `address` (below 0: any)
// and `wordAddress` (below 0: any) choose the writes it matches:
//   KeepBytes   an EEPROM (a chip with a write cycle, or the chip `address` names) keeps its
//               old bytes;
//   KeepWiper   a potentiometer keeps its wipers (the other bytes of the write land);
//   OneByteOff  the bytes land one register past the word address the write gave.
class PRODUCTSIM_EXPORT SimWriteFaults
{
    Q_GADGET

public:
    enum Fault { KeepBytes, KeepWiper, OneByteOff };
    Q_ENUM(Fault)
    static constexpr int FaultCount = OneByteOff + 1;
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

    // A data write to chip (on bus, at its address) starting at wordAddress: the fault that
    // hits it, if any. The bridge then shifts the word address (OneByteOff), and hands the
    // chip's image from before the write to restore() after the stop.
    bool take(int bus, SimChip *chip, quint8 wordAddress, Fault *fault);
    // After the stop: puts back what the fault keeps.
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

    static bool matches(const Spec &spec, int bus, SimChip *chip, quint8 wordAddress);

    QList<Armed> m_armed;
    int m_injected[FaultCount] = {};
    QStringList m_log;
};
