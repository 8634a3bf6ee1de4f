/*
 * Sets the title and form of each of the unit's sheets. The P1 and J1 sheets change only the form
 * and inherit the rest from the VA17-300, while the other three share one helper that fills in a
 * document number before rendering.
 */
#include "va17600j1connectormaps.h"

namespace {

// A sheet whose only field is the number of the document it belongs to.
bool va17600RenderDocNo(ConnectorMapWidget *sheet, const QString &docName)
{
    // Emptied first, so that rendering the sheet again does not pile up fields. The list
    // alternates between a field's name and its value.
    sheet->replacements.clear();
    sheet->replacements << QStringLiteral("DOCNO") << docName;
    // The qualified call skips the sheet's own override of render, which is what called this
    // helper; a plain virtual call would recurse without end.
    return sheet->ConnectorMapWidget::render();
}

} // namespace

Va17600J1_P1ConnectorMap::Va17600J1_P1ConnectorMap(QWidget *parent) : Va17300ConnectorSheet1Map(parent)
{
    imageName = QStringLiteral("p1connector");
}

Va17600J1_P2P4ConnectorMap::Va17600J1_P2P4ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    title = QStringLiteral("P2/P4 Connectors");
    imageName = QStringLiteral("p2p4connector");
}

bool Va17600J1_P2P4ConnectorMap::render()
{
    return va17600RenderDocNo(this, connectorDocName());
}

Va17600J1_J1InterConnectMap::Va17600J1_J1InterConnectMap(QWidget *parent) : Va17300InterConnectSheet2Map(parent)
{
    imageName = QStringLiteral("j1interconnect");
}

Va17600J1_J2J4InterConnectMap::Va17600J1_J2J4InterConnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    title = QStringLiteral("J2/J4 Interconnects");
    imageName = QStringLiteral("j2j4interconnect");
}

bool Va17600J1_J2J4InterConnectMap::render()
{
    return va17600RenderDocNo(this, connectorDocName());
}

Va17600J1_J1OptionsConnectorMap::Va17600J1_J1OptionsConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    title = QStringLiteral("J1 Interconnect Options");
    imageName = QStringLiteral("j1optionsinterconnect");
}

bool Va17600J1_J1OptionsConnectorMap::render()
{
    return va17600RenderDocNo(this, interconnectDocName());
}
