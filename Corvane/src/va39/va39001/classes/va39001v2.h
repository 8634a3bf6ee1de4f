#pragma once

#include "va39001.h"
#include "va39001_export.h"

// The VA39-001 built with the second board revision: the same product with the second-revision
// model and bus interface, and a readable copy of every potentiometer level. The statics let
// the second-revision variants make the same changes.
class VA39001_EXPORT Va39001v2 : public Va39001
{
    Q_OBJECT

public:
    // The I/O expander whose user memory keeps the copies, and the first register they use.
    static constexpr int ProxyBus = 1;
    static constexpr int ProxyAddress = 0xAA;
    static constexpr int FirstProxyRegister = 0x20;

    Va39001v2();
    ~Va39001v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
