#pragma once

#include "subassembly.h"
#include "va39001_export.h"

// VA39-001 the first-revision transmit board, bus 1, with the bus bridge.
class VA39001_EXPORT Va39_2Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va39_2Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
