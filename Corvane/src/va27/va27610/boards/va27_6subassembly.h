#pragma once

#include "va14_001subassemblyv2.h"
#include "va27610_export.h"

// The VA27-6 board: the second-version VA14-001's devices; without music input, three of its
// places carry other signals.
class VA27610_EXPORT Va27_6Subassembly : public Va14_001Subassemblyv2
{
    Q_OBJECT

public:
    explicit Va27_6Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes type) const override;
};
