#pragma once

#include "productinterface.h"
#include "va16100_export.h"

// The second-hardware VA16-100: the revision B main board. Its header is 36 bytes, and the
// X9408 level copies follow it in the I/O expander's EEPROM, so the expander is written from
// 24h on rather than from the 56-byte header's end.
class VA16100_EXPORT Va16100Interfacev2 : public ProductInterface
{
    Q_OBJECT

public:
    // The first EEPROM byte after the 36-byte header, and the bytes up to the next page.
    static constexpr quint8 LevelCopiesAddress = 0x24;
    static constexpr quint8 LevelCopiesHeadBytes = 4;

    explicit Va16100Interfacev2(QObject *parent = nullptr);

    DeviceCommandList writeDeviceCommands(Device *device, bool onlyDirty) override;
};
