#pragma once

#include "vrx2004.h"
#include "vrx2004_export.h"

// The VRX2-004 of the second hardware version: the VRX2-001 second version's bus interface and
// fields; its controls and live control stay the first version's.
class VRX2004_EXPORT Vrx2004v2 : public Vrx2004
{
    Q_OBJECT

public:
    Vrx2004v2();

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Vrx2001 *product);
    static void _createFields(Vrx2001 *product);
};
