/*
 * Builds a product from the VRX-001 by swapping in its own model, remote control and some of its
 * pages. Pages are made by index: a few indices are handled here, the rest go to the base class
 * with the gap of the omitted page closed.
 */
#include "vrx002.h"

#include "connectormappanel.h"
#include "scrollablegroupbox.h"
#include "vrx001panels.h"
#include "vrx002frontpanel.h"
#include "vrx002model.h"
#include "vrx002panels.h"
#include "vrx002remotecontrol.h"

#include <QLabel>

Vrx002::Vrx002() = default;

Vrx002::~Vrx002() = default;

CvnProduct *Vrx002::create()
{
    auto *product = new Vrx002;
    product->afterCreated();
    return product;
}

void Vrx002::createModel()
{
    model = new Vrx002Model(this);
}

void Vrx002::createRemoteControlObject()
{
    m_remoteControl = new Vrx002RemoteControl(model, this);
}

void Vrx002::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case Vrx001FrontPanelId:
        panel = new Vrx002FrontPanel(widgets);
        break;
    case Vrx002VoxPanelId: {
        auto *vox = new Vrx001VoxPanel(widgets);
        // No drop-cord rule to explain: the pin that would lock the mode is fixed here.
        if (vox->dropCordBox) {
            if (auto *note = vox->dropCordBox->findChild<QLabel *>(QStringLiteral("noteLabel")))
                note->hide();
        }
        panel = vox;
        break;
    }
    case Vrx002ConnectorMapPanelId:
        panel = new Vrx002ConnectorMapPanel(widgets);
        break;
    default:
        // Index 8 stays 8, while 9 becomes 10 and 12 becomes 13, which steps over the base's page
        // 9. The return keeps the null panel from reaching addPanel().
        Vrx001::createPanel(index < FirstShiftedPanelId ? index : index + 1);
        return;
    }
    addPanel(panel);
}

int Vrx002::panelCount()
{
    return Vrx002PanelCount;
}

ConnectorMapPanel *Vrx002::connectorMapPanel() const
{
    // Gives null as long as no page is stored under this index.
    return qobject_cast<ConnectorMapPanel *>(panels.value(Vrx002ConnectorMapPanelId));
}

AlertsPanel *Vrx002::alertsPanel() const
{
    // Callers have to expect null here, as this product has no such page.
    return nullptr;
}
