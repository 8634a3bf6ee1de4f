/*
 * Puts the product together from its model, controls, bus interface and panels, and keeps two
 * switch pictures on the settings panel in step with the model. The model has to be created before
 * the controls, which receive it, and the controls before the panels built on them. Panels are
 * found again by their id.
 */
#include "va15001.h"

#include "cvnmodel.h"
#include "setupsectionpanel.h"
#include "tableeditsectionpanels.h"
#include "va15001connectormaps.h"
#include "va15001interface.h"
#include "va15001model.h"
#include "va15001settingspanel.h"
#include "va15001widgets.h"

#include <QGraphicsPixmapItem>

Va15001::Va15001() = default;

Va15001::~Va15001() = default;

CvnProduct *Va15001::create()
{
    auto *product = new Va15001;
    // Called after construction has finished, so virtual calls made from it reach this class's
    // overrides.
    product->afterCreated();
    return product;
}

void Va15001::createModel()
{
    model = new Va15001Model(this);
}

void Va15001::createWidgets()
{
    widgets = new Va15001Widgets(model, this);
}

void Va15001::createProductInterface()
{
    productInterface = new Va15001Interface(this);
}

void Va15001::createPanel(const int &index)
{
    switch (index) {
    case Setup1PanelId:
        addPanel(new Setup1SectionPanel(widgets));
        break;
    case Setup2PanelId:
        addPanel(new Setup2SectionPanel(widgets));
        break;
    case SettingsPanelId:
        addPanel(new Va15001SettingsPanel(widgets));
        break;
    case AudioSystemsPanelId:
        // This panel and the radios panel are existing shared objects, while the other cases make
        // a new panel for this product.
        addPanel(AudioSystemsSectionPanel::instance());
        break;
    case NonAircraftRadiosPanelId:
        addPanel(g_nonAircraftRadiosSectionPanel);
        break;
    case ConnectorMapPanelId:
        addPanel(new Va15001ConnectorMapPanel(widgets));
        break;
    default:
        break;
    }
}

int Va15001::panelCount()
{
    // One id more than there are panels: the last adds none.
    return PanelCount + 1;
}

ConnectorMapPanel *Va15001::connectorMapPanel() const
{
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

Va15001SettingsPanel *Va15001::settingsPanel() const
{
    // An id with no panel yields null, which the cast passes on, so callers must check the result.
    return qobject_cast<Va15001SettingsPanel *>(panels.value(SettingsPanelId));
}

void Va15001::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    Va15001SettingsPanel *panel = settingsPanel();
    if (!panel || !model)
        return;
    const auto switchOff = [this](int row) {
        return !model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toBool();
    };
    // One signal can span several rows, so each row in the range is tested. A picture shows while
    // its switch value is 0 and is hidden otherwise.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (row == Va15001Model::MicImpedanceRow && panel->micImpedanceSwitchItem)
            panel->micImpedanceSwitchItem->setVisible(switchOff(Va15001Model::MicImpedanceRow));
        else if (row == Va15001Model::MicBiasRow && panel->micBiasSwitchItem)
            panel->micBiasSwitchItem->setVisible(switchOff(Va15001Model::MicBiasRow));
    }
}
