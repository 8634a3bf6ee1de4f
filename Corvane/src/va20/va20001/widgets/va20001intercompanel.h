#pragma once

#include "sectionpanel.h"
#include "va20001_export.h"

// The VA20-001 settings: the assigned aircraft audio system and the phones and microphone levels,
// each with the adapter's fixed rated load impedance.
class VA20001_EXPORT Va20001IntercomPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va20001IntercomPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va20001IntercomPanel() override;
};
