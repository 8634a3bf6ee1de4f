/*
 * Builds the seven wiring sheets in display order, stamps them with a common drawing name and
 * revision, and hands over to the base panel.
 */
#include "va39060connectormappanel.h"

#include "va39060connectormaps.h"

Va39060ConnectorMapPanel::Va39060ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va39060ConnectorMapPanel::~Va39060ConnectorMapPanel() = default;

void Va39060ConnectorMapPanel::init()
{
    connectorMaps << new Va39060P1ConnectorMap(this) << new Va39060P2ConnectorMap(this)
                  << new Va39060P3ConnectorMap(this) << new Va39060NotesConnectorMap(this)
                  << new Va39060J1ConnectorMap(this) << new Va39060J2ConnectorMap(this)
                  << new Va39060OptionsConnectorMap(this);
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->drawing = QStringLiteral("va39060");
        sheet->revision = QStringLiteral("REV A");
    }
    // Comes last because the base init lists the sheets, which must already be in connectorMaps
    // and carry their drawing data.
    ConnectorMapPanel::init();
}
