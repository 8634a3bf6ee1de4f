/*
 * Fills the sheet list and stamps every sheet with its folder and revision before the general
 * panel setup runs.
 */
#include "va17300connectormappanel.h"

#include "va17300connectormaps.h"

void Va17300ConnectorMapPanel::init()
{
    connectorMaps << new Va17300ConnectorSheet1Map << new Va17300ConnectorSheet2Map
                  << new Va17300InterConnectSheet1Map << new Va17300InterConnectSheet2Map
                  << new Va17300InterConnectSheet3Map << new Va17300InterConnectSheet4Map
                  << new Va17300InterConnectSheet5Map;
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        // The forms and the generated sheets live in the product's folder.
        sheet->drawing = QStringLiteral("va17300");
        sheet->revision = QStringLiteral("REV B");
    }
    // Comes last because the list must be filled and each sheet's folder and revision set
    // beforehand.
    ConnectorMapPanel::init();
}
