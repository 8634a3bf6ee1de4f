#pragma once

#include "va39002.h"
#include "va40002_export.h"

// The VA40-002 audio controller with RX volume controls, first board revision: the VA39-002 with
// the pilot's emergency radio pair (its own page), its own faceplate, boards and level tables.
class VA40002_EXPORT Va40002 : public Va39002
{
    Q_OBJECT

public:
    // The emergency page takes the VA39-002's connector-map place; the maps come after it.
    enum Va40002PanelIds {
        EmergencyPanelId = 14,
        Va40002ConnectorMapPanelId = 15,
        Va40002PanelCount = 16
    };

    Va40002();
    ~Va40002() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    bool isProgrammable() override;
    void mapFromEmbeddedData() override;
};
