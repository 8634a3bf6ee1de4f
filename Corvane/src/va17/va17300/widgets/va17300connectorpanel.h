#pragma once

#include "va17001connectorpanel.h"
#include "va17300_export.h"

// The configurable pins page with each message's sensor, analog trigger and discrete triggers.
// A right click on a tachometer's level slider asks for the level as a frequency.
class VA17300_EXPORT Va17300ConnectorPanel : public Va17001ConnectorPanel
{
    Q_OBJECT

public:
    using Va17001ConnectorPanel::Va17001ConnectorPanel;

    // In place of the VA17-001 page's triggers: four lines of two controls per message.
    void init() override;

    // Message 1 to 3; nothing unless the message's sensor is a tachometer.
    void enterSensorTachValue(const int &message);

public slots:
    void enterSensor1TachValue();
    void enterSensor2TachValue();
    void enterSensor3TachValue();
};
