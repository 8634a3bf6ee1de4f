/*
 * Builds the panel's wiring sheets, gives each the same family, drawing and revision texts, and
 * leaves the listing to the base class.
 */
#include "va38001connectormappanel.h"

#include "va38001connectormaps.h"

Va38001ConnectorMapPanel::Va38001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va38001ConnectorMapPanel::~Va38001ConnectorMapPanel() = default;

void Va38001ConnectorMapPanel::init()
{
    // This order is the list order: J1 is at index 4, the row the va38001shots tool selects.
    connectorMaps << new Va38001P1ConnectorMap << new Va38001P2ConnectorMap << new Va38001P3ConnectorMap
                  << new Va38001NotesConnectorMap << new Va38001J1ConnectorMap << new Va38001J2ConnectorMap
                  << new Va38001J3ConnectorMap << new Va38001OptionsConnectorMap;
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = QStringLiteral("va38");
        sheet->drawing = QStringLiteral("va38001");
        sheet->revision = QStringLiteral("REV A");
    }
    ConnectorMapPanel::init();
}
