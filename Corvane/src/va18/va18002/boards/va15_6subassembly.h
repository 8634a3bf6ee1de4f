#pragma once

#include "va15_1subassembly.h"
#include "va18002_export.h"

// The VA15-1 main board as the VA18-002 carries it: the same chips and labels, its own name.
class VA18002_EXPORT Va15_6Subassembly : public Va15_1Subassembly
{
    Q_OBJECT

public:
    explicit Va15_6Subassembly(QObject *parent = nullptr);

    QString name() const override;
};
