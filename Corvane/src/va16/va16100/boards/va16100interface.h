#pragma once

#include "productinterface.h"
#include "va16100_export.h"

// The first-hardware VA16-100 on its one bus: the revision A main board.
class VA16100_EXPORT Va16100Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va16100Interface(QObject *parent = nullptr);
};
