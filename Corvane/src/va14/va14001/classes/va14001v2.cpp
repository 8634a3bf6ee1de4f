/*
 * Sets up the second VA14-001 hardware as a product and drives its I/O expander for the
 * flash-update mode. create() builds the object and then calls afterCreated(), which ties the two
 * mode buttons of the settings page to setFlashUpdateMode(). Changes in the model arrive in
 * onModelDataChanged(), which adjusts that page to match. A mode change takes the link into direct
 * mode, writes the expander's pins twice around a reset pulse, waits for the store and returns to
 * protocol mode.
 */
#include "va14001v2.h"

#include "cvncom.h"
#include "cvnmodel.h"
#include "device.h"
#include "logger.h"
#include "productinterface.h"
#include "sc18im700.h"
#include "setupsectionpanel.h"
#include "tableeditsectionpanels.h"
#include "va14001connectormaps.h"
#include "va14001interfacev2.h"
#include "va14001modelv2.h"
#include "va14001settingspanel.h"
#include "va14001widgets.h"

#include <QGraphicsPixmapItem>
#include <QPushButton>

namespace {

// The expander at A0h: its I/O control registers of pins 0 to 7 and of pin 8 (CONFIG RESET).
constexpr quint8 Va14001ExpanderAddress = 0xA0;
constexpr quint8 Va14001IoControlRegister = 0xF2;
// The two pin bytes differ only in bit 1, the flash-update line: C5h is 1100 0101 and C7h is 1100
// 0111. Bits 3, 4 and 5 are clear in both, which lets setFlashUpdateMode() add the setting pins
// with OR.
constexpr quint8 Va14001FlashUpdatePins = 0xC5;
constexpr quint8 Va14001OperatingPins = 0xC7;
constexpr quint8 Va14001MicBiasPin = 0x08;
constexpr quint8 Va14001SideTonePin = 0x10;
constexpr quint8 Va14001MusicSelectPin = 0x20;
constexpr int Va14001ResetPulseMs = 100;

// These values are the positions of the pages in the panel list, so the connector map entry must
// stay equal to ConnectorMapPanelId (7), under which connectorMapPanel() finds its page.
enum Va14001v2Panels { Va14001v2Setup1 = 0, Va14001v2Setup2, Va14001v2Settings, Va14001v2AudioSystems,
                       Va14001v2MusicSystems, Va14001v2BluetoothDevices, Va14001v2SerialDataDevices,
                       Va14001v2ConnectorMaps };

// The bridge write of the pin byte to F2h and of CONFIG RESET (held low or released) to F3h.
QByteArray va14001PinWrite(quint8 pins, bool releaseReset)
{
    // One write carries both registers: the first register's address, its value, then the value
    // for the next register. With pins C5h the data is F2 C5 00 while reset is held and F2 C5 01
    // when it is released.
    QByteArray data;
    data.append(char(Va14001IoControlRegister));
    data.append(char(pins));
    data.append(char(releaseReset ? 1 : 0));
    return SC18IM700::writeExternalDeviceCommands(Va14001ExpanderAddress, data);
}

} // namespace

Va14001v2::Va14001v2() = default;

Va14001v2::~Va14001v2() = default;

CvnProduct *Va14001v2::create()
{
    auto *product = new Va14001v2;
    // Called after construction has finished, when virtual calls reach the overrides of the
    // complete object.
    product->afterCreated();
    return product;
}

void Va14001v2::afterCreated()
{
    CvnProduct::afterCreated();
    // The lookup gives null when the page is absent or of another type, and then no button is
    // connected.
    if (Va14001SettingsPanelv2 *panel = settingsPanel()) {
        connect(panel->setFlashUpdateModeButton, &QPushButton::clicked, this, [this] { setFlashUpdateMode(true); });
        connect(panel->clearFlashUpdateModeButton, &QPushButton::clicked, this, [this] { setFlashUpdateMode(false); });
    }
}

void Va14001v2::createModel()
{
    model = new Va14001Modelv2(this);
}

void Va14001v2::createWidgets()
{
    widgets = new Va14001Widgetsv2(model, this);
}

void Va14001v2::createProductInterface()
{
    productInterface = new Va14001Interfacev2(this);
}

void Va14001v2::createPanel(const int &index)
{
    switch (index) {
    case Va14001v2Setup1:
        addPanel(new Setup1SectionPanel(widgets));
        break;
    case Va14001v2Setup2:
        addPanel(new Setup2SectionPanel(widgets));
        break;
    case Va14001v2Settings:
        addPanel(new Va14001SettingsPanelv2(widgets));
        break;
    case Va14001v2AudioSystems:
        // This page and the three after it come from instance() or a global, while the other pages
        // are created here on this product's widgets.
        addPanel(AudioSystemsSectionPanel::instance());
        break;
    case Va14001v2MusicSystems:
        addPanel(MusicSystemsSectionPanel::instance());
        break;
    case Va14001v2BluetoothDevices:
        addPanel(g_bluetoothDevicesSectionPanel);
        break;
    case Va14001v2SerialDataDevices:
        addPanel(g_serialDataDevicesSectionPanel);
        break;
    case Va14001v2ConnectorMaps:
        addPanel(new Va14001ConnectorMapPanelv2(widgets));
        break;
    default:
        break;
    }
}

