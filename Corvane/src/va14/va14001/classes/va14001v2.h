#pragma once

#include "cvnproduct.h"
#include "va14001_export.h"

class Va14001SettingsPanelv2;

// The VA14-001, second hardware: settings in the board's I/O expander and memory only, no module
// control; the expander's pins also switch the adapter into its flash-update mode and back.
class VA14001_EXPORT Va14001v2 : public CvnProduct
{
    Q_OBJECT

public:
    enum PanelIds { ConnectorMapPanelId = 7, PanelCount = 9 };

    Va14001v2();
    ~Va14001v2() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    void setConnected(const bool &on) override;
    // Where the settings page stands in the panel list.
    virtual int settingsPanelIndex() const;

    // Restarts the adapter with its flash-update line pulled low (on) or released (off).
    void setFlashUpdateMode(const bool &on);

public slots:
    bool afterInitialize() override;
    bool afterRead() override;
    bool afterWrite() override;
    QVariant runCommand(const QStringList &words) override;

protected slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void onWidgetValueChanged(const int &row) override;

protected:
    Va14001SettingsPanelv2 *settingsPanel() const;
    int rowValue(int row) const;
};
