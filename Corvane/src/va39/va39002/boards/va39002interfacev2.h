#pragma once

#include "va39001interfacev2.h"
#include "va39002_export.h"

// The second-revision VA39-002: the VA39-001 second-revision interface with the VA39-56
// receive board first.
class VA39002_EXPORT Va39002Interfacev2 : public Va39001Interfacev2
{
    Q_OBJECT

public:
    explicit Va39002Interfacev2(QObject *parent = nullptr);
};
