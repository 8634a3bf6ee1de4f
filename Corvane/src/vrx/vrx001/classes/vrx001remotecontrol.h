#pragma once

#include "vrx001abstractremotecontrol.h"
#include "vrx001_export.h"

// Live control of a VRX-001 of the first hardware version: the virtual front panel's rows 107
// to 134 on the engine's value codes. Opening the link writes the model's values into the
// unit's current state. The statics carry the row mapping for the second version's class and
// the products built on the VRX-001.
class VRX001_EXPORT Vrx001RemoteControl : public Vrx001AbstractRemoteControl
{
    Q_OBJECT

public:
    explicit Vrx001RemoteControl(CvnModel *model, QObject *parent = nullptr);

    // The value code of a remote-controlled row; -1 for the others.
    static int rowValue(const int &row);
    static void _getModelData(const CvnModel *model, QMap<int, QVariant> &values);
    static void _setModelData(CvnModel *model, const QMap<int, QVariant> &values);
    static bool _watchDogEnabled(const CvnModel *model);

protected:
    void updateRowInDevice(const int &row) override;

public:
    void setModelData() override;
    void getModelData() override;
    bool watchDogEnabled() const override;
};
