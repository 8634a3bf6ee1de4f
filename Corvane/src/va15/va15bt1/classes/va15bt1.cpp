/*
 * Extends the Va15001 product with a WT32 Bluetooth module. The model holds the settings, while
 * btControl keeps a cache of the module's values, and much of the code here carries values between
 * the two. setModelDataFromBtCache() copies the cache into the model and the panel;
 * onWidgetValueChanged() passes user changes to the control, and onModelDataChanged() writes the
 * volume back into the cache. Reading, writing and initialising the product run the matching
 * module step as well.
 */
#include "va15bt1.h"

#include "consolewidget.h"
#include "cvnlineedit.h"
#include "cvnradiobutton.h"
#include "productdataheader.h"
#include "va15bt1bluetoothcontrol.h"
#include "va15bt1connectormaps.h"
#include "va15bt1model.h"
#include "va15bt1settingspanel.h"
#include "va15bt1widgets.h"
#include "wt32productmodule.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QVBoxLayout>

namespace {

// The profile indicator's buttons.
constexpr int Va15BT1HfpButton = 0;
constexpr int Va15BT1A2dpSinkButton = 1;

} // namespace

Va15BT1::Va15BT1() = default;

Va15BT1::~Va15BT1() = default;

// Construction takes two steps because virtual calls made inside a constructor would not reach
// this class's overrides. The caller receives a finished product as a plain pointer.
CvnProduct *Va15BT1::create()
{
    auto *product = new Va15BT1;
    product->afterCreated();
    return product;
}

void Va15BT1::afterCreated()
{
    // Must run first: the Bluetooth control is handed the model, and the button hookup below needs
    // the settings panel to be among the panels already. The static cast relies on createModel()
    // making a Va15BT1Model.
    Va15001::afterCreated();
    btControl = new Va15BT1BlueToothControl(static_cast<Va15BT1Model *>(model), this);
    // The default name is passed as a function, not as text, so it is worked out when asked for
    // and follows the serial number of the header read by then.
    btModule = new WT32ProductModule(this, btControl, [this]() { return defaultDeviceName(); });
    connect(btModule, &WT32ProductModule::cacheChanged, this, &Va15BT1::setModelDataFromBtCache);
    if (Va15BT1SettingsPanel *panel = btSettingsPanel())
        btModule->attachSettings(panel->clearPairingButton, panel->setDefaultsButton, panel->editNameButton,
                                 panel->mainLayout);
}

void Va15BT1::createModel()
{
    model = new Va15BT1Model(this);
}

void Va15BT1::createWidgets()
{
    widgets = new Va15BT1Widgets(model, this);
}

void Va15BT1::createPanel(const int &index)
{
    switch (index) {
    case SettingsPanelId:
        addPanel(new Va15BT1SettingsPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va15BT1ConnectorMapPanel(widgets));
        break;
    default:
        Va15001::createPanel(index);
        break;
    }
}

// Null when the settings panel has not been created or is of another type, so callers test the
// result before using it.
Va15BT1SettingsPanel *Va15BT1::btSettingsPanel() const
{
    return qobject_cast<Va15BT1SettingsPanel *>(panels.value(SettingsPanelId));
}

// A serial number of 1234 gives VA15-BT1-1234. Without a model or a read header the name ends at
// the last hyphen.
QString Va15BT1::defaultDeviceName() const
{
    const ProductDataHeader *header = model ? model->productDataHeader(ProductDataHeader::ReadHeader) : nullptr;
    return QStringLiteral("VA15-BT1-%1").arg(header ? header->serialNumber() : QString());
}

void Va15BT1::setConnected(const bool &on)
{
    if (Va15BT1SettingsPanel *panel = btSettingsPanel())
        panel->setConnected(on);
    // Connecting brings the console's visibility in line with the model's setting, if the console
    // is allowed. Disconnecting does not touch it here.
    if (on && btControl && model && WT32ProductModule::consoleAllowed()) {
        const QModelIndex show = model->index(Va15BT1Model::BtShowConsoleRow, CvnModel::CurrentValueColumn);
        btControl->console->setVisible(model->data(show, Qt::EditRole).toInt() == 1);
    }
    Va15001::setConnected(on);
}

// The cache is applied after the base mapping, so the module's values replace whatever that
// mapping left in the same rows.
void Va15BT1::mapFromEmbeddedData()
{
    Va15001::mapFromEmbeddedData();
    setModelDataFromBtCache();
}

