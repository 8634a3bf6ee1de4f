/*
 * Builds the VRX2-004 from the VRX2-001's parts, replacing the model, the front panel and the
 * wiring sheets. Panel positions are translated to VRX2-001 ids through the table below.
 */
#include "vrx2004.h"

#include "vrx2004connectormappanel.h"
#include "vrx2004frontpanel.h"
#include "vrx2004model.h"

namespace {

// The VRX2-001 panel each of the others is, by VRX2-004 id; -1 where the VRX2-004 has its own.
const int Vrx2004SharedPanels[Vrx2004::Vrx2004PanelCount] = {
    Vrx2001::Setup1PanelId,         -1,
    Vrx2001::RtsPanelId,            Vrx2001::RxvrsPanelId,
    Vrx2001::TxvrsPanelId,          Vrx2001::SideTonesPanelId,
    Vrx2001::UserSettingsPanelId,   Vrx2001::PinConfigurationPanelId,
    Vrx2001::AudioMutePanelId,      Vrx2001::CvrPanelId,
    Vrx2001::MusicPanelId,          Vrx2001::IcsPanelId,
    Vrx2001::VoxPanelId,            -1};

} // namespace

Vrx2004::Vrx2004() = default;

// afterCreated() runs on the finished object, so virtual calls made there reach this class's
// overrides.
CvnProduct *Vrx2004::create()
{
    auto *product = new Vrx2004;
    product->afterCreated();
    return product;
}

void Vrx2004::createModel()
{
    model = new Vrx2004Model(this);
}

void Vrx2004::createPanel(const int &index)
{
    // Guards the table lookup below. Index 2, for example, becomes RtsPanelId; the two -1 entries,
    // 1 and 13, are caught by the branches first.
    if (index < 0 || index >= Vrx2004PanelCount)
        return;
    if (index == Vrx2004FrontPanelId)
        addPanel(new Vrx2004FrontPanel(widgets));
    else if (index == Vrx2004ConnectorMapPanelId)
        addPanel(new Vrx2004ConnectorMapPanel(widgets));
    else
        Vrx2001::createPanel(Vrx2004SharedPanels[index]);
}

int Vrx2004::panelCount()
{
    return Vrx2004PanelCount;
}

// Null as long as no panel stands at position 1.
Vrx2001FrontPanel *Vrx2004::frontPanel() const
{
    return qobject_cast<Vrx2001FrontPanel *>(panels.value(Vrx2004FrontPanelId));
}
