#pragma once

#include "subassembly.h"
#include "v516c001_export.h"

// The V516C-001 transmit board on bus 1: recorder and sidetone levels and the relay I/O expander.
class V516C001_EXPORT V516c_2Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit V516c_2Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
