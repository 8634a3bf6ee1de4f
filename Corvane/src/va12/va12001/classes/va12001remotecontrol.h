#pragma once

#include "va12001_export.h"
#include "vrx2001remotecontrolv2.h"

// Live control of a VA12-001 over the product-control port: the virtual panel's rows on the
// VRX2-001 second-generation engine, whose control hardware the unit shares. Opening the link
// writes the model's values into the unit's current state.
class VA12001_EXPORT Va12001RemoteControl : public Vrx2001RemoteControlv2
{
    Q_OBJECT

public:
    // The XMIT/ICS switch's row: its two lines as one three-position value.
    static constexpr int XmitIcsSwitchRow = 51;

    explicit Va12001RemoteControl(CvnModel *model, QObject *parent = nullptr);
    ~Va12001RemoteControl() override;

    // The value a virtual-panel row writes (the XMIT/ICS switch's row: its XMIT line, which
    // rewrites both lines); -1 for every other row.
    static int rowValue(const int &row);

protected:
    // The one value of the row, with every other input from the model; other rows write nothing.
    void updateRowInDevice(const int &row) override;

public:
    void setModelData() override;
    void getModelData() override;
    bool watchDogEnabled() const override;
};
