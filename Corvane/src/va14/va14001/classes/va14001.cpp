/*
 * Joins the product's model, widgets, panels and Bluetooth module, and keeps the model rows and
 * the module's cached values in step. A user's change to a module setting goes from its row to the
 * module by a write call, then into the cache, and from there back to the rows. Values the module
 * reports take the second half of that path, started by cacheChanged or by mapFromEmbeddedData().
 * The cache must therefore agree with a changed row before it is mapped back, or the old value
 * returns.
 */
#include "va14001.h"

#include "consolewidget.h"
#include "cvnlineedit.h"
#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "logger.h"
#include "productdataheader.h"
#include "setupsectionpanel.h"
#include "tableeditsectionpanels.h"
#include "va14001bluetoothcontrol.h"
#include "va14001connectormaps.h"
#include "va14001interface.h"
#include "va14001model.h"
#include "va14001settingspanel.h"
#include "va14001widgets.h"
#include "wt32productmodule.h"

#include <QGraphicsPixmapItem>
#include <QVBoxLayout>

namespace {

// Bits of the PioState mask, which the cache holds as hexadecimal text: "180" has both set.
constexpr int Va14001MicBiasPioBit = 0x80;
constexpr int Va14001SideTonePioBit = 0x100;

} // namespace

Va14001::Va14001() = default;

Va14001::~Va14001() = default;

// Construction takes two steps: the constructor alone leaves afterCreated() unrun, and with it the
// joining of module and settings panel.
CvnProduct *Va14001::create()
{
    auto *product = new Va14001;
    product->afterCreated();
    return product;
}

// The base goes first, since the settings panel and the module must both exist before the panel's
// buttons can be attached. If either is absent, nothing is attached.
void Va14001::afterCreated()
{
    CvnProduct::afterCreated();
    if (Va14001SettingsPanel *panel = settingsPanel()) {
        if (btModule)
            btModule->attachSettings(panel->clearPairingButton, panel->setDefaultsButton, panel->editNameButton,
                                     panel->mainLayout);
    }
}

void Va14001::createModel()
{
    model = new Va14001Model(this);
}

void Va14001::createWidgets()
{
    widgets = new Va14001Widgets(model, this);
    // Ahead of the base's own handling of a change, which writes the board and maps what it
    // reads back, the module's cached values included: the cache takes the user's value first.
    connect(widgets, &CvnProductWidgets::widgetValueChangeFinished, this, &Va14001::agreeCacheWithRow);
}

// Needs createModel() to have run: the control is given the model through an unchecked cast that
// relies on it being a Va14001Model. The default name is passed as a function, so it is worked out
// when the module asks for it and not here.
void Va14001::createProductInterface()
{
    productInterface = new Va14001Interface(this);
    btControl = new Va14001BlueToothControl(static_cast<Va14001Model *>(model), this);
    btModule = new WT32ProductModule(this, btControl, [this]() { return defaultDeviceName(); });
    connect(btModule, &WT32ProductModule::cacheChanged, this, &Va14001::setModelDataFromBtCache);
}

// Adds the panel for one id; an id without a case adds nothing. The systems and devices panels
// come from instance() or a global instead of being made here, and are not given this product's
// widgets.
void Va14001::createPanel(const int &index)
{
    switch (index) {
    case Setup1PanelId:
        addPanel(new Setup1SectionPanel(widgets));
        break;
    case Setup2PanelId:
        addPanel(new Setup2SectionPanel(widgets));
        break;
    case SettingsPanelId:
        addPanel(new Va14001SettingsPanel(widgets));
        break;
    case AudioSystemsPanelId:
        addPanel(AudioSystemsSectionPanel::instance());
        break;
    case MusicSystemsPanelId:
        addPanel(MusicSystemsSectionPanel::instance());
        break;
    case BluetoothDevicesPanelId:
        addPanel(g_bluetoothDevicesSectionPanel);
        break;
    case SerialDataDevicesPanelId:
        addPanel(g_serialDataDevicesSectionPanel);
        break;
    case ConnectorMapPanelId:
        addPanel(new Va14001ConnectorMapPanel(widgets));
        break;
    default:
        break;
    }
}

int Va14001::panelCount()
{
    return PanelCount + 1;
}

