#pragma once

#include "subassembly.h"
#include "vch3001_export.h"

// The control head's power supply board: the bridge the product link reaches and the header
// EEPROM behind it. The Commands and Pots flash is not on this bus.
class VCH3001_EXPORT Vch3_1Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Vch3_1Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
