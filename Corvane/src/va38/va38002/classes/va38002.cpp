#include "va38002.h"

#include "cvnproductwidgets.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "rt.h"
#include "scrollablegroupbox.h"
#include "va38001pinconfigurationpanel.h"
#include "va38001sectionpanels.h"
#include "va38002connectormappanel.h"
#include "va38002model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Takes a group out of its panel's page; it stays the panel's child, hidden.
void va38002HideGroup(SectionPanel *panel, QWidget *group)
{
    if (!panel || !group)
        return;
    panel->mainLayout->removeWidget(group);
    group->hide();
}

} // namespace

Va38002::Va38002() = default;

Va38002::~Va38002() = default;

CvnProduct *Va38002::create()
{
    auto *product = new Va38002;
    product->afterCreated();
    return product;
}

void Va38002::createModel()
{
    model = new Va38002Model(this);
}

void Va38002::createPanel(const int &index)
{
    // The VA38-001 widgets object makes no control for the unswitched receiver's rows: they are
    // made here, before the panels that take them by row.
    switch (index) {
    case RtsPanelId: {
        CvnWidget *radio = widgets->createWidget(CvnProductWidgets::RtComboBoxWidget, Va38002Model::UnswitchedRxRtRow,
                                                 QStringLiteral("Va38002UnswitchedRxRt"), nullptr);
        if (auto *box = qobject_cast<CvnRtComboBox *>(radio))
            box->setFilter(Rt::RtTypes(Rt::Receiver));
        Va38001::createPanel(RtsPanelId);
        break;
    }
    case RxvrsPanelId: {
        CvnWidget *level = widgets->createWidget(CvnProductWidgets::SliderWidget, Va38002Model::UnswitchedRxLevelRow,
                                                 QStringLiteral("Va38002UnswitchedRxInputLevelSlider"), nullptr);
        if (auto *slider = qobject_cast<CvnSlider *>(level)) {
            slider->showDefaultButton = true;
            if (auto *name2 = slider->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly))
                name2->setVisible(true);
        }
        Va38001::createPanel(RxvrsPanelId);
        break;
    }
    case Va38002SideTonesPanelId: {
        Va38001::createPanel(SideTonesPanelId);
        auto *sideTones = qobject_cast<Va38001SideTonesPanel *>(panels.value(panels.size() - 1));
        va38002HideGroup(sideTones, sideTones ? sideTones->artificialBox : nullptr);
        break;
    }
    case Va38002PinConfigurationPanelId: {
        Va38001::createPanel(PinConfigurationPanelId);
        auto *pins = qobject_cast<Va38001PinConfigurationPanel *>(panels.value(panels.size() - 1));
        va38002HideGroup(pins, pins ? pins->j3ContactsBox : nullptr);
        break;
    }
    case Va38002ConnectorMapPanelId:
        addPanel(new Va38002ConnectorMapPanel(widgets));
        break;
    default:
        // Ids 0 to 5 are the VA38-044's own; from the passenger settings on, one further along
        // its list, past the simulcast page.
        Va38044::createPanel(index < SimulcastPanelId ? index : index + 1);
        break;
    }
}

int Va38002::panelCount()
{
    return Va38002PanelCount;
}

ConnectorMapPanel *Va38002::connectorMapPanel() const
{
    return qobject_cast<ConnectorMapPanel *>(panels.value(Va38002ConnectorMapPanelId));
}
