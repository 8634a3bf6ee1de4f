#pragma once

#include "schematiclabels.h"
#include "subassembly.h"
#include "va19001_export.h"

#include <array>

// The one board of a wireless adapter (VA19-001, VA20-001) on bus 0: its bridge, the DS4520
// that holds the product data header and the equipment id, and the X95840 whose four wipers
// attenuate the microphone and phones paths. The boards differ only in their name, their
// references and which wipers drive which path.
class VA19001_EXPORT WirelessAdapterSubassembly : public Subassembly
{
    Q_OBJECT

public:
    static constexpr int Bus = 0;
    static constexpr int ExpanderAddress = 0xA0;
    static constexpr int PotentiometerAddress = 0xA2;

    struct Parts
    {
        const char *name;
        const char *bridge;
        const char *expander;
        const char *potentiometer;
        // The potentiometer's wipers 0 to 3; the DS4520 has no labels.
        std::array<SchematicLabels::Chip, 1> labels;
    };

    QString name() const override;
    // Only the address and the register name a label: the board has one bus.
    QString schematicLabel(int busNumber, int busAddress, int index,
                           Corvane::FieldTypes type) const override;

protected:
    // parts must outlive the board (a table of the subclass).
    WirelessAdapterSubassembly(const Parts &parts, QObject *parent);

private:
    const Parts &m_parts;
};
