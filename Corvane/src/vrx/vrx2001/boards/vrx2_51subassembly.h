/*
 * Declares the board that Vrx2001Interfacev2 adds first, which reports its own name and the
 * schematic label of a chip's pin or wiper.
 */
#pragma once

#include "subassembly.h"
#include "vrx2001_export.h"

// The VRX2-001 second-hardware receive board.
class VRX2001_EXPORT Vrx2_51Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Vrx2_51Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;
};
