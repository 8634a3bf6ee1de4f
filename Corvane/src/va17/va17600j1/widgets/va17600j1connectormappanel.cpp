/*
 * Takes the sheets from a virtual factory, stamps each with the common folder and revision, and
 * only then runs the panel's init. A derived unit that replaces just the factory therefore gets
 * the same stamps on its own sheets.
 */
#include "va17600j1connectormappanel.h"

#include "va17600j1connectormaps.h"

QList<ConnectorMapWidget *> Va17600J1_ConnectorMapPanel::createSheets() const
{
    return {new Va17600J1_P1ConnectorMap,     new Va17600J1_P2P4ConnectorMap,   new Va17001NotesConnectorMap,
            new Va17600J1_J1InterConnectMap,  new Va17600J1_J2J4InterConnectMap, new Va17600J1_J1OptionsConnectorMap};
}

void Va17600J1_ConnectorMapPanel::init()
{
    connectorMaps << createSheets();
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        // Both units' forms and generated sheets live in one folder.
        sheet->drawing = QStringLiteral("va17600");
        sheet->revision = QStringLiteral("REV A");
    }
    ConnectorMapPanel::init();
}
