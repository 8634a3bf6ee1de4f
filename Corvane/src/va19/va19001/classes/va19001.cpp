/*
 * Builds the parts that make up one VA19-001 product. create() makes a further product and runs
 * its afterCreated() before handing it out. The widgets are given the model pointer, so
 * createModel() has to run before createWidgets(); the settings and connector map panels are given
 * the widgets and so come after both.
 */
#include "va19001.h"

#include "headsetssectionpanel.h"
#include "va19001connectormaps.h"
#include "va19001headsetpanel.h"
#include "va19001interface.h"
#include "va19001model.h"
#include "va19001widgets.h"

Va19001::Va19001() = default;

Va19001::~Va19001() = default;

CvnProduct *Va19001::create()
{
    auto *product = new Va19001;
    product->afterCreated();
    return product;
}

void Va19001::createModel()
{
    model = new Va19001Model(this);
}

void Va19001::createWidgets()
{
    widgets = new Va19001Widgets(model, this);
}

void Va19001::createProductInterface()
{
    productInterface = new Va19001Interface(this);
}

SectionPanel *Va19001::newSettingsPanel()
{
    return new Va19001HeadsetPanel(widgets);
}

SectionPanel *Va19001::equipmentPanel()
{
    // Each VA19-001 has its own, over the one headsets table.
    return new HeadSetsSectionPanel;
}

SectionPanel *Va19001::newConnectorMapPanel()
{
    return new Va19001ConnectorMapPanel(widgets);
}
