#pragma once

#include "productinterface.h"
#include "va17001_export.h"

// The VA17-001 on its one I2C bus. Only the bridge's port set-up differs from the base.
class VA17001_EXPORT Va17001Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va17001Interface(QObject *parent = nullptr);

    DeviceCommandList initializeMasterBusController() override;
};
