#pragma once

#include "va39_52subassembly.h"
#include "va40002_export.h"

// VA40-002 the second-revision transmit board, bus 1, with the bus bridge: the VA39-52 chips,
// with the transmit levels of this product and its emergency-selection pins.
class VA40002_EXPORT Va40_52Subassembly : public Va39_52Subassembly
{
    Q_OBJECT

public:
    explicit Va40_52Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
