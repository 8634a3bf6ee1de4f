#pragma once

#include "va20001_export.h"
#include "wirelessadaptersubassembly.h"

// The VA20-001 board: wipers 0 and 1 on the phones path, 2 and 3 on the microphone path.
class VA20001_EXPORT Va20_001Subassembly : public WirelessAdapterSubassembly
{
    Q_OBJECT

public:
    explicit Va20_001Subassembly(QObject *parent = nullptr);
};
