/*
 * Assembles the VA39-R04 from its own model, controls and pages on top of the VA39-001 product
 * class. createPanel() turns a page id into a page, either by passing the matching VA39-001 id to
 * the base class or by building the page here for addPanel(). After a read, mapFromEmbeddedData()
 * lets the base class map the fields first and then works the Andrea levels back from the
 * potentiometer bytes, a step that depends on the modes already being in the model.
 */
#include "va39r04.h"

#include "alertspanel.h"
#include "connectormappanel.h"
#include "scrollablegroupbox.h"
#include "va39001sectionpanels.h"
#include "va39r04connectormappanel.h"
#include "va39r04model.h"
#include "va39r04panels.h"
#include "va39r04pinconfigpanel.h"
#include "va39r04widgets.h"

Va39R04::Va39R04() = default;

Va39R04::~Va39R04() = default;

CvnProduct *Va39R04::create()
{
    auto *product = new Va39R04;
    product->afterCreated();
    return product;
}

void Va39R04::createModel()
{
    model = new Va39R04Model(this);
}

void Va39R04::createWidgets()
{
    widgets = new Va39r04Widgets(model, this);
}

void Va39R04::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    // The ids are the VA39-R04's own page positions, so a shared page is passed on under its
    // VA39-001 id. Those cases return instead of breaking, because panel is still null there and
    // addPanel() below would receive it. An unknown index adds nothing.
    switch (index) {
    case R04SetupPanelId:
        Va39001::createPanel(SetupPanelId);
        return;
    case R04RtsPanelId:
        Va39001::createPanel(RtsPanelId);
        return;
    case R04AlertsPanelId:
        Va39001::createPanel(AlertsPanelId);
        return;
    case R04AudioMutePanelId:
        Va39001::createPanel(AudioMutePanelId);
        return;
    case R04RxvrsPanelId:
        panel = new Va39r04RxvrsPanel(widgets);
        break;
    case R04TxvrsPanelId:
        panel = new Va39r04TxvrsPanel(widgets);
        break;
    case R04SideTonesPanelId: {
        // No PA here.
        auto *sideTones = new Va39001SideTonesPanel(widgets);
        sideTones->paBox->setVisible(false);
        panel = sideTones;
        break;
    }
    case R04PinConfigPanelId:
        panel = new Va39r04PinConfigPanel(widgets);
        break;
    case R04MusicPanelId: {
        // No rear music selector here.
        auto *music = new MusicPanel(widgets);
        music->settingsBox->setVisible(false);
        panel = music;
        break;
    }
    case R04IcsPanelId:
        panel = new Va39r04IcsPanel(widgets);
        break;
    case R04VoxPanelId:
        panel = new Va39r04VoxPanel(widgets);
        break;
    case R04ConnectorMapPanelId:
        panel = new Va39r04ConnectorMapPanel(widgets);
        break;
    default:
        return;
    }
    addPanel(panel);
}

int Va39R04::panelCount()
{
    return R04PanelCount;
}

ConnectorMapPanel *Va39R04::connectorMapPanel() const
{
    return qobject_cast<ConnectorMapPanel *>(panels.value(R04ConnectorMapPanelId));
}

AlertsPanel *Va39R04::alertsPanel() const
{
    return qobject_cast<AlertsPanel *>(panels.value(R04AlertsPanelId));
}

void Va39R04::mapFromEmbeddedData()
{
    Va39001::mapFromEmbeddedData();
    if (!model)
        return;
    // The Andrea levels have no place of their own: their fields never map them, so they are
    // worked back from the tie line's potentiometers, or the next write would put old levels
    // into the product.
    const int mode = heldValue(Va39R04Model::ModeOfOperationRow);
    if (heldValue(Va39R04Model::IcsModeRow) != Va39R04Model::IcsAndrea)
        return;
    const QModelIndex output = model->index(Va39R04Model::AndreaOutputLevelRow, CvnModel::CurrentValueColumn);
    const QModelIndex input = model->index(Va39R04Model::AndreaInputLevelRow, CvnModel::CurrentValueColumn);
    // Follows the layout that toEmbedded() writes: the output level sits in the type 2 loads for
    // ICS expansion and for headset expansion type B, while type A sends a zero byte there and
    // leaves nothing to work back.
    if (mode == Va39R04Model::IcsExpansion || mode == Va39R04Model::HeadsetExpansionB)
        model->setData(output,
                       model->fromEmbedded(Va39R04Model::AndreaOutputLevelRow,
                                           model->rxEmbeddedValue(Va39001Model::IcsType2LoadsRow)),
                       Qt::EditRole);
    // Type B writes a zero byte to the type 1 loads, so the input level is recovered in ICS
    // expansion alone; decoding that zero would overwrite the held level.
    if (mode == Va39R04Model::IcsExpansion)
        model->setData(input,
                       model->fromEmbedded(Va39R04Model::AndreaInputLevelRow,
                                           model->rxEmbeddedValue(Va39001Model::IcsType1LoadsRow)),
                       Qt::EditRole);
}
