#pragma once

#include "va39_51subassembly.h"
#include "vrx001_export.h"

// The VRX-001 second-hardware receive board: the VA39-51 with the remote controller's labels.
class VRX001_EXPORT Vrx_51Subassembly : public Va39_51Subassembly
{
    Q_OBJECT

public:
    explicit Vrx_51Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
