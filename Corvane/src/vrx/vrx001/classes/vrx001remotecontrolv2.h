#pragma once

#include "vrx001abstractremotecontrolv2.h"
#include "vrx001_export.h"

// Live control of a VRX-001 of the second hardware version: the first version's row mapping on
// the second generation's engine. Opening the link reads the unit's current state into the
// model.
class VRX001_EXPORT Vrx001RemoteControlv2 : public Vrx001AbstractRemoteControlv2
{
    Q_OBJECT

public:
    explicit Vrx001RemoteControlv2(CvnModel *model, QObject *parent = nullptr);

protected:
    void updateRowInDevice(const int &row) override;

public:
    void setModelData() override;
    void getModelData() override;
    bool watchDogEnabled() const override;
};
