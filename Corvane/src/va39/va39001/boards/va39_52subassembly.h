#pragma once

#include "subassembly.h"
#include "va39001_export.h"

// VA39-001 the second-revision transmit board, bus 1, with the bus bridge.
class VA39001_EXPORT Va39_52Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va39_52Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
