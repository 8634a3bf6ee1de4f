#pragma once

#include "va40002.h"
#include "va40002_export.h"

// The VA40-002 built with the second board revision: the second-revision model, the VA40-51 and
// VA40-52 boards and the readable copies of the potentiometer levels. The statics let the
// second-revision products built on the VA40-002 make the same changes.
class VA40002_EXPORT Va40002v2 : public Va40002
{
    Q_OBJECT

public:
    Va40002v2();
    ~Va40002v2() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createFields() override;

    static void _createProductInterface(Va39001 *product);
    static void _createFields(Va39001 *product);
};
