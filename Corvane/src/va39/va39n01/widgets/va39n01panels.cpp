/*
 * Gives the inherited VA39-001 panels their own faceplate image and sheet texts.
 */
#include "va39n01panels.h"

#include "connectormapwidget.h"

namespace {

const QString Va39N01Faceplate = QStringLiteral(":/images/VA39-N01 Front Panel");
const QString Va39N01Drawing = QStringLiteral("va39n01");
const QString Va39N01Revision = QStringLiteral("REV A");

} // namespace

Va39N01FrontPanel::Va39N01FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = Va39N01Faceplate;
}

Va39N01FrontPanel::~Va39N01FrontPanel() = default;

Va39N01ConnectorMapPanel::Va39N01ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001ConnectorMapPanel(productWidgets, parent)
{
}

Va39N01ConnectorMapPanel::~Va39N01ConnectorMapPanel() = default;

void Va39N01ConnectorMapPanel::init()
{
    // The base init runs first because the loop below reaches only the sheets already in
    // connectorMaps; one added afterwards would keep its earlier drawing and revision.
    Va39001ConnectorMapPanel::init();
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->drawing = Va39N01Drawing;
        sheet->revision = Va39N01Revision;
    }
}
