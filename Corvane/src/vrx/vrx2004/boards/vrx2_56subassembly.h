#pragma once

#include "vrx2_53subassembly.h"
#include "vrx2004_export.h"

// The VRX2-AV1's control board: the VRX2-53's chips and bridge under another name.
class VRX2004_EXPORT Vrx2_56Subassembly : public Vrx2_53Subassembly
{
public:
    explicit Vrx2_56Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
