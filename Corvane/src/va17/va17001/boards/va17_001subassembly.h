#pragma once

#include "subassembly.h"
#include "va17001_export.h"

// The VA17-001's one configurable board on bus 0: its bridge, the I/O expander holding the
// product data header and three potentiometers. The message flash is not reached through it.
class VA17001_EXPORT Va17_001Subassembly : public Subassembly
{
public:
    explicit Va17_001Subassembly(QObject *parent = nullptr);

    QString name() const override;
    // Only the address and the register name a label: the board has one bus.
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
