#pragma once

#include "cvnproduct.h"
#include "va15001_export.h"

class Va15001SettingsPanel;

// The VA15-001 universal radio adapter: one non-aircraft radio onto an aircraft audio system.
// The VA15-BT1 and VA18-002 product classes derive from it.
class VA15001_EXPORT Va15001 : public CvnProduct
{
    Q_OBJECT

public:
    enum PanelIds { Setup1PanelId, Setup2PanelId, SettingsPanelId, AudioSystemsPanelId, NonAircraftRadiosPanelId,
                    ConnectorMapPanelId, PanelCount };

    Va15001();
    ~Va15001() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;

protected slots:
    // The switch pictures follow mic impedance and mic bias.
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;

protected:
    Va15001SettingsPanel *settingsPanel() const;
};