int Va14001v2::panelCount()
{
    return PanelCount;
}

ConnectorMapPanel *Va14001v2::connectorMapPanel() const
{
    return qobject_cast<Va14001ConnectorMapPanelv2 *>(panels.value(ConnectorMapPanelId));
}

int Va14001v2::settingsPanelIndex() const
{
    // settingsPanel() finds its page through this virtual, so a derived product that moves the
    // page must override it to match.
    return Va14001v2Settings;
}

Va14001SettingsPanelv2 *Va14001v2::settingsPanel() const
{
    return qobject_cast<Va14001SettingsPanelv2 *>(panels.value(settingsPanelIndex()));
}

int Va14001v2::rowValue(int row) const
{
    // Without a model each row reads as 0, which callers cannot tell from a real 0.
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt() : 0;
}

void Va14001v2::setConnected(const bool &on)
{
    if (Va14001SettingsPanelv2 *panel = settingsPanel())
        panel->setConnected(on);
    CvnProduct::setConnected(on);
}

bool Va14001v2::afterInitialize()
{
    return CvnProduct::afterInitialize();
}

bool Va14001v2::afterRead()
{
    return CvnProduct::afterRead();
}

bool Va14001v2::afterWrite()
{
    return true;
}

QVariant Va14001v2::runCommand(const QStringList &)
{
    return QVariant();
}

void Va14001v2::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    LOG_DEBUG() << "Va14001v2::onModelDataChanged" << topLeft << bottomRight;
    Va14001SettingsPanelv2 *panel = settingsPanel();
    if (!panel)
        return;
    // One signal may span several rows, so each row in the range is tested. The two items work in
    // opposite senses: the mic bias item shows at value 0, the sidetone item at value 1.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (row == Va14001Model::MicBiasRow && panel->micBiasOffItem)
            panel->micBiasOffItem->setVisible(rowValue(Va14001Model::MicBiasRow) == 0);
        else if (row == Va14001Model::SideToneRow && panel->sideToneOnItem)
            panel->sideToneOnItem->setVisible(rowValue(Va14001Model::SideToneRow) == 1);
        else if (row == Va14001Model::ProfileRow)
            panel->setupUIForProfile(rowValue(Va14001Model::ProfileRow));
    }
}

void Va14001v2::onWidgetValueChanged(const int &row)
{
    LOG_DEBUG() << "Va14001v2::onWidgetValueChanged" << row;
}

void Va14001v2::setFlashUpdateMode(const bool &on)
{
    if (!g_cvnCom)
        return;
    // The write replaces the whole pin byte, so the current settings are added to it, or a mode
    // change would lose them. Mic bias sets its pin at value 1, while sidetone and music select
    // set theirs at 0. Flash mode with mic bias 1, sidetone 1 and music select 0 gives C5h + 08h +
    // 20h = EDh.
    quint8 pins = on ? Va14001FlashUpdatePins : Va14001OperatingPins;
    if (rowValue(Va14001Model::MicBiasRow) == 1)
        pins |= Va14001MicBiasPin;
    if (rowValue(Va14001Model::SideToneRow) == 0)
        pins |= Va14001SideTonePin;
    if (rowValue(Va14001Modelv2::MusicInputSelectRow) == 0)
        pins |= Va14001MusicSelectPin;
    const QString what = on ? QStringLiteral("Setting DEVICE A0 Flash Update Mode... ")
                            : QStringLiteral("Clearing DEVICE A0 Flash Update Mode... ");
    // The raw bridge writes below need direct mode, and each path from here on must reach the
    // return to protocol mode at the end.
    g_cvnCom->setComMode(CvnCom::DirectMode);
    LOG_INFO() << qPrintable(what + QStringLiteral("Asserting Reset."));
    // The new pin levels go out together with reset held low, so the flash-update line already has
    // its level when reset is released.
    g_cvnCom->directWriteBuffer(va14001PinWrite(pins, false), 0);
    CvnCom::sleep(Va14001ResetPulseMs);
    LOG_INFO() << qPrintable(what + QStringLiteral("Unasserting Reset."));
    // Repeats the same pin byte and changes only the reset register.
    g_cvnCom->directWriteBuffer(va14001PinWrite(pins, true), 0);
    // The write starts the expander's store: nothing reaches it until that is done.
    if (const Device *expander = productInterface ? productInterface->device(0, Va14001ExpanderAddress) : nullptr)
        CvnCom::sleep(expander->storeTimeMs());
    g_cvnCom->setComMode(CvnCom::ProtocolMode);
}
