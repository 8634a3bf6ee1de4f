#pragma once

#include "va39r04.h"
#include "va39r04_export.h"

// The VA39-R04 built with the second board revision: the VA39-001 second-revision bus
// interface and fields with the R04's second-revision model.
class VA39R04_EXPORT Va39R04v2 : public Va39R04
{
    Q_OBJECT

public:
    Va39R04v2();
    ~Va39R04v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
