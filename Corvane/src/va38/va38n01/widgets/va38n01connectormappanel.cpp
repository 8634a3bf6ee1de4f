/*
 * Puts this product's drawing name and revision on the connector sheets of the base panel.
 */
#include "va38n01connectormappanel.h"

#include "connectormapwidget.h"

Va38N01ConnectorMapPanel::Va38N01ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va38001ConnectorMapPanel(productWidgets, parent)
{
}

Va38N01ConnectorMapPanel::~Va38N01ConnectorMapPanel() = default;

void Va38N01ConnectorMapPanel::init()
{
    Va38001ConnectorMapPanel::init();
    // The base's init() comes first so that its sheets are in connectorMaps by now.
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->drawing = QStringLiteral("va38n01");
        sheet->revision = QStringLiteral("REV A");
    }
}
