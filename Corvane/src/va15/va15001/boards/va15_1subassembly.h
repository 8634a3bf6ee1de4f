#pragma once

#include "subassembly.h"
#include "va15001_export.h"

// The VA15-1 main board on bus 0: its bridge, the header EEPROM and the two potentiometers of
// the microphone and receive paths. Other products carry the same board under their own name,
// through a subclass that overrides name() only.
class VA15001_EXPORT Va15_1Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va15_1Subassembly(QObject *parent = nullptr);

    QString name() const override;
    // Only the address and the register name a label: the board has one bus, and the EEPROM
    // has no labels.
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
