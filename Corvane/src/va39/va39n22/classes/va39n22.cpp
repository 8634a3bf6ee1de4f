/*
 * Builds the VA39-002 variant with its own model, faceplate and connector sheets. Three further
 * panels are stock ones with some controls hidden before they are added, and the remaining indexes
 * go to Va39002. Recording is narrowed to one alert channel, and the record action is renamed to
 * match.
 */
#include "va39n22.h"

#include "alertspanel.h"
#include "scrollablegroupbox.h"
#include "va39001alertspanel.h"
#include "va39001sectionpanels.h"
#include "va39n22model.h"
#include "va39n22panels.h"

#include <QAction>
#include <QLabel>

namespace {

// Counted from zero, so 1 is the second channel.
const int CallAlertChannel = 1;

} // namespace

Va39N22::Va39N22() = default;

Va39N22::~Va39N22() = default;

CvnProduct *Va39N22::create()
{
    auto *product = new Va39N22;
    product->afterCreated();
    return product;
}

void Va39N22::afterCreated()
{
    Va39001::afterCreated();
    // The panel is looked up after the base step, and the renaming is skipped if there is none.
    if (AlertsPanel *panel = alertsPanel()) {
        QAction *record = panel->recordAction();
        record->setText(tr("Record VA39-N22 Call Alert..."));
        record->setStatusTip(tr("Record Call Alert file into the connected VA39-N22."));
    }
}

void Va39N22::createModel()
{
    model = new Va39N22Model(this);
}

void Va39N22::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va39N22FrontPanel(widgets));
        break;
    case PinConfigurationPanelId: {
        auto *pins = new Va39002PinConfigPanel(widgets);
        // The switch and the J2 contacts have fixed functions; the row 98 choice stays in J1.
        pins->multiFunctionSwitchBox->setVisible(false);
        pins->j2ContactsBox->setVisible(false);
        addPanel(pins);
        break;
    }
    case AlertsPanelId: {
        auto *alerts = new Va39001AlertsPanel(widgets);
        // Qt keeps an explicitly hidden child hidden when its parent is shown later, so hiding the
        // note once, before the panel is added, is enough.
        alerts->noteLabel->setVisible(false);
        addPanel(alerts);
        break;
    }
    case VoxPanelId: {
        auto *vox = new VoxPanel(widgets);
        vox->dropCordNote->setVisible(false);
        addPanel(vox);
        break;
    }
    case ConnectorMapPanelId:
        addPanel(new Va39N22ConnectorMapPanel(widgets));
        break;
    default:
        Va39002::createPanel(index);
        break;
    }
}

void Va39N22::onEnableAlertRecord(const int &alert, const bool &enable)
{
    // The requested alert is dropped: a call with alert 0 and enable true reaches Va39001 as
    // channel 1 and true.
    Q_UNUSED(alert)
    Va39001::onEnableAlertRecord(CallAlertChannel, enable);
}
