#pragma once

#include "vrx2_52subassembly.h"
#include "vrx2004_export.h"

// The VRX2-AV1's transmit board: the VRX2-52's chips under another name.
class VRX2004_EXPORT Vrx2_55Subassembly : public Vrx2_52Subassembly
{
public:
    explicit Vrx2_55Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
