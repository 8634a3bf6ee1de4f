#pragma once

#include "va17600j1.h"
#include "va17600j3_export.h"

// The second unit of the VA17-600 (messages 4 to 6): the first unit with its own model and the
// P3 and J3 pages.
class VA17600J3_EXPORT Va17600J3 : public Va17600J1
{
    Q_OBJECT

public:
    Va17600J3() = default;

    CvnProduct *create() override;
    void createModel() override;

protected:
    SectionPanel *createConnectorPanel() override;
    SectionPanel *createConnectorMapPanel() override;
};
