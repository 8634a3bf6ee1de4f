#pragma once

#include "sectionpanel.h"
#include "va19001_export.h"

// The VA19-001 settings: the assigned headset and its microphone and phones levels.
class VA19001_EXPORT Va19001HeadsetPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va19001HeadsetPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va19001HeadsetPanel() override;
};