void Va15BT1::setModelDataFromBtCache()
{
    if (!btControl || !model)
        return;
    Va15BT1SettingsPanel *panel = btSettingsPanel();
    // A copy, because setData() below can lead to onModelDataChanged(), which inserts into the
    // live cache; looping over that one directly could upset the iteration.
    const QMap<WT32BlueToothControl::CacheDataValues, QVariant> cache = btControl->cache;
    for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
        switch (it.key()) {
        case WT32BlueToothControl::DeviceName:
            if (panel && panel->deviceNameLineEdit)
                panel->deviceNameLineEdit->lineEdit->setText(it.value().toString());
            break;
        case WT32BlueToothControl::InputGain:
            model->setData(model->index(Va15BT1Model::BtInputGainRow, CvnModel::CurrentValueColumn), it.value(),
                           Qt::EditRole);
            break;
        case WT32BlueToothControl::Volume:
            model->setData(model->index(Va15BT1Model::BtVolumeRow, CvnModel::CurrentValueColumn), it.value().toInt(),
                           Qt::EditRole);
            break;
        default:
            break;
        }
    }
    // The indicator shows the profiles the module reported: none after a read that found none.
    QButtonGroup *group =
        panel && panel->profileIndicator ? panel->profileIndicator->findChild<QButtonGroup *>() : nullptr;
    if (group) {
        const QList<QPair<int, WT32BlueToothControl::CacheDataValues>> profiles{
            {Va15BT1HfpButton, WT32BlueToothControl::HfpProfile},
            {Va15BT1A2dpSinkButton, WT32BlueToothControl::A2dpSinkProfile}};
        // A profile missing from the cache reads as an invalid value, which converts to 0 and
        // unchecks its button. This is why the buttons are set from a fixed list and not in the
        // loop over the cache.
        for (const auto &profile : profiles) {
            if (QAbstractButton *button = group->button(profile.first))
                button->setChecked(cache.value(profile.second).toInt() != 0);
        }
    }
}

void Va15BT1::onWidgetValueChanged(const int &row)
{
    if (!btControl || !model)
        return;
    // Handled ahead of the connection check, because showing the console is a local matter and
    // works without a device.
    if (row == Va15BT1Model::BtShowConsoleRow) {
        const QModelIndex show = model->index(row, CvnModel::CurrentValueColumn);
        btControl->console->setVisible(model->data(show, Qt::EditRole).toInt() == 1);
        return;
    }
    if (!connected)
        return;
    switch (row) {
    case Va15BT1Model::MicAttenuatePlusRow:
        btControl->onValueChanged(WT32BlueToothControl::InputGain);
        break;
    case Va15BT1Model::BtVolumeRow:
        btControl->onValueChanged(WT32BlueToothControl::Volume);
        break;
    default:
        break;
    }
    // The control may have altered its cache while handling the value, so the model and panel are
    // refreshed from it.
    setModelDataFromBtCache();
}

void Va15BT1::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    Va15001::onModelDataChanged(topLeft, bottomRight);
    const int row = Va15BT1Model::BtVolumeRow;
    // Goes on only if the changed rows include the volume and the cache already holds one. A
    // volume that was never cached is therefore not invented from the model's value.
    if (!btControl || !model || !btControl->cache.contains(WT32BlueToothControl::Volume) || topLeft.row() > row
        || bottomRight.row() < row)
        return;
    const int volume = model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
    // Stored as text; setModelDataFromBtCache() turns it back into a number with toInt().
    btControl->cache.insert(WT32BlueToothControl::Volume, QString::number(volume));
}

bool Va15BT1::afterInitialize()
{
    if (btModule)
        btModule->initialize();
    // Cleared after the module's initialisation, so model changes made during that step do not
    // leave the settings marked as modified.
    if (model)
        model->setModified(false);
    return Va15001::afterInitialize();
}

bool Va15BT1::afterRead()
{
    // The module's values are read before the base class finishes its own after-read work.
    if (btControl)
        btControl->readAll();
    return Va15001::afterRead();
}

bool Va15BT1::afterWrite()
{
    if (btControl)
        btControl->writeAll();
    return true;
}

QStringList Va15BT1::commandNames() const
{
    return WT32ProductModule::commandNames();
}

// Returns an invalid QVariant when there is no module to run the command. The text argument names
// this method to the module.
QVariant Va15BT1::runCommand(const QStringList &words)
{
    return btModule ? btModule->runCommand(words, "Va15BT1::runCommand") : QVariant();
}
