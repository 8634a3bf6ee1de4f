#pragma once

#include "va15001.h"
#include "va15bt1_export.h"

class Va15BT1BlueToothControl;
class Va15BT1SettingsPanel;
class WT32ProductModule;

// The VA15-BT1: the VA15-001 adapter with a WT32 Bluetooth module for a phone or a music
// player beside the radio. Board, interface and switch pictures are the VA15-001's. The module
// sits on the same link: each module run puts the link in direct mode at the module's speed
// and gives it back to the bridge at the end, time-out or not.
class VA15BT1_EXPORT Va15BT1 : public Va15001
{
    Q_OBJECT

public:
    Va15BT1();
    ~Va15BT1() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    void createPanel(const int &index) override;
    void setConnected(const bool &on) override;
    void mapFromEmbeddedData() override;

    // What the module last reported, onto the model and the Bluetooth area.
    void setModelDataFromBtCache();

    Va15BT1BlueToothControl *btControl = nullptr;
    // The product side of the module's runs, buttons, name and command line.
    WT32ProductModule *btModule = nullptr;

public slots:
    bool afterInitialize() override;
    bool afterRead() override;
    bool afterWrite() override;
    QVariant runCommand(const QStringList &words) override;
    QStringList commandNames() const override;

protected slots:
    void onWidgetValueChanged(const int &row) override;
    // The volume the module last reported follows the model's, so that applying the module's
    // report again (after a board write's read-back) keeps what the user chose or opened.
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;

protected:
    Va15BT1SettingsPanel *btSettingsPanel() const;
    // The module's name: the model code and the serial number last read.
    QString defaultDeviceName() const;
};
