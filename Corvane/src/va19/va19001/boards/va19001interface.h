#pragma once

#include "productinterface.h"
#include "va19001_export.h"

// The VA19-001 on its one bus: one board, no bus select; the base's command lists.
class VA19001_EXPORT Va19001Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va19001Interface(QObject *parent = nullptr);
};
