#pragma once

#include "va39071_export.h"
#include "va39_52subassembly.h"

// The VA39-071 transmit board: the VA39-52 under its own name.
class VA39071_EXPORT Va39_71Subassembly : public Va39_52Subassembly
{
    Q_OBJECT

public:
    explicit Va39_71Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
