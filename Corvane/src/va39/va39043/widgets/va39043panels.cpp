/*
 * Adapts three VA39-001 panels by changing what their base classes have set up. The front and
 * receive panels do so in their constructors. The sheets are changed in init(), after the base
 * version has run, so that the loop meets the sheets it leaves in the list.
 */
#include "va39043panels.h"

#include "connectormapwidget.h"
#include "scrollablegroupbox.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString Va39043Faceplate = QStringLiteral(":/images/va39043faceplate");
const QString Va39043Folder = QStringLiteral("va39043");
const QString Va39043Revision = QStringLiteral("REV A");
const QString Va39043DirectTwoNote =
    QStringLiteral("DIRECT2 &nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Default Receiver : &nbsp;&nbsp;&nbsp;&nbsp;<b>Note:</b> "
                   "DIRECT 2 Rated Input Level is fixed (Not Adjustable)");

} // namespace

Va39043FrontPanel::Va39043FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = Va39043Faceplate;
}

Va39043FrontPanel::~Va39043FrontPanel() = default;

Va39043RxvrsPanel::Va39043RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RxvrsPanel(productWidgets, parent)
{
    // The layout gives the label a parent, which then deletes it. The object name is what lets it
    // be found later.
    auto *note = new QLabel(Va39043DirectTwoNote);
    note->setObjectName(QStringLiteral("noteLabel"));
    note->setTextFormat(Qt::RichText);
    inputLevelsLayout->addWidget(note);
    // Hidden explicitly, so showing the panel does not bring it back.
    outputLevelBox->setVisible(false);
}

Va39043RxvrsPanel::~Va39043RxvrsPanel() = default;

Va39043ConnectorMapPanel::Va39043ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001ConnectorMapPanel(productWidgets, parent)
{
}

Va39043ConnectorMapPanel::~Va39043ConnectorMapPanel() = default;

void Va39043ConnectorMapPanel::init()
{
    Va39001ConnectorMapPanel::init();
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->drawing = Va39043Folder;
        sheet->revision = Va39043Revision;
    }
}
