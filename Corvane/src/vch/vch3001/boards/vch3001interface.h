#pragma once

#include "productinterface.h"
#include "vch3001_export.h"

// The control head's one board on one I2C bus, so no bus selection. Its header EEPROM holds,
// after the product data header, the two configuration data headers that a flash run writes;
// the product's own writes begin past them, at the first legend.
class VCH3001_EXPORT Vch3001Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Vch3001Interface(QObject *parent = nullptr);

    // Device 0 from the first legend's page on; every other device as the base writes it.
    DeviceCommandList writeDeviceCommands(Device *device, bool onlyDirty) override;
};
