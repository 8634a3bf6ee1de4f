/*
 * Supplies the base panel's sheet list, reusing the Va17001 notes sheet as it is among the J3
 * unit's own sheets.
 */
#include "va17600j3connectormappanel.h"

#include "va17600j3connectormaps.h"

QList<ConnectorMapWidget *> Va17600J3_ConnectorMapPanel::createSheets() const
{
    return {new Va17600J3_P3ConnectorMap,    new Va17600J3_P2P4ConnectorMap,   new Va17001NotesConnectorMap,
            new Va17600J3_J3InterConnectMap, new Va17600J3_J2J4InterConnectMap, new Va17600J3_J3OptionsConnectorMap};
}
