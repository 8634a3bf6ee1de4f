#pragma once

#include "subassembly.h"
#include "v516c001_export.h"

// The V516C-001 control board on bus 0: the bridge, the EEPROM with the product data header, the
// mixing potentiometers and the control I/O expander.
class V516C001_EXPORT V516c_4Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit V516c_4Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
