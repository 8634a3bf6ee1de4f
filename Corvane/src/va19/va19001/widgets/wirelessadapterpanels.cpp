/*
 * Gives the adapters' panels their common layout. addBox() stacks an optional label and a control
 * in a titled box and appends it to the panel, so boxes appear in the order of the calls. For the
 * maps, each page keeps its title and name from construction, and initPages() adds the folder and
 * revision.
 */
#include "wirelessadapterpanels.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "sectionpanel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString WirelessAdapterRevision = QStringLiteral("REV A");

} // namespace

void WirelessAdapterPanels::addBox(SectionPanel *panel, const QString &title, const QString &objectName,
                                   QLabel *label, CvnWidget *control)
{
    QVBoxLayout *layout = SectionPanel::vboxFactory();
    auto *box = new ScrollableGroupBox(panel, title, layout, objectName);
    // Placing the label in the box's layout gives it a parent, after which Va19001Widgets no
    // longer deletes it.
    if (label)
        layout->addWidget(label, 0);
    if (control) {
        control->setNameLabelWidth(NameLabelWidth);
        // With a label present, stretch 1 against the label's 0 hands spare height to the control.
        layout->addWidget(control, label ? 1 : 0);
    }
    panel->mainLayout->addWidget(box);
}

WirelessAdapterMapPage::WirelessAdapterMapPage(const QString &pageTitle, const QString &pageName, QWidget *parent)
    : ConnectorMapWidget(parent)
{
    title = pageTitle;
    imageName = pageName;
}

QString WirelessAdapterMapPage::pdfName() const
{
    return formName();
}

WirelessAdapterConnectorMapPanel::WirelessAdapterConnectorMapPanel(CvnProductWidgets *productWidgets,
                                                                   QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

WirelessAdapterConnectorMapPanel::~WirelessAdapterConnectorMapPanel() = default;

void WirelessAdapterConnectorMapPanel::initPages(const QString &productFolder)
{
    for (ConnectorMapWidget *page : connectorMaps) {
        page->drawing = productFolder;
        page->revision = WirelessAdapterRevision;
    }
    // Runs last, so the pages already have their folder and revision when they are laid out. A
    // page added to connectorMaps after the loop would have neither.
    ConnectorMapPanel::init();
}
