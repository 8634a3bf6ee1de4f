#pragma once

#include "va39043.h"
#include "va39043_export.h"

// The VA39-043 built with the second board revision: the VA39-001 second-revision bus interface,
// fields and level tables. The statics let the second-revision products built on the VA39-043
// make the same changes.
class VA39043_EXPORT Va39043v2 : public Va39043
{
    Q_OBJECT

public:
    Va39043v2();
    ~Va39043v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
