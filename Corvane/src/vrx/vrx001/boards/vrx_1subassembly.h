#pragma once

#include "va39_1subassembly.h"
#include "vrx001_export.h"

// The VRX-001 first-hardware receive board: the VA39-1 under its own name.
class VRX001_EXPORT Vrx_1Subassembly : public Va39_1Subassembly
{
    Q_OBJECT

public:
    explicit Vrx_1Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
