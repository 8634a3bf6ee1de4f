#pragma once

#include "subassembly.h"
#include "va40002_export.h"

// VA40-002 the first-revision receive board, bus 0: the chips of the VA39-1 board.
class VA40002_EXPORT Va40_1Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va40_1Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