ConnectorMapPanel *Va14001::connectorMapPanel() const
{
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

// Gives null while the panel has not been made or is of another type, so callers test the result.
Va14001SettingsPanel *Va14001::settingsPanel() const
{
    return qobject_cast<Va14001SettingsPanel *>(panels.value(SettingsPanelId));
}

// Without a model, or with a value that is not a number, the result is 0, which can't be told from
// a stored 0.
int Va14001::rowValue(int row) const
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt() : 0;
}

void Va14001::setRowValue(int row, const QVariant &value)
{
    if (model)
        model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

// Without a header the serial number is empty and the name ends at the dash, "VA14-001-".
QString Va14001::defaultDeviceName() const
{
    const ProductDataHeader *header = model ? model->productDataHeader(ProductDataHeader::ReadHeader) : nullptr;
    return QStringLiteral("VA14-001-%1").arg(header ? header->serialNumber() : QString());
}

// The console follows its row only on connecting, and only where consoleAllowed() permits it;
// disconnecting leaves its visibility alone here. The base is told after the panel.
void Va14001::setConnected(const bool &on)
{
    if (Va14001SettingsPanel *panel = settingsPanel()) {
        panel->setConnected(on);
        if (on && btControl && WT32ProductModule::consoleAllowed())
            btControl->console->setVisible(rowValue(Va14001Model::ShowConsoleRow) == 1);
    }
    CvnProduct::setConnected(on);
}

// The cache is applied after the base's mapping, so where both set a row the module's value
// stands.
void Va14001::mapFromEmbeddedData()
{
    CvnProduct::mapFromEmbeddedData();
    setModelDataFromBtCache();
}

// Copies each known cache entry to its row, or to the name field for the device name. A key that
// is not in the cache leaves its row untouched.
void Va14001::setModelDataFromBtCache()
{
    if (!btControl || !model)
        return;
    // The loop walks a copy, so a change to the live cache while a row is being set can't disturb
    // the iterators. Qt shares the data until one side changes, which keeps the copy cheap.
    const QMap<WT32BlueToothControl::CacheDataValues, QVariant> cache = btControl->cache;
    for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
        const QVariant &value = it.value();
        switch (int(it.key())) {
        case WT32BlueToothControl::DeviceName:
            if (Va14001SettingsPanel *panel = settingsPanel()) {
                if (panel->deviceNameLineEdit)
                    panel->deviceNameLineEdit->setText(value.toString());
            }
            break;
        // Two cache entries feed one row: HfpProfile at 1 gives row value 1, A2dpSourceProfile at
        // 1 gives 0. An entry that is not 1 changes nothing, so a disabled profile can't override
        // the enabled one.
        case WT32BlueToothControl::HfpProfile:
            if (value.toInt() == 1)
                setRowValue(Va14001Model::ProfileRow, 1);
            break;
        case WT32BlueToothControl::A2dpSourceProfile:
            if (value.toInt() == 1)
                setRowValue(Va14001Model::ProfileRow, 0);
            break;
        case WT32BlueToothControl::Volume:
            setRowValue(Va14001Model::VolumeRow, value.toInt());
            break;
        case WT32BlueToothControl::PioState: {
            // "80" turns mic bias on and sidetone off, "100" the reverse. Text that isn't
            // hexadecimal parses as 0 and clears both rows.
            const int mask = value.toString().toInt(nullptr, 16);
            LOG_DEBUG() << "Va14001::setModelDataFromBtCache() mask=" << mask;
            setRowValue(Va14001Model::SideToneRow, (mask & Va14001SideTonePioBit) ? 1 : 0);
            setRowValue(Va14001Model::MicBiasRow, (mask & Va14001MicBiasPioBit) ? 1 : 0);
            break;
        }
        case Va14001BlueToothControl::SerialPortSetting:
            // An unknown rate leaves the row as it is.
            if (!value.toString().isEmpty())
                setRowValue(Va14001Model::SerialPortRow, value.toInt());
            break;
        default:
            break;
        }
    }
}

