#pragma once

#include "subassembly.h"
#include "va14001_export.h"

// The second-version VA14-001 board: the I/O expander at A0h, whose user memory holds the
// header and the settings bytes, and the level potentiometer at A2h.
class VA14001_EXPORT Va14_001Subassemblyv2 : public Subassembly
{
    Q_OBJECT

public:
    explicit Va14_001Subassemblyv2(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes type) const override;
};
