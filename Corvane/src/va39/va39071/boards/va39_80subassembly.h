#pragma once

#include "va39071_export.h"
#include "va39_79subassembly.h"

// The VA39-071 receive board: the VA39-79's parts and labels under its own name.
class VA39071_EXPORT Va39_80Subassembly : public Va39_79Subassembly
{
    Q_OBJECT

public:
    explicit Va39_80Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
