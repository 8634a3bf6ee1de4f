/*
 * Adds printed schematic labels to what the first-revision receive board offers, looked up by chip
 * address and wiper or pin.
 */
#pragma once

#include "subassembly.h"
#include "va39001_export.h"

// VA39-001 the second-revision receive board, bus 0.
class VA39001_EXPORT Va39_51Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va39_51Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
