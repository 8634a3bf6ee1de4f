#pragma once

#include "va39001interface.h"
#include "va39002_export.h"

// The first-revision VA39-002: the VA39-001 interface with the VA39-6 receive board.
class VA39002_EXPORT Va39002Interface : public Va39001Interface
{
    Q_OBJECT

public:
    explicit Va39002Interface(QObject *parent = nullptr);
};
