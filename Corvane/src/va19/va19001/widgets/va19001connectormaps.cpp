/*
 * Fills the connector map panel with its two pages, each defined by a title and a page name.
 * init() must list the pages before calling initPages(), which goes through that list and then
 * runs the framework's own init().
 */
#include "va19001connectormaps.h"

Va19001P1ConnectorMap::Va19001P1ConnectorMap(QWidget *parent)
    : WirelessAdapterMapPage(QStringLiteral("Connector Map"), QStringLiteral("connectormap"), parent)
{
}

Va19001P1InterConnectMap::Va19001P1InterConnectMap(QWidget *parent)
    : WirelessAdapterMapPage(QStringLiteral("Interconnect"), QStringLiteral("interconnect"), parent)
{
}

Va19001ConnectorMapPanel::Va19001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : WirelessAdapterConnectorMapPanel(productWidgets, parent)
{
}

Va19001ConnectorMapPanel::~Va19001ConnectorMapPanel() = default;

void Va19001ConnectorMapPanel::init()
{
    connectorMaps << new Va19001P1ConnectorMap << new Va19001P1InterConnectMap;
    initPages(QStringLiteral("va19001"));
}
