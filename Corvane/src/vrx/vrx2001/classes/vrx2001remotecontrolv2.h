#pragma once

#include "vrx2001abstractremotecontrolv2.h"
#include "vrx2001_export.h"

// Live control of a VRX2-001 of the second hardware version: the first version's row mapping on
// the second version's engine. Opening the link writes the model's values into the unit's
// current state.
class VRX2001_EXPORT Vrx2001RemoteControlv2 : public Vrx2001AbstractRemoteControlv2
{
    Q_OBJECT

public:
    explicit Vrx2001RemoteControlv2(CvnModel *model, QObject *parent = nullptr);
    ~Vrx2001RemoteControlv2() override;

protected:
    void updateRowInDevice(const int &row) override;

public:
    void setModelData() override;
    void getModelData() override;
    bool watchDogEnabled() const override;
};
