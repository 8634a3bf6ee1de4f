/*
 * Fills the connector map panel with the nine V516C-001 sheets and gives them all the same drawing
 * identity before the base class sets itself up.
 */
#include "v516c001connectormappanel.h"

#include "v516c001connectormaps.h"

V516C001ConnectorMapPanel::V516C001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

void V516C001ConnectorMapPanel::init()
{
    // Each sheet gets this panel as its parent, so Qt deletes it with the panel.
    connectorMaps << new V516C001ConnectorSheet1(this) << new V516C001ConnectorSheet2(this)
                  << new V516C001ConnectorSheet3(this) << new V516C001ConnectorSheet4(this)
                  << new V516C001ConnectorSheet5(this) << new V516C001InterconnectSheet1(this)
                  << new V516C001InterconnectSheet2(this) << new V516C001InterconnectSheet3(this)
                  << new V516C001InterconnectSheet4(this);
    // qAsConst keeps the loop from detaching, and so copying, a shared list.
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        // The forms and the generated sheets live in the product's drawing folder.
        sheet->family = QStringLiteral("V516C");
        sheet->drawing = QStringLiteral("V516C001");
        sheet->revision = QStringLiteral("REV A");
    }
    ConnectorMapPanel::init();
}
