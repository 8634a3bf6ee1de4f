/*
 * Turns three of the J1 sheets into J3 ones by setting the title and form name after the base
 * constructor has run, so that these values replace any set there; the rest is inherited.
 */
#include "va17600j3connectormaps.h"

Va17600J3_P3ConnectorMap::Va17600J3_P3ConnectorMap(QWidget *parent) : Va17600J1_P1ConnectorMap(parent)
{
    title = QStringLiteral("P3 Connector");
    imageName = QStringLiteral("p3connector");
}

Va17600J3_J3InterConnectMap::Va17600J3_J3InterConnectMap(QWidget *parent) : Va17600J1_J1InterConnectMap(parent)
{
    title = QStringLiteral("J3 Interconnect");
    imageName = QStringLiteral("j3interconnect");
}

Va17600J3_J3OptionsConnectorMap::Va17600J3_J3OptionsConnectorMap(QWidget *parent)
    : Va17600J1_J1OptionsConnectorMap(parent)
{
    title = QStringLiteral("J3 Interconnect Options");
    imageName = QStringLiteral("j3optionsinterconnect");
}
