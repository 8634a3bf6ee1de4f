#pragma once

#include "va38002.h"
#include "va38002_export.h"

// The VA38-002 built with the second board revision: the VA38-002 model on the VA38-001's
// second-revision bus interface and level copies, with the VA38-002's panels. The statics let a
// variant's second revision chain them.
class VA38002_EXPORT Va38002v2 : public Va38002
{
    Q_OBJECT

public:
    Va38002v2();
    ~Va38002v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va38001 *product);
    static void _createFields(Va38001 *product);
};
