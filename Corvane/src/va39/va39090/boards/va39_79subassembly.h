#pragma once

#include "va39_51subassembly.h"
#include "va39090_export.h"

// The VA39-090 and VA39-091 receive board: the VA39-51 with the ICS inputs on two wipers of
// the potentiometer at 0x56.
class VA39090_EXPORT Va39_79Subassembly : public Va39_51Subassembly
{
    Q_OBJECT

public:
    static constexpr int IcsInputsAddress = 0x56;
    static constexpr int IcsInput1Wiper = 3;
    static constexpr int IcsInput2Wiper = 2;

    explicit Va39_79Subassembly(QObject *parent = nullptr);

    QString name() const override;
    QString schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes type) const override;
};
