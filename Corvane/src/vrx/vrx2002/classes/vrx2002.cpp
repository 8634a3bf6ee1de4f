/*
 * Builds a Vrx2004v2 product with the VRX2-002's own model, face picture and connector map panel,
 * and leaves each other panel index to the base class.
 */
#include "vrx2002.h"

#include "vrx2002connectormappanel.h"
#include "vrx2002model.h"
#include "vrx2004frontpanel.h"

Vrx2002::Vrx2002() = default;

CvnProduct *Vrx2002::create()
{
    auto *product = new Vrx2002;
    // Called on the finished object: a virtual call from a base constructor would not reach these
    // overrides.
    product->afterCreated();
    return product;
}

void Vrx2002::createModel()
{
    model = new Vrx2002Model(this);
}

void Vrx2002::createPanel(const int &index)
{
    if (index == Vrx2004FrontPanelId) {
        // The picture is replaced before the framework's init loads it.
        auto *front = new Vrx2004FrontPanel(widgets);
        front->backgroundPixmap = QStringLiteral(":/images/VRX2-002 Single User Virtual Panel");
        addPanel(front);
    } else if (index == Vrx2004ConnectorMapPanelId) {
        addPanel(new Vrx2002ConnectorMapPanel(widgets));
    } else {
        Vrx2004::createPanel(index);
    }
}
