#pragma once

#include "va39001sectionpanels.h"
#include "va39002panels.h"
#include "va41001_export.h"

// The VA41-001's VA39-001 and VA39-002 pages that differ in small things only.

// The sidetone levels with the PA level back: the VA41-001 has its own artificial sidetone,
// named after legend 6.
class VA41001_EXPORT Va41001SideTonesPanel : public Va39001SideTonesPanel
{
    Q_OBJECT

public:
    explicit Va41001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va41001SideTonesPanel() override;

private:
    // The row-56 control's label, set again after the widgets object renames it.
    void nameArtificialSidetone();
};

// The pin configuration without the multi-function switch, J2 pin 6 and the third choice of
// J2 pins 11 and 12, which the VA41-001 does not have.
class VA41001_EXPORT Va41001PinConfigPanel : public Va39002PinConfigPanel
{
    Q_OBJECT

public:
    explicit Va41001PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va41001PinConfigPanel() override;

protected:
    void showEvent(QShowEvent *event) override;
};

// The VOX page with the drop-cord note for the VA41-001's one passenger ICS input.
class VA41001_EXPORT Va41001VoxPanel : public VoxPanel
{
    Q_OBJECT

public:
    explicit Va41001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va41001VoxPanel() override;
};

// The VA39-002 sheets, taken from and written under the VA41-001's folder.
class VA41001_EXPORT Va41001ConnectorMapPanel : public Va39002ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va41001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va41001ConnectorMapPanel() override;

    void init() override;
};
