#pragma once

#include "va39r03.h"
#include "va39r03_export.h"

// The VA39-R03 built with the second board revision: the VA39-001 second-revision bus interface
// and fields with the VA39-R03's second-revision model.
class VA39R03_EXPORT Va39R03v2 : public Va39R03
{
    Q_OBJECT

public:
    Va39R03v2();
    ~Va39R03v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
