/*
 * Assembles the product from its model, widgets, hardware interface and panels, each made by its
 * own factory method. The model comes before the widgets, and the widgets before the panels,
 * because each is handed to the next. Afterwards, changes to the group mode or to either priority
 * reach onModelDataChanged, which sets the visibility of the settings panel's switch pictures
 * again from the model's current values.
 */
#include "va16100.h"

#include "cvnmodel.h"
#include "setupsectionpanel.h"
#include "tableeditsectionpanels.h"
#include "va16100connectormaps.h"
#include "va16100interface.h"
#include "va16100model.h"
#include "va16100settingspanel.h"
#include "va16100widgets.h"

#include <QGraphicsPixmapItem>

namespace {

// Indexes into the settings panel's switchPictures, so this order has to match the one in which
// the panel fills that list.
enum Va16100Switches { GroupModeSwitch = 0, Group1Upper, Group1Lower, MiddleSwitch, Group2Upper, Group2Lower,
                       Va16100SwitchCount };

} // namespace

Va16100::Va16100() = default;

Va16100::~Va16100() = default;

CvnProduct *Va16100::create()
{
    auto *product = new Va16100;
    product->afterCreated();
    return product;
}

void Va16100::createModel()
{
    model = new Va16100Model(this);
}

void Va16100::createWidgets()
{
    widgets = new Va16100Widgets(model, this);
}

void Va16100::createProductInterface()
{
    productInterface = new Va16100Interface(this);
}

void Va16100::createPanel(const int &index)
{
    switch (index) {
    case Setup1PanelId:
        addPanel(new Setup1SectionPanel(widgets));
        break;
    case Setup2PanelId:
        addPanel(new Setup2SectionPanel(widgets));
        break;
    case SettingsPanelId:
        addPanel(new Va16100SettingsPanel(widgets));
        break;
    case AudioSystemsPanelId:
        // A shared instance, not a panel made for this product's widgets like the others.
        addPanel(AudioSystemsSectionPanel::instance());
        break;
    case ConnectorMapPanelId:
        addPanel(new Va16100ConnectorMapPanel(widgets));
        break;
    default:
        break;
    }
}

int Va16100::panelCount()
{
    return PanelCount + 1;
}

ConnectorMapPanel *Va16100::connectorMapPanel() const
{
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

bool Va16100::isProgrammable()
{
    return true;
}

// Null while the panel has not been made; showSwitchPictures relies on that.
Va16100SettingsPanel *Va16100::settingsPanel() const
{
    return qobject_cast<Va16100SettingsPanel *>(panels.value(SettingsPanelId));
}

void Va16100::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (row == Va16100Model::Group1PriorityRow || row == Va16100Model::Group2PriorityRow
            || row == Va16100Model::GroupModeRow)
            showSwitchPictures();
    }
}

void Va16100::showSwitchPictures()
{
    Va16100SettingsPanel *panel = settingsPanel();
    // The model can change before the panel exists, and at() below needs all six pictures to be in
    // the list.
    if (!model || !panel || panel->switchPictures.size() < Va16100SwitchCount)
        return;
    auto value = [this](int row) {
        return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
    };
    const int mode = value(Va16100Model::GroupModeRow);
    const int group1 = value(Va16100Model::Group1PriorityRow);
    const int group2 = value(Va16100Model::Group2PriorityRow);
    const QList<QGraphicsPixmapItem *> &pictures = panel->switchPictures;
    pictures.at(GroupModeSwitch)->setVisible(mode != 1);
    pictures.at(Group1Upper)->setVisible(group1 == 0);
    pictures.at(Group1Lower)->setVisible(group1 == 0);
    // Hidden just when the groups are combined and both have priority, the same condition under
    // which Va16100Model::flags enables threshold 3.
    pictures.at(MiddleSwitch)->setVisible(!(mode == 0 && group1 == 1 && group2 == 1));
    pictures.at(Group2Upper)->setVisible(group2 == 0);
    pictures.at(Group2Lower)->setVisible(group2 == 0);
}
