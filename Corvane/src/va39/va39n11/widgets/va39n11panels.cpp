/*
 * Gives the inherited VA39-001 panels their own faceplate image, drawing name and revision.
 */
#include "va39n11panels.h"

#include "connectormapwidget.h"

namespace {

const QString Va39N11Faceplate = QStringLiteral(":/images/va39n11faceplate");
const QString Va39N11Drawing = QStringLiteral("va39n11");
const QString Va39N11Revision = QStringLiteral("REV A");

} // namespace

Va39N11FrontPanel::Va39N11FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = Va39N11Faceplate;
}

Va39N11FrontPanel::~Va39N11FrontPanel() = default;

Va39N11ConnectorMapPanel::Va39N11ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001ConnectorMapPanel(productWidgets, parent)
{
}

Va39N11ConnectorMapPanel::~Va39N11ConnectorMapPanel() = default;

void Va39N11ConnectorMapPanel::init()
{
    // The base init comes first because setSheetDrawing() changes only the sheets already in
    // connectorMaps.
    Va39001ConnectorMapPanel::init();
    setSheetDrawing(Va39N11Drawing);
}

// A derived panel can call this again after init() with its own drawing name; the later call wins,
// while the revision stays the same.
void Va39N11ConnectorMapPanel::setSheetDrawing(const QString &drawing)
{
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->drawing = drawing;
        sheet->revision = Va39N11Revision;
    }
}
