#pragma once

#include "va19001_export.h"
#include "wirelessadaptersubassembly.h"

// The VA19-001 board: wipers 0 and 1 on the microphone path, 2 and 3 on the phones path.
class VA19001_EXPORT Va19_001Subassembly : public WirelessAdapterSubassembly
{
    Q_OBJECT

public:
    explicit Va19_001Subassembly(QObject *parent = nullptr);
};
