#pragma once

#include "va39n70.h"
#include "va39n70_export.h"

// The VA39-N70 built with the second board revision: the VA39-N11 second-revision bus interface
// and fields, with the VA39-N70's second-revision level tables.
class VA39N70_EXPORT Va39N70v2 : public Va39N70
{
    Q_OBJECT

public:
    Va39N70v2();
    ~Va39N70v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
