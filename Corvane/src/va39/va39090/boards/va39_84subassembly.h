#pragma once

#include "va39_79subassembly.h"
#include "va39090_export.h"

// The VA39-092 receive board: the VA39-79 under its own name.
class VA39090_EXPORT Va39_84Subassembly : public Va39_79Subassembly
{
    Q_OBJECT

public:
    explicit Va39_84Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
