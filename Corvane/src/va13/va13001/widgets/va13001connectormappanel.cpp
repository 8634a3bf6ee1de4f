/*
 * Makes the sheets, then stamps the same family, drawing and revision on each before the base init
 * runs, so a sheet added to connectorMaps later would miss the stamp.
 */
#include "va13001connectormappanel.h"

#include "va13001connectormaps.h"

Va13001ConnectorMapPanel::Va13001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

void Va13001ConnectorMapPanel::init()
{
    connectorMaps << new Va13001P1ConnectorMap << new Va13001NotesConnectorMap << new Va13001J1ConnectorMap
                  << new Va13001Option3ConnectorMap << new Va13001Option5ConnectorMap
                  << new Va13001Option6ConnectorMap;
    // qAsConst keeps the loop from detaching the Qt list.
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = QStringLiteral("va13");
        sheet->drawing = QStringLiteral("va13001");
        sheet->revision = QStringLiteral("REV A");
    }
    ConnectorMapPanel::init();
}
