#pragma once

#include "va38_51subassembly.h"
#include "va38r62a_export.h"

// The VA38-R62A's receive board: the VA38-51 board, chips and labels, under its own name.
class VA38R62A_EXPORT Va38_57Subassembly : public Va38_51Subassembly
{
public:
    explicit Va38_57Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
