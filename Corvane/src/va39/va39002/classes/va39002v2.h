#pragma once

#include "va39002.h"
#include "va39002_export.h"

// The VA39-002 built with the second board revision: the second-revision model, the VA39-56
// receive board and the readable copies of the potentiometer levels. The statics let the
// second-revision products built on the VA39-002 make the same changes.
class VA39002_EXPORT Va39002v2 : public Va39002
{
    Q_OBJECT

public:
    Va39002v2();
    ~Va39002v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
