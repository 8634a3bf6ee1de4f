#pragma once

#include "va17300_export.h"
#include "va17_001subassembly.h"

// The VA17-001 message generator board as the VA17-300's first board: the same chips and labels
// under the VA17-300's board name.
class VA17300_EXPORT Va17_1Subassembly : public Va17_001Subassembly
{
public:
    explicit Va17_1Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
