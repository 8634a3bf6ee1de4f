#pragma once

#include "subassembly.h"
#include "va38001_export.h"

// The VA38-001 second-revision transmit board, on bus 1, with the bus bridge.
class VA38001_EXPORT Va38_52Subassembly : public Subassembly
{
public:
    explicit Va38_52Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
