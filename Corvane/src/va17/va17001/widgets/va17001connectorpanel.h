#pragma once

#include "sectionpanel.h"
#include "va17001_export.h"

class QVBoxLayout;
class ScrollableGroupBox;

// The configurable pins page: what the J1 pin pairs carry, how each message's triggers fire
// and how each message plays. The messages page links here by the object name.
class VA17001_EXPORT Va17001ConnectorPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va17001ConnectorPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // Places the triggers (the VA17-300 adds its own rows first), then the three boxes.
    void init() override;

    QVBoxLayout *j1ContactsLayout = nullptr;
    QVBoxLayout *triggerLayout = nullptr;
    QVBoxLayout *playbackLayout = nullptr;
    ScrollableGroupBox *j1ContactsBox = nullptr;
    ScrollableGroupBox *triggerBox = nullptr;
    ScrollableGroupBox *playbackBox = nullptr;
};
