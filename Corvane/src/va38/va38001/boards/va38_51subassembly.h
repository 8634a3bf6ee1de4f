/*
 * Declares the receive board as a Subassembly that gives its own name and labels and keeps its
 * chip tables out of sight.
 */
#pragma once

#include "subassembly.h"
#include "va38001_export.h"

// The VA38-001 second-revision receive board, on bus 0.
class VA38001_EXPORT Va38_51Subassembly : public Subassembly
{
public:
    explicit Va38_51Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
