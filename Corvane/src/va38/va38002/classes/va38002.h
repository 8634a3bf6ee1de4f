#pragma once

#include "va38002_export.h"
#include "va38044.h"

// The VA38-002 dual audio controller, first board revision: a VA38-044 without simulcast, with
// five transceivers and an unswitched receiver, sixteen panels and the VA38-044's nine sheets.
class VA38002_EXPORT Va38002 : public Va38044
{
    Q_OBJECT

public:
    // Panel ids (and list positions) that differ from the VA38-001's.
    enum Va38002PanelIds {
        Va38002SideTonesPanelId = 6,
        Va38002PaxSettingsPanelId = 7,
        Va38002PinConfigurationPanelId = 8,
        Va38002ConnectorMapPanelId = 15,
        Va38002PanelCount = 17
    };

    Va38002();
    ~Va38002() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
};
