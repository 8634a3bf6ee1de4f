#pragma once

#include "va39_2subassembly.h"
#include "vrx001_export.h"

// The VRX-001 first-hardware transmit board: the VA39-2 under its own name.
class VRX001_EXPORT Vrx_2Subassembly : public Va39_2Subassembly
{
    Q_OBJECT

public:
    explicit Vrx_2Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
