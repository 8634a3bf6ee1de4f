#pragma once

#include "productinterface.h"
#include "va14001_export.h"

// The first-version VA14-001 on its one bus: one board, no bus select.
class VA14001_EXPORT Va14001Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va14001Interface(QObject *parent = nullptr);
};
