/*
 * Turns a second-version VRX2-004 into the VRX2-AV1 by exchanging two boards, the model, the live
 * control, the front picture and the wiring sheets.
 */
#include "vrx2av1.h"

#include "productinterface.h"
#include "vrx2004connectormappanel.h"
#include "vrx2004frontpanel.h"
#include "vrx2_55subassembly.h"
#include "vrx2_56subassembly.h"
#include "vrx2av1model.h"
#include "vrx2av1remotecontrol.h"

Vrx2AV1::Vrx2AV1() = default;

CvnProduct *Vrx2AV1::create()
{
    auto *product = new Vrx2AV1;
    product->afterCreated();
    return product;
}

void Vrx2AV1::createModel()
{
    model = new Vrx2AV1Model(this);
}

void Vrx2AV1::createProductInterface()
{
    // The base call comes first because it makes the interface whose boards are replaced next.
    Vrx2004v2::createProductInterface();
    productInterface->replaceSubassembly(TransmitBoard, new Vrx2_55Subassembly(productInterface));
    productInterface->replaceSubassembly(ControlBoard, new Vrx2_56Subassembly(productInterface));
}

void Vrx2AV1::createPanel(const int &index)
{
    if (index == Vrx2004FrontPanelId) {
        auto *front = new Vrx2004FrontPanel(widgets);
        // Set before the panel is added, so that it is added with its own picture.
        front->backgroundPixmap = QStringLiteral(":/images/VRX2-AV1 Single User Virtual Panel");
        addPanel(front);
    } else if (index == Vrx2004ConnectorMapPanelId) {
        addPanel(new Vrx2AV1ConnectorMapPanel(widgets));
    } else {
        // The other positions, and those out of range, are settled by the base class.
        Vrx2004::createPanel(index);
    }
}

void Vrx2AV1::createRemoteControlObject()
{
    m_remoteControl = new Vrx2AV1RemoteControl(model, this);
}
