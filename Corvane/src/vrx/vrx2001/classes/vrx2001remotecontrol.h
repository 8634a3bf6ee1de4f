#pragma once

#include "vrx2001abstractremotecontrol.h"
#include "vrx2001_export.h"

// Live control of a VRX2-001 of the first hardware version: the first user's switch, selector
// and knob rows on the engine's values. Opening the link writes the model's values into the
// unit's current state. The statics carry the row mapping for the second version's class.
class VRX2001_EXPORT Vrx2001RemoteControl : public Vrx2001AbstractRemoteControl
{
    Q_OBJECT

public:
    // The first user's rows; the second user's are not controlled.
    enum Rows {
        FirstToggleSwitchRow = 39,
        EmerNormSwitchRow = 53,
        XmitIcsSwitchRow = 54,
        FirstRxVolumeKnobRow = 71,
        LastRxVolumeKnobRow = 84,
        IcsVolumeKnobRow = 85,
        MasterVolumeKnobRow = 86,
        VoxVolumeKnobRow = 87,
        TxRotaryKnobRow = 88
    };

    explicit Vrx2001RemoteControl(CvnModel *model, QObject *parent = nullptr);
    ~Vrx2001RemoteControl() override;

    // The value a controlled row writes (the XMIT/ICS switch's row: its XMIT line, which
    // rewrites both lines); -1 for the other rows.
    static int rowValue(const int &row);
    static void _getModelData(const CvnModel *model, QMap<int, QVariant> &values);
    static void _setModelData(CvnModel *model, const QMap<int, QVariant> &values);
    static bool _watchDogEnabled(const CvnModel *model);
    // The device write of one changed row, with every other input from the model.
    static void _updateRowInDevice(Vrx2001AbstractRemoteControl *control, const int &row);

protected:
    void updateRowInDevice(const int &row) override;

public:
    void setModelData() override;
    void getModelData() override;
    bool watchDogEnabled() const override;
};
