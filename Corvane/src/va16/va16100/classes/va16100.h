#pragma once

#include "cvnproduct.h"
#include "va16100_export.h"

class Va16100SettingsPanel;

// The VA16-100 audio summing amplifier (remote mount), first hardware. Keeps the switch
// pictures of its settings panel in step with the group settings.
class VA16100_EXPORT Va16100 : public CvnProduct
{
    Q_OBJECT

public:
    enum PanelIds { Setup1PanelId = 0, Setup2PanelId, SettingsPanelId, AudioSystemsPanelId, ConnectorMapPanelId,
                    PanelCount };

    Va16100();
    ~Va16100() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    bool isProgrammable() override;

    Va16100SettingsPanel *settingsPanel() const;

protected slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;

private:
    void showSwitchPictures();
};
