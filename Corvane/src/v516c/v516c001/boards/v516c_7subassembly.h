#pragma once

#include "subassembly.h"
#include "v516c001_export.h"

// The V516C-001 microphone board on bus 1: the transmit levels.
class V516C001_EXPORT V516c_7Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit V516c_7Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
