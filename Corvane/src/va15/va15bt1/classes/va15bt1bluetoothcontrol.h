#pragma once

#include "va15bt1_export.h"
#include "wt32bluetoothcontrol.h"

class Va15BT1Model;

// The VA15-BT1's control of its WT32 module: the gain follows the radio's mic output level and
// the volume is the model's; the module's profiles are left as the defaults set them.
class VA15BT1_EXPORT Va15BT1BlueToothControl : public WT32BlueToothControl
{
    Q_OBJECT

public:
    Va15BT1BlueToothControl(Va15BT1Model *model, QObject *parent = nullptr);

public slots:
    void setDefaults() override;
    void writeAll() override;

protected:
    QVariant getValue(const WT32BlueToothControl::CacheDataValues &key) const override;

private:
    const Va15BT1Model *va15bt1Model() const;
};
