#pragma once

#include "va39n01.h"
#include "va39n01_export.h"

// The VA39-N01 built with the second board revision: the VA39-001 second-revision bus
// interface and fields under the VA39-N01 identity.
class VA39N01_EXPORT Va39N01v2 : public Va39N01
{
    Q_OBJECT

public:
    Va39N01v2();
    ~Va39N01v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;
};
