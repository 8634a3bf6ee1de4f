#pragma once

#include "vrx001.h"
#include "vrx001_export.h"

// The VRX-001 of the second hardware version: its model, bus interface, fields and remote
// control. The statics let the second-version products built on the VRX-001 make the same
// changes.
class VRX001_EXPORT Vrx001v2 : public Vrx001
{
    Q_OBJECT

public:
    Vrx001v2();
    ~Vrx001v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;
    void createRemoteControlObject() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
