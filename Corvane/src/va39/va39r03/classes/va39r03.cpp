/*
 * Builds the VA39-R03 on the VA39-001 with its own model, widgets and panel ids. createPanel
 * either translates an id and lets the base make the page, or makes the page here, in some cases a
 * stock one with a part hidden. The panel getters look pages up by this product's ids, and reading
 * embedded data gets one more step after the base mapping.
 */
#include "va39r03.h"

#include "alertspanel.h"
#include "connectormappanel.h"
#include "scrollablegroupbox.h"
#include "va39001sectionpanels.h"
#include "va39r03model.h"
#include "va39r03panels.h"
#include "va39r03widgets.h"

#include <QLabel>

namespace {

// Ignores null, so a findChild that finds no label can be passed in directly.
void va39r03Hide(QWidget *widget)
{
    if (widget)
        widget->setVisible(false);
}

} // namespace

Va39R03::Va39R03() = default;

Va39R03::~Va39R03() = default;

CvnProduct *Va39R03::create()
{
    auto *product = new Va39R03;
    product->afterCreated();
    return product;
}

void Va39R03::createModel()
{
    model = new Va39R03Model(this);
}

void Va39R03::createWidgets()
{
    widgets = new Va39r03Widgets(model, this);
}

void Va39R03::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case Va39R03SetupPanelId:
        // The base knows this page under its own id. The case returns because a break would reach
        // addPanel below with a null panel.
        Va39001::createPanel(SetupPanelId);
        return;
    case Va39R03RtsPanelId:
        Va39001::createPanel(RtsPanelId);
        return;
    case Va39R03RxvrsPanelId:
        panel = new Va39r03RxvrsPanel(widgets);
        break;
    case Va39R03TxvrsPanelId:
        Va39001::createPanel(TxvrsPanelId);
        return;
    case Va39R03SideTonesPanelId: {
        // One transceiver and no PA: no artificial PA sidetone.
        auto *sideTones = new Va39001SideTonesPanel(widgets);
        va39r03Hide(sideTones->paBox);
        panel = sideTones;
        break;
    }
    case Va39R03PinConfigPanelId:
        panel = new Va39r03PinConfigPanel(widgets);
        break;
    case Va39R03AlertsPanelId:
        Va39001::createPanel(AlertsPanelId);
        return;
    case Va39R03AudioMutePanelId:
        Va39001::createPanel(AudioMutePanelId);
        return;
    case Va39R03MusicPanelId: {
        // No rear music selector.
        auto *music = new MusicPanel(widgets);
        va39r03Hide(music->settingsBox);
        panel = music;
        break;
    }
    case Va39R03IcsPanelId:
        panel = new Va39r03IcsPanel(widgets);
        break;
    case Va39R03VoxPanelId: {
        // The drop cord mode needs no pin choice here: the note on it would send the user astray.
        auto *vox = new VoxPanel(widgets);
        va39r03Hide(vox->dropCordBox->findChild<QLabel *>(QStringLiteral("noteLabel")));
        panel = vox;
        break;
    }
    case Va39R03ConnectorMapPanelId:
        panel = new Va39r03ConnectorMapPanel(widgets);
        break;
    default:
        // An unknown id adds no panel and is not passed on, since the base numbers its pages
        // differently.
        return;
    }
    // Only cases that made their panel here arrive at this line, so the pointer is set.
    addPanel(panel);
}

int Va39R03::panelCount()
{
    return Va39R03PanelCount;
}

// Gives null as long as no panel of that type is stored under this product's id.
ConnectorMapPanel *Va39R03::connectorMapPanel() const
{
    return qobject_cast<ConnectorMapPanel *>(panels.value(Va39R03ConnectorMapPanelId));
}

AlertsPanel *Va39R03::alertsPanel() const
{
    return qobject_cast<AlertsPanel *>(panels.value(Va39R03AlertsPanelId));
}

void Va39R03::mapFromEmbeddedData()
{
    // The base mapping goes first, because the mode tested next has to be read after it.
    Va39001::mapFromEmbeddedData();
    if (!model || heldValue(Va39R03Model::IcsTieLineModeRow) != Va39R03Model::GmaHeadsetExpansion)
        return;
    // Row 100 has no place of its own: in this mode the unit holds it as row 80's wiper.
    const QByteArray wiper = model->rxEmbeddedValue(Va39001Model::IcsType2LoadsRow);
    // With no bytes for row 80, row 100 keeps the value it has.
    if (wiper.isEmpty())
        return;
    // The bytes are row 80's, but they are converted as a value of row 100, the row that is then
    // written.
    model->setData(model->index(Va39R03Model::IcsOutToMicRow, CvnModel::CurrentValueColumn),
                   model->fromEmbedded(Va39R03Model::IcsOutToMicRow, wiper), Qt::EditRole);
}
