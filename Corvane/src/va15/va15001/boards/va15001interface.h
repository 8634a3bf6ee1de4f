#pragma once

#include "productinterface.h"
#include "va15001_export.h"

// The VA15-001 on its one bus: the VA15-1 main board, no bus select. The VA15-BT1 uses it as
// it is.
class VA15001_EXPORT Va15001Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va15001Interface(QObject *parent = nullptr);
};
