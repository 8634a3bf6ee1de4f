#pragma once

#include "simchip.h"

#ifndef Q_MOC_RUN
#include <QPair>
#include <QVector>
#endif

// A chip addressed through a register pointer: the first byte of a write sets the pointer,
// further bytes are written from there on and reads continue from it. Written bytes take
// effect at the stop; a repeated start drops them (the pointer stays), as on the real parts.
class SimRegisterChip : public SimChip
{
public:
    using SimChip::SimChip;

    void begin(bool read) override;
    bool write(quint8 byte) override;
    quint8 read() override;
    void end() override;

protected:
    virtual quint8 readRegister(quint8 reg) const = 0;
    virtual void storeRegister(quint8 reg, quint8 value) = 0;
    // Where the pointer goes after a byte is written (EEPROM pages roll over inside the page).
    virtual quint8 nextWritePointer(quint8 reg) const;
    virtual quint8 nextReadPointer(quint8 reg) const;

    // Rolls `reg` + 1 over inside its page of `pageSize` bytes.
    static quint8 rollInPage(quint8 reg, int pageSize);

private:
    quint8 m_pointer = 0;
    bool m_pointerPhase = false;
    QVector<QPair<quint8, quint8>> m_pending;
};
