#pragma once

#include "sectionpanel.h"
#include "va39r04_export.h"

class QVBoxLayout;
class ScrollableGroupBox;

// The mode of operation and the function it gives each reassigned J1 and J2 contact; the
// contacts' choices follow the mode through the model.
class VA39R04_EXPORT Va39r04PinConfigPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39r04PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39r04PinConfigPanel() override;

    QVBoxLayout *modeLayout = nullptr;
    QVBoxLayout *j1Layout = nullptr;
    QVBoxLayout *j2Layout = nullptr;
    ScrollableGroupBox *modeBox = nullptr;
    ScrollableGroupBox *j1ContactsBox = nullptr;
    ScrollableGroupBox *j2ContactsBox = nullptr;
};
