#pragma once

#include "va17300.h"
#include "va17600j1_export.h"

// The first unit of the VA17-600 six-channel message generator (messages 1 to 3): a VA17-300
// with its own model, connector panel, RX gain note and wiring sheets. The J3 unit derives from
// it.
class VA17600J1_EXPORT Va17600J1 : public Va17300
{
    Q_OBJECT

public:
    Va17600J1() = default;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;

protected:
    // The unit's own pages; the J3 unit gives its twins.
    virtual SectionPanel *createConnectorPanel();
    virtual SectionPanel *createConnectorMapPanel();
};
