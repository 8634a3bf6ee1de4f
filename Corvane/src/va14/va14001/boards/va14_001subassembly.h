#pragma once

#include "subassembly.h"
#include "va14001_export.h"

// The first-version VA14-001 board: the header EEPROM at A0h and the music attenuators at A2h.
class VA14001_EXPORT Va14_001Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va14_001Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes type) const override;
};
