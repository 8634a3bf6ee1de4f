#pragma once

#include "subassembly.h"
#include "va12001_export.h"

// The VA12-001 transmit board on bus 1: the transmit and tie levels and two expanders.
class VA12001_EXPORT Va12_9Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va12_9Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
