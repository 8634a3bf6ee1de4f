#pragma once

#include "sectionpanel.h"
#include "va39002panels.h"
#include "va40002_export.h"

// The three panels the VA40-002 shows in a form of its own; the rest are the VA39-002's.

// The pilot's emergency radio pair.
class VA40002_EXPORT Va40002EmergPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va40002EmergPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va40002EmergPanel() override;
};

// The VA40-002 faceplate: the VA39-002 legends, each 120 pixels lower.
class VA40002_EXPORT Va40002FrontPanel : public Va39002FrontPanel
{
    Q_OBJECT

public:
    static constexpr int LegendDrop = 120;

    explicit Va40002FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va40002FrontPanel() override;
};

// The VA39-002 sheets, taken from and written under the VA40-002's folder, all at one revision.
class VA40002_EXPORT Va40002ConnectorMapPanel : public Va39002ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va40002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va40002ConnectorMapPanel() override;

    void init() override;
};
