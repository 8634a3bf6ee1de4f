#include "va39043.h"

#include "connectormappanel.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39001model.h"
#include "va39001pinconfigurationpanel.h"
#include "va39001sectionpanels.h"
#include "va39043model.h"
#include "va39043panels.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// From the ICS page on, the VA39-001 panels sit one place lower: there is no CVR panel.
const int Va39043ShiftedFirstId = Va39043::Va39043IcsPanelId;
const QString Va39043TapeTitle = QStringLiteral("Tape Levels");
const QString Va39043TapeOutputTitle = QStringLiteral("Tape Output Level");

void va39043Hide(QWidget *widget)
{
    if (widget)
        widget->setVisible(false);
}

// The pin configuration: only J2 pin 12 is left to choose, the other contacts are fixed. Their
// controls move into a hidden holder: the product widgets show a control again whenever its row
// changes, a hidden holder keeps it out of sight whatever they do.
SectionPanel *va39043PinConfigurationPanel(CvnProductWidgets *widgets)
{
    auto *panel = new Va39001PinConfigurationPanel(widgets);
    va39043Hide(panel->multiFunctionSwitchBox);
    va39043Hide(panel->j1ContactsBox);
    auto *fixed = new QWidget(panel->j2ContactsBox);
    fixed->setObjectName(QStringLiteral("fixedContacts"));
    auto *fixedLayout = new QVBoxLayout(fixed);
    for (int row : {Va39001Model::J2Pin6Row, Va39001Model::J2Pin11Row, Va39001Model::J2Pin13Row}) {
        if (CvnWidget *control = panel->widget(row)) {
            panel->j2ContactsLayout->removeWidget(control);
            fixedLayout->addWidget(control);
            va39043Hide(control);
        }
    }
    va39043Hide(fixed);
    return panel;
}

// The music levels as the tape levels: the output level only.
SectionPanel *va39043TapePanel(CvnProductWidgets *widgets)
{
    auto *panel = new MusicPanel(widgets);
    va39043Hide(panel->settingsBox);
    // A new title would name the group too: the page stays in the music page's group.
    const QString group = panel->group;
    panel->setTitle(Va39043TapeTitle);
    panel->group = group;
    if (auto *title = panel->outputLevelBox->findChild<QLabel *>(QStringLiteral("titleLabel"),
                                                                 Qt::FindDirectChildrenOnly))
        title->setText(Va39043TapeOutputTitle);
    return panel;
}

// The VOX page without its note on the drop cord mode, which no pin choice here can change.
SectionPanel *va39043VoxPanel(CvnProductWidgets *widgets)
{
    auto *panel = new VoxPanel(widgets);
    va39043Hide(panel->dropCordBox->findChild<QLabel *>(QStringLiteral("noteLabel")));
    return panel;
}

} // namespace

Va39043::Va39043() = default;

Va39043::~Va39043() = default;

CvnProduct *Va39043::create()
{
    auto *product = new Va39043;
    product->afterCreated();
    return product;
}

void Va39043::createModel()
{
    model = new Va39043Model(this);
}

void Va39043::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case FrontPanelId:
        panel = new Va39043FrontPanel(widgets);
        break;
    case RxvrsPanelId:
        panel = new Va39043RxvrsPanel(widgets);
        break;
    case PinConfigurationPanelId:
        panel = va39043PinConfigurationPanel(widgets);
        break;
    case TapePanelId:
        panel = va39043TapePanel(widgets);
        break;
    case Va39043VoxPanelId:
        panel = va39043VoxPanel(widgets);
        break;
    case Va39043ConnectorMapPanelId:
        panel = new Va39043ConnectorMapPanel(widgets);
        break;
    default:
        // The CVR panel is never made: the ICS page and those after it take the next VA39-001 id.
        Va39001::createPanel(index >= Va39043ShiftedFirstId ? index + 1 : index);
        return;
    }
    addPanel(panel);
}

int Va39043::panelCount()
{
    return Va39043PanelCount;
}

ConnectorMapPanel *Va39043::connectorMapPanel() const
{
    return qobject_cast<ConnectorMapPanel *>(panels.value(Va39043ConnectorMapPanelId));
}
