#pragma once

#include "va39_52subassembly.h"
#include "vrx001_export.h"

// The VRX-001 second-hardware transmit board: the VA39-52 with the remote controller's labels.
class VRX001_EXPORT Vrx_52Subassembly : public Va39_52Subassembly
{
    Q_OBJECT

public:
    explicit Vrx_52Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
