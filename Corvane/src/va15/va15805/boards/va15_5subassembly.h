#pragma once

#include "va15_1subassembly.h"
#include "va15805_export.h"

// The VA15-1 main board as the VA15-805 carries it: the same chips and labels, its own name.
class VA15805_EXPORT Va15_5Subassembly : public Va15_1Subassembly
{
    Q_OBJECT

public:
    explicit Va15_5Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
