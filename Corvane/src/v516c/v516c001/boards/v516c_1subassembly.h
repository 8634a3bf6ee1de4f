#pragma once

#include "subassembly.h"
#include "v516c001_export.h"

// The V516C-001 receive board on bus 1: the receive levels.
class V516C001_EXPORT V516c_1Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit V516c_1Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
