/*
 * Supplies the VCH3-070's own model, widgets, two panels and link objects through the factory
 * methods of Vch3001. The model has to exist before the widgets and links, and the widgets before
 * the panels, as each is handed the pointer to the earlier one.
 */
#include "vch3070.h"

#include "logger.h"
#include "vch3070connectormappanel.h"
#include "vch3070frontpanel.h"
#include "vch3070model.h"
#include "vch3070remotecontrol.h"
#include "vch3070remotemonitor.h"
#include "vch3070widgets.h"

Vch3070::Vch3070() = default;

Vch3070::~Vch3070() = default;

CvnProduct *Vch3070::create()
{
    // Called once the constructor has returned, so virtual calls made from it reach this class's
    // overrides.
    auto *product = new Vch3070;
    product->afterCreated();
    return product;
}

void Vch3070::createModel()
{
    model = new Vch3070Model(this);
}

void Vch3070::createWidgets()
{
    widgets = new Vch3070Widgets(model, this);
}

void Vch3070::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Vch3070FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Vch3070ConnectorMapPanel(widgets));
        break;
    default:
        Vch3001::createPanel(index);
        break;
    }
}

void Vch3070::createRemoteControlObject()
{
    remoteControl = new Vch3070RemoteControl(model, this);
    remoteMonitor = new Vch3070RemoteMonitor(model, this);
}

void Vch3070::onWidgetValueChanged(const int &row)
{
    Vch3001::onWidgetValueChanged(row);
    if (!Vch3070Model::isRxVolumeRow(row))
        return;
    LOG_DEBUG() << "Vch3070::onWidgetValueChanged row=" << row;
    // Rows 38 to 45 get this far; without a remote control object the change is not passed on.
    if (remoteControl)
        remoteControl->onRowChanged(row);
}
