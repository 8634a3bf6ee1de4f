/*
 * Builds a page around one control and adapts two VA39-002 panels by changing what their base
 * classes set up. The emergency page fetches its control by row, so the widget set must already
 * hold it. The front panel moves the inherited legend lines in its constructor, while the
 * connector map makes its changes in init().
 */
#include "va40002panels.h"

#include "connectormapwidget.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va40002model.h"

#include <QVBoxLayout>

namespace
{

const QString Va40002EmergTitle = QStringLiteral("Emergency Radio Selection");
// The page sits beside the ICS page.
const QString Va40002EmergGroup = QStringLiteral("ICS");
const QString Va40002EmergIcon = QStringLiteral(":icons/ics");
const QString Va40002Faceplate = QStringLiteral(":/images/VA40-002 Front Panel");
const QString Va40002Folder = QStringLiteral("va40002");
const QString Va40002Revision = QStringLiteral("REV A");

} // namespace

Va40002EmergPanel::Va40002EmergPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("Va40002EmergPanel"), parent)
{
    QVBoxLayout *selection = vboxFactory();
    setTitle(Va40002EmergTitle);
    group = Va40002EmergGroup;
    setIconName(Va40002EmergIcon);
    // With no widget for the row the page still builds, with an empty box.
    if (CvnWidget *choice = widget(Va40002Model::PilotEmergSelectionRow))
        selection->addWidget(choice);
    auto *box = new ScrollableGroupBox(this, Va40002EmergTitle, selection, QString());
    mainLayout->addWidget(box);
    mainLayout->addStretch(1);
}

Va40002EmergPanel::~Va40002EmergPanel() = default;

Va40002FrontPanel::Va40002FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002FrontPanel(productWidgets, parent)
{
    backgroundPixmap = Va40002Faceplate;
    // The reference moves the inherited values themselves: a line at 200 ends at 320.
    for (int &line : legendLineY)
        line += LegendDrop;
}

Va40002FrontPanel::~Va40002FrontPanel() = default;

Va40002ConnectorMapPanel::Va40002ConnectorMapPanel(CvnProductWidgets *productWidgets,
                                                   QWidget *parent)
    : Va39002ConnectorMapPanel(productWidgets, parent)
{
}

Va40002ConnectorMapPanel::~Va40002ConnectorMapPanel() = default;

void Va40002ConnectorMapPanel::init()
{
    // The base goes first, as the loop changes only sheets already in connectorMaps.
    Va39002ConnectorMapPanel::init();
    for (ConnectorMapWidget *sheet : connectorMaps) {
        sheet->drawing = Va40002Folder;
        sheet->revision = Va40002Revision;
    }
}
