#pragma once

#include "va16100.h"
#include "va16100_export.h"

// The VA16-100 of main board revision B: its own model and interface, a 36-byte data header,
// and a copy of every used X9408 wiper level kept in the header EEPROM right after the header.
class VA16100_EXPORT Va16100v2 : public Va16100
{
    Q_OBJECT

public:
    // The DS4520 that holds the header, and the first byte of the level copies behind it.
    static constexpr int HeaderBus = 0;
    static constexpr int HeaderAddress = 0xA0;
    static constexpr int FirstCopyRegister = 0x24;
    // Only the product data CRC, the header's last 4 bytes, changes on a write.
    static constexpr int HeaderCrcBytes = 4;

    Va16100v2();
    ~Va16100v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;
    QList<DeviceCommand *> updateHeaderCommands() override;

    static void _createProductInterface(Va16100 *product);
    static void _createFields(Va16100 *product);
};
