#pragma once

#include "va39n32.h"
#include "va39n32_export.h"

// The VA39-N32 built with the second board revision: the VA39-002 second-revision bus interface
// and fields under the VA39-N32 identity.
class VA39N32_EXPORT Va39N32v2 : public Va39N32
{
    Q_OBJECT

public:
    Va39N32v2();
    ~Va39N32v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
