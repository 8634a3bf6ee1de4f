#pragma once

#include "va38001.h"
#include "va38001_export.h"

// The VA38-001 built with the second board revision: the same product with the second-revision
// model and bus interface, and a readable copy of every potentiometer level. The statics let the
// second-revision classes of the VA38 variants make the same changes.
class VA38001_EXPORT Va38001v2 : public Va38001
{
    Q_OBJECT

public:
    // The transmit board's I/O expander whose user memory keeps the copies, and their first
    // register.
    static constexpr int ProxyBus = 1;
    static constexpr int ProxyAddress = 0xAA;
    static constexpr int FirstProxyRegister = 24;

    Va38001v2();
    ~Va38001v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va38001 *product);
    static void _createFields(Va38001 *product);
};
