/*
 * Fills the connector map panel with the control head's sheets and gives them all the same family,
 * drawing and revision.
 */
#include "vch3001connectormappanel.h"

#include "vch3001connectormaps.h"

Vch3001ConnectorMapPanel::Vch3001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Vch3001ConnectorMapPanel::~Vch3001ConnectorMapPanel() = default;

void Vch3001ConnectorMapPanel::init()
{
    connectorMaps << new Vch3001P1ConnectorMap(this) << new Vch3001P2ConnectorMap(this)
                  << new Vch3001NotesConnectorMap(this) << new Vch3001J1ConnectorMap(this)
                  << new Vch3001OptionsConnectorMap(this);
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = QStringLiteral("vch3");
        sheet->drawing = QStringLiteral("vch3001");
        sheet->revision = QStringLiteral("REV A");
    }
    // Comes last because the base lists the sheets, so they must be in connectorMaps and labelled
    // by then.
    ConnectorMapPanel::init();
}
