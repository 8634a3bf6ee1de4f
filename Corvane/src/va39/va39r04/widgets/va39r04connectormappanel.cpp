/*
 * Fills the panel's list with the sheet widgets, gives them the drawing details they share, and
 * only then hands over to the base class's init.
 */
#include "va39r04connectormappanel.h"

#include "va39r04connectormaps.h"

Va39r04ConnectorMapPanel::Va39r04ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va39r04ConnectorMapPanel::~Va39r04ConnectorMapPanel() = default;

void Va39r04ConnectorMapPanel::init()
{
    // The sheets are children of this panel, so Qt deletes them with it. Connector maps come
    // first, interconnect sheets after.
    connectorMaps << new Va39r04Sheet1ConnectorMap(this) << new Va39r04Sheet2ConnectorMap(this)
                  << new Va39r04Sheet3ConnectorMap(this) << new Va39r04Sheet4ConnectorMap(this)
                  << new Va39r04Sheet5ConnectorMap(this) << new Va39r04Sheet6ConnectorMap(this)
                  << new Va39r04Sheet7ConnectorMap(this) << new Va39r04Sheet1InterconnectMap(this)
                  << new Va39r04Sheet2InterconnectMap(this) << new Va39r04Sheet3InterconnectMap(this)
                  << new Va39r04Sheet4InterconnectMap(this) << new Va39r04Sheet5InterconnectMap(this)
                  << new Va39r04Sheet6InterconnectMap(this) << new Va39r04Sheet7InterconnectMap(this)
                  << new Va39r04Sheet8InterconnectMap(this);
    // Title and image name differ per sheet and are already set by each constructor.
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = QStringLiteral("va39");
        sheet->drawing = QStringLiteral("va39r04");
        sheet->revision = QStringLiteral("REV C");
    }
    // Runs last, on a list that is complete and labelled.
    ConnectorMapPanel::init();
}
