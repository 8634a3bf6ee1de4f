#pragma once

#include "sectionpanel.h"
#include "va39090_export.h"

// The "ICS" page: the ICS output and the two ICS input levels (and the type-1 loads level in
// R&D mode), in place of the VA39-001's tie-line settings.
class VA39090_EXPORT Va39090IcsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39090IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39090IcsPanel() override;
};
