#pragma once

#include "va38001.h"
#include "va38044_export.h"

// The VA38-044 built with the second board revision: the VA38-044 model on the VA38-001's
// second-revision bus interface and level copies, with the VA38-001's panels. The statics let
// a variant's second revision chain them.
class VA38044_EXPORT Va38044v2 : public Va38001
{
    Q_OBJECT

public:
    Va38044v2();
    ~Va38044v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va38001 *product);
    static void _createFields(Va38001 *product);
};
