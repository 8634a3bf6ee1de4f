#pragma once

#include "subassembly.h"
#include "va39001_export.h"

// VA39-001 the first-revision receive board, bus 0.
class VA39001_EXPORT Va39_1Subassembly : public Subassembly
{
    Q_OBJECT

public:
    explicit Va39_1Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
