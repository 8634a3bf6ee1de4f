#pragma once

#include "subassembly.h"
#include "va40002_export.h"

// VA40-002 the first-revision transmit board, bus 1, with the bus bridge: the chips of the
// VA39-2 board.
class VA40002_EXPORT Va40_2Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va40_2Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
