#pragma once

#include "va38n01.h"
#include "va38n01_export.h"

// The VA38-N01 built with the second board revision: the VA38-N01 model on the VA38-001's
// second-revision bus interface and level copies, with the VA38-N01's panels. The statics let a
// variant's second revision chain them.
class VA38N01_EXPORT Va38N01v2 : public Va38N01
{
    Q_OBJECT

public:
    Va38N01v2();
    ~Va38N01v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va38001 *product);
    static void _createFields(Va38001 *product);
};
