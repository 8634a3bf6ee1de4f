#pragma once

#include "productinterface.h"
#include "va14001_export.h"

// The second-version VA14-001 on its one bus: one board, no bus select. The other adapter
// products of the family derive from it.
class VA14001_EXPORT Va14001Interfacev2 : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va14001Interfacev2(QObject *parent = nullptr);
};
