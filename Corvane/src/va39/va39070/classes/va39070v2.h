#pragma once

#include "va39070.h"
#include "va39070_export.h"

// The VA39-070 built with the second board revision: the VA39-N11 second-revision bus interface
// and fields, with the VA39-070's second-revision level tables.
class VA39070_EXPORT Va39070v2 : public Va39070
{
    Q_OBJECT

public:
    Va39070v2();
    ~Va39070v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
