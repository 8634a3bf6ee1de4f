#pragma once

#include "va38_52subassembly.h"
#include "va38r62a_export.h"

// The VA38-R62A's transmit board with the bus bridge: the VA38-52 board, chips and labels, under
// its own name.
class VA38R62A_EXPORT Va38_58Subassembly : public Va38_52Subassembly
{
public:
    explicit Va38_58Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
