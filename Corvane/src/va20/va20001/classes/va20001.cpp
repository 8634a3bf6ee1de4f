/*
 * Builds the product's parts, each in its own override. The order counts: the widgets are given
 * the model, and the settings and connector map panels are given the widgets, so the model has to
 * be made first.
 */
#include "va20001.h"

#include "tableeditsectionpanels.h"
#include "va20001connectormaps.h"
#include "va20001intercompanel.h"
#include "va20001interface.h"
#include "va20001model.h"
#include "va20001widgets.h"

Va20001::Va20001() = default;

Va20001::~Va20001() = default;

CvnProduct *Va20001::create()
{
    auto *product = new Va20001;
    // The object is complete by now, so virtual calls made from here reach the overrides below.
    product->afterCreated();
    return product;
}

void Va20001::createModel()
{
    model = new Va20001Model(this);
}

void Va20001::createWidgets()
{
    widgets = new Va20001Widgets(model, this);
}

void Va20001::createProductInterface()
{
    productInterface = new Va20001Interface(this);
}

SectionPanel *Va20001::newSettingsPanel()
{
    return new Va20001IntercomPanel(widgets);
}

SectionPanel *Va20001::equipmentPanel()
{
    // The program's one audio systems page, shared with other products and owned by none.
    return AudioSystemsSectionPanel::instance();
}

SectionPanel *Va20001::newConnectorMapPanel()
{
    return new Va20001ConnectorMapPanel(widgets);
}
