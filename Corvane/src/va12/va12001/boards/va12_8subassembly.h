#pragma once

#include "subassembly.h"
#include "va12001_export.h"

// The VA12-001 receive board on bus 0: the expander whose EEPROM holds the product data header,
// and the two users' sidetone, recorder and composite levels.
class VA12001_EXPORT Va12_8Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va12_8Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
