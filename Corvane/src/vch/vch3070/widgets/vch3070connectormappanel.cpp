/*
 * Fills the connector map panel with its sheets and stamps each with the family, drawing and
 * revision before the base init runs. The N70 panel goes through all of that first and afterwards
 * changes the drawing alone.
 */
#include "vch3070connectormappanel.h"

#include "vch3070connectormaps.h"

Vch3070ConnectorMapPanel::Vch3070ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Vch3070ConnectorMapPanel::~Vch3070ConnectorMapPanel() = default;

void Vch3070ConnectorMapPanel::init()
{
    connectorMaps << new Vch3070ConnectorSheet1Map(this) << new Vch3070ConnectorSheet2Map(this)
                  << new Vch3070InterconnectSheet1Map(this) << new Vch3070InterconnectSheet2Map(this)
                  << new Vch3070InterconnectSheet3Map(this);
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = QStringLiteral("vch3");
        sheet->drawing = QStringLiteral("vch3070");
        sheet->revision = QStringLiteral("REV A");
    }
    ConnectorMapPanel::init();
}

Vch3N70ConnectorMapPanel::Vch3N70ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Vch3070ConnectorMapPanel(productWidgets, parent)
{
}

Vch3N70ConnectorMapPanel::~Vch3N70ConnectorMapPanel() = default;

void Vch3N70ConnectorMapPanel::init()
{
    Vch3070ConnectorMapPanel::init();
    // The base init has already run here, so the sheets get their new drawing after being listed;
    // family and revision stay as set above.
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps))
        sheet->drawing = QStringLiteral("Vch3n70");
}
