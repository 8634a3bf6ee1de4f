#pragma once

#include "va39_51subassembly.h"
#include "va40002_export.h"

// VA40-002 the second-revision receive board, bus 0: the VA39-51 chips, with the receive levels
// of this product and the emergency-selection and CVR select pins.
class VA40002_EXPORT Va40_51Subassembly : public Va39_51Subassembly
{
    Q_OBJECT

public:
    explicit Va40_51Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
