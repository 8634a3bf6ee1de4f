#pragma once

#include "subassembly.h"
#include "va16100_export.h"

// The VA16-1 main board, revision A (first hardware): the I/O expander with the header EEPROM
// at A0h and five ISL22343 potentiometers.
class VA16100_EXPORT Va16_1Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va16_1Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes type) const override;
};
