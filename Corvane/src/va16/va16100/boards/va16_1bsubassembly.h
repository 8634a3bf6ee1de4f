#pragma once

#include "subassembly.h"
#include "va16100_export.h"

// The VA16-1 main board, revision B (second hardware): the I/O expander at A0h as on revision
// A, five X9408 potentiometers in place of the ISL22343s.
class VA16100_EXPORT Va16_1BSubassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va16_1BSubassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes type) const override;
};
