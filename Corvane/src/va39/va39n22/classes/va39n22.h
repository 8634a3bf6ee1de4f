#pragma once

#include "va39002.h"
#include "va39n22_export.h"

// The VA39-N22 flight crew audio controller, first board revision: the VA39-002 behind an NVG
// faceplate, recording one call alert on the second alert channel, with the pin pages reduced to
// the choices that its fixed contacts leave.
class VA39N22_EXPORT Va39N22 : public Va39002
{
    Q_OBJECT

public:
    Va39N22();
    ~Va39N22() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createPanel(const int &index) override;

protected slots:
    // The call alert is recorded through the second alert channel, whichever alert is asked.
    void onEnableAlertRecord(const int &alert, const bool &enable) override;
};
