#pragma once

#include "va39n11.h"
#include "va39n11_export.h"

// The VA39-N11 built with the second board revision: the VA39-001 second-revision bus interface
// and fields. The statics let the second-revision products built on the VA39-N11 do the same.
class VA39N11_EXPORT Va39N11v2 : public Va39N11
{
    Q_OBJECT

public:
    Va39N11v2();
    ~Va39N11v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
