#pragma once

#include "va39n22.h"
#include "va39n22_export.h"

// The VA39-N22 built with the second board revision: the VA39-002 second-revision bus interface
// and fields under the VA39-N22 identity.
class VA39N22_EXPORT Va39N22v2 : public Va39N22
{
    Q_OBJECT

public:
    Va39N22v2();
    ~Va39N22v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
