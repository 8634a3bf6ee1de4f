/*
 * Lets Va12001ConnectorMapPanel set up the sheets, then marks each with the VA12-070's drawing and
 * revision. The base init() runs first so that these values are the ones that remain.
 */
#include "va12070connectormappanel.h"

#include "connectormapwidget.h"

Va12070ConnectorMapPanel::Va12070ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va12001ConnectorMapPanel(productWidgets, parent)
{
}

Va12070ConnectorMapPanel::~Va12070ConnectorMapPanel() = default;

void Va12070ConnectorMapPanel::init()
{
    Va12001ConnectorMapPanel::init();
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->drawing = QStringLiteral("va12070");
        sheet->revision = QStringLiteral("REV A");
    }
}
