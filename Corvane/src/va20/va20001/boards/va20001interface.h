#pragma once

#include "productinterface.h"
#include "va20001_export.h"

// The VA20-001 on its one bus: one board, no bus select; the base's command lists.
class VA20001_EXPORT Va20001Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va20001Interface(QObject *parent = nullptr);
};
