#pragma once

#include "subassembly.h"
#include "va17300_export.h"

// The VA17-300's analog input board: relay, sensor type and tachometer preset expanders and two
// potentiometers on bus 0, the tachometer 2 and 3 presets on bus 1. It has no bridge of its own:
// the first board's bridge switches between the buses.
class VA17300_EXPORT Va17_2Subassembly : public Subassembly
{
public:
    explicit Va17_2Subassembly(QObject *parent = nullptr);

    QString name() const override;
    // The bus, the address and the pin or wiper name a label; the field type does not.
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
