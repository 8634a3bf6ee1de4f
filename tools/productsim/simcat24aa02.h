#pragma once

#include "simmemorychip.h"

// 256-byte EEPROM. Page writes of up to 16 bytes: the pointer rolls over inside the 16-byte
// page, so bytes past the page end overwrite its start. Reads run on through the whole memory
// and roll over from its last byte to its first. A write cycle of up to 5 ms follows the stop
// of a write with data, during which the part acknowledges nothing.
class SimCat24aa02 : public SimMemoryChip
{
public:
    static constexpr int MemorySize = 256;
    static constexpr int PageSize = 16;

    explicit SimCat24aa02(quint8 address);

    QString typeName() const override { return QStringLiteral("CAT24AA02"); }
    static constexpr qint64 WriteCycleNs = 5 * 1000 * 1000;

    bool hasWriteCycle() const override { return true; }
    // The word address alone stores nothing; data after it does.
    bool startsStore(const QByteArray &written) const override { return written.size() > 1; }
    qint64 storeTimeNs() const override { return WriteCycleNs; }

protected:
    quint8 nextWritePointer(quint8 reg) const override;
};
