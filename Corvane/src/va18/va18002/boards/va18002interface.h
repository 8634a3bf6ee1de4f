#pragma once

#include "productinterface.h"
#include "va18002_export.h"

// The VA18-002 on its one bus: the VA15-6 main board, no bus select.
class VA18002_EXPORT Va18002Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va18002Interface(QObject *parent = nullptr);
};
