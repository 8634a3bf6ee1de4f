#pragma once

#include "va39_51subassembly.h"
#include "va39002_export.h"

// VA39-002 the second-revision receive board, bus 0: the VA39-51 devices, with the sixth
// transceiver's receive level and the CVR select pins.
class VA39002_EXPORT Va39_56Subassembly : public Va39_51Subassembly
{
    Q_OBJECT

public:
    explicit Va39_56Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
