#pragma once

#include "va39_1subassembly.h"
#include "va39002_export.h"

// VA39-002 the first-revision receive board, bus 0: the VA39-1 devices.
class VA39002_EXPORT Va39_6Subassembly : public Va39_1Subassembly
{
    Q_OBJECT

public:
    explicit Va39_6Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
