/*
 * Supplies the VA20-001's two drawing pages and the panel that shows them. Each page only hands
 * its title and sheet name to the base class.
 */
#include "va20001connectormaps.h"

Va20001P1ConnectorMap::Va20001P1ConnectorMap(QWidget *parent)
    : WirelessAdapterMapPage(QStringLiteral("Connector Map"), QStringLiteral("connectormap"), parent)
{
}

Va20001P1InterConnectMap::Va20001P1InterConnectMap(QWidget *parent)
    : WirelessAdapterMapPage(QStringLiteral("Interconnect"), QStringLiteral("interconnect"), parent)
{
}

Va20001ConnectorMapPanel::Va20001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : WirelessAdapterConnectorMapPanel(productWidgets, parent)
{
}

Va20001ConnectorMapPanel::~Va20001ConnectorMapPanel() = default;

void Va20001ConnectorMapPanel::init()
{
    // Both pages join the list before initPages runs; a second init would append another pair.
    connectorMaps << new Va20001P1ConnectorMap << new Va20001P1InterConnectMap;
    initPages(QStringLiteral("va20001"));
}
