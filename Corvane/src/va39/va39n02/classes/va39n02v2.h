#pragma once

#include "va39n02.h"
#include "va39n02_export.h"

// The VA39-N02 built with the second board revision: the VA39-002 second-revision bus interface
// and fields under the VA39-N02 identity.
class VA39N02_EXPORT Va39N02v2 : public Va39N02
{
    Q_OBJECT

public:
    Va39N02v2();
    ~Va39N02v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
