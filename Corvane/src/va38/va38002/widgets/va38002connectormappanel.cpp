/*
 * Keeps the inherited wiring sheets and changes only the drawing name and revision each one
 * carries.
 */
#include "va38002connectormappanel.h"

Va38002ConnectorMapPanel::Va38002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va38044ConnectorMapPanel(productWidgets, parent)
{
}

Va38002ConnectorMapPanel::~Va38002ConnectorMapPanel() = default;

void Va38002ConnectorMapPanel::init()
{
    // The base goes first so the loop finds its sheets in connectorMaps.
    Va38044ConnectorMapPanel::init();
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->drawing = QStringLiteral("va38002");
        sheet->revision = QStringLiteral("REV A");
    }
}
