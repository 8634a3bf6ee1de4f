/*
 * Assembles the product from the VA39-002's pages, some of them trimmed. The model must exist
 * before the widgets, which take it, and the widgets before the pages. Without an alerts page, the
 * pages from index 7 on have their own numbering, which createPanel(), panelCount() and
 * connectorMapPanel() must share.
 */
#include "va39n32.h"

#include "connectormappanel.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39001sectionpanels.h"
#include "va39n32model.h"
#include "va39n32panels.h"
#include "va39n32widgets.h"

#include <QLabel>

Va39N32::Va39N32() = default;

Va39N32::~Va39N32() = default;

CvnProduct *Va39N32::create()
{
    auto *product = new Va39N32;
    // Called on the finished object, because virtual calls made inside a base constructor would
    // not reach this class's overrides.
    product->afterCreated();
    return product;
}

void Va39N32::afterCreated()
{
    // No alerts: nothing to record, so not the VA39-001's post-creation.
    CvnProduct::afterCreated();
}

void Va39N32::createModel()
{
    model = new Va39N32Model(this);
}

void Va39N32::createWidgets()
{
    widgets = new Va39N32Widgets(model, this);
}

void Va39N32::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va39N32FrontPanel(widgets));
        break;
    case PinConfigurationPanelId: {
        auto *pins = new Va39002PinConfigPanel(widgets);
        // The switch and the J2 contacts have fixed functions; the row 98 choice stays in J1.
        pins->multiFunctionSwitchBox->setVisible(false);
        pins->j2ContactsBox->setVisible(false);
        addPanel(pins);
        break;
    }
    case N32AudioMutePanelId: {
        auto *mute = new AudioMutePanel(widgets);
        // The alert mute above it is hidden: the music mute keeps the rows alternating.
        if (CvnWidget *music = mute->widget(Va39001Model::MuteAudioMusicRow))
            music->setEvenrow(true);
        addPanel(mute);
        break;
    }
    case N32CvrPanelId:
        // The base is asked with its own page id, since the N32 ids number these pages separately.
        Va39002::createPanel(CvrPanelId);
        break;
    case N32MusicPanelId: {
        auto *music = new MusicPanel(widgets);
        music->settingsBox->setVisible(false);
        addPanel(music);
        break;
    }
    case N32IcsPanelId:
        Va39002::createPanel(IcsPanelId);
        break;
    case N32LightingPanelId:
        Va39002::createPanel(LightingPanelId);
        break;
    case N32VoxPanelId: {
        auto *vox = new VoxPanel(widgets);
        vox->dropCordNote->setVisible(false);
        addPanel(vox);
        break;
    }
    case N32ConnectorMapPanelId:
        addPanel(new Va39N32ConnectorMapPanel(widgets));
        break;
    default:
        // Only pages from the setup page up to the one before the pin page share the base's index;
        // any other index builds nothing.
        if (index >= SetupPanelId && index < PinConfigurationPanelId)
            Va39002::createPanel(index);
        break;
    }
}

int Va39N32::panelCount()
{
    return N32PanelCount;
}

ConnectorMapPanel *Va39N32::connectorMapPanel() const
{
    // Null while the page is not in the list, since qobject_cast passes a null pointer on.
    return qobject_cast<ConnectorMapPanel *>(panels.value(N32ConnectorMapPanelId));
}

AlertsPanel *Va39N32::alertsPanel() const
{
    return nullptr;
}