// Puts the row's value into the cache entry behind it. Only entries already present are updated,
// so a value the module has not supplied is not made up from the model.
void Va14001::agreeCacheWithRow(const int &row)
{
    if (!btControl)
        return;
    QMap<WT32BlueToothControl::CacheDataValues, QVariant> &cache = btControl->cache;
    const int value = rowValue(row);
    // Changes one bit and keeps the others: with "100" cached, switching mic bias on gives 0x180,
    // stored as "180"; switching it off again gives "100".
    auto setPioBit = [&](int bit) {
        if (!cache.contains(WT32BlueToothControl::PioState))
            return;
        int mask = cache.value(WT32BlueToothControl::PioState).toString().toInt(nullptr, 16);
        mask = value ? (mask | bit) : (mask & ~bit);
        cache.insert(WT32BlueToothControl::PioState, QString::number(mask, 16));
    };
    switch (row) {
    case Va14001Model::SerialPortRow:
        if (cache.contains(Va14001BlueToothControl::SerialPortSetting))
            cache.insert(Va14001BlueToothControl::SerialPortSetting, value);
        break;
    case Va14001Model::MicBiasRow:
        setPioBit(Va14001MicBiasPioBit);
        break;
    case Va14001Model::SideToneRow:
        setPioBit(Va14001SideTonePioBit);
        break;
    case Va14001Model::VolumeRow:
        if (cache.contains(WT32BlueToothControl::Volume))
            cache.insert(WT32BlueToothControl::Volume, value);
        break;
    // The two entries move together: row value 1 stores HFP 1 and A2DP source 0, row value 0 the
    // opposite. Were only one updated, both could read 1 and the mapping back could restore the
    // previous profile.
    case Va14001Model::ProfileRow:
        if (cache.contains(WT32BlueToothControl::HfpProfile))
            cache.insert(WT32BlueToothControl::HfpProfile, value == 1 ? 1 : 0);
        if (cache.contains(WT32BlueToothControl::A2dpSourceProfile))
            cache.insert(WT32BlueToothControl::A2dpSourceProfile, value == 0 ? 1 : 0);
        break;
    default:
        break;
    }
}

void Va14001::onWidgetValueChanged(const int &row)
{
    LOG_DEBUG() << "Va14001::onWidgetValueChanged" << row;
    // Showing the console needs no module, so this row is handled before the connection check and
    // is not written anywhere here.
    if (row == Va14001Model::ShowConsoleRow) {
        if (btControl)
            btControl->console->setVisible(rowValue(row) == 1);
        return;
    }
    if (!connected || !btControl)
        return;
    switch (row) {
    case Va14001Model::SerialPortRow:
        btControl->writeBaud();
        break;
    case Va14001Model::MicBiasRow:
        btControl->writeMicBias();
        break;
    case Va14001Model::SideToneRow:
        btControl->writeSideToneEnabled();
        break;
    case Va14001Model::VolumeRow:
        btControl->onValueChanged(WT32BlueToothControl::Volume);
        break;
    case Va14001Model::ProfileRow:
        btControl->writeProfile();
        break;
    // Security has no case in agreeCacheWithRow() or in the mapping back, so its row simply keeps
    // the user's value.
    case Va14001Model::SecurityRow:
        btControl->writeSecurity();
        break;
    default:
        break;
    }
    // The order matters: mapping back first would overwrite the row with the value cached before
    // the change.
    agreeCacheWithRow(row);
    setModelDataFromBtCache();
}

// Brings the settings panel into line with the changed rows. The mic bias item shows only when the
// profile row is 1 and the mic bias row is 0.
void Va14001::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    Va14001SettingsPanel *panel = settingsPanel();
    if (!panel)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (row == Va14001Model::MicBiasRow && panel->micBiasOffItem)
            panel->micBiasOffItem->setVisible(rowValue(Va14001Model::ProfileRow) == 1
                                              && rowValue(Va14001Model::MicBiasRow) == 0);
        else if (row == Va14001Model::ProfileRow)
            panel->setupUIForProfile(rowValue(Va14001Model::ProfileRow));
    }
}

// The modified flag is cleared after the module's initialize(), so rows set during that call don't
// count as unsaved edits.
bool Va14001::afterInitialize()
{
    if (btModule)
        btModule->initialize();
    if (model)
        model->setModified(false);
    return CvnProduct::afterInitialize();
}

// The module is asked for its values before the base finishes the read.
bool Va14001::afterRead()
{
    if (btControl)
        btControl->readAll();
    return CvnProduct::afterRead();
}

bool Va14001::afterWrite()
{
    if (btControl)
        btControl->writeAll();
    return true;
}

QStringList Va14001::commandNames() const
{
    return WT32ProductModule::commandNames();
}

// Without a module the result is an invalid QVariant.
QVariant Va14001::runCommand(const QStringList &words)
{
    return btModule ? btModule->runCommand(words, "Va14001::runCommand") : QVariant();
}
