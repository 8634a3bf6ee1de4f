#pragma once

#include "productinterface.h"
#include "va15805_export.h"

// The VA15-805 on its one bus: the VA15-5 board, no bus select.
class VA15805_EXPORT Va15805Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va15805Interface(QObject *parent = nullptr);
};
