#pragma once

#include "cvnproduct.h"
#include "va14001_export.h"

class Va14001BlueToothControl;
class Va14001SettingsPanel;
class WT32ProductModule;

// The VA14-001 universal radio adapter, first hardware: the board's memory and potentiometer
// through the bridge, and the Bluetooth module on the same link, which the product switches to
// direct mode for the length of each module run. The module's reported values override the
// model rows that live only in the module.
class VA14001_EXPORT Va14001 : public CvnProduct
{
    Q_OBJECT

public:
    enum PanelIds { Setup1PanelId = 0, Setup2PanelId, SettingsPanelId, AudioSystemsPanelId, MusicSystemsPanelId,
                    BluetoothDevicesPanelId, SerialDataDevicesPanelId, ConnectorMapPanelId, PanelCount };

    Va14001();
    ~Va14001() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    void setConnected(const bool &on) override;
    void mapFromEmbeddedData() override;

    void setModelDataFromBtCache();

    Va14001BlueToothControl *btControl = nullptr;
    // The product side of the module's runs, buttons, name and command line.
    WT32ProductModule *btModule = nullptr;

public slots:
    bool afterInitialize() override;
    bool afterRead() override;
    bool afterWrite() override;
    QVariant runCommand(const QStringList &words) override;
    QStringList commandNames() const override;

protected slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void onWidgetValueChanged(const int &row) override;

protected:
    Va14001SettingsPanel *settingsPanel() const;
    int rowValue(int row) const;
    void setRowValue(int row, const QVariant &value);
    // The name the adapter's module takes: the model code and the serial number last read.
    QString defaultDeviceName() const;

protected slots:
    // A setting the user changed: the cache holds the value that goes to the module, so that
    // applying the cache again keeps the user's change.
    void agreeCacheWithRow(const int &row);
};
