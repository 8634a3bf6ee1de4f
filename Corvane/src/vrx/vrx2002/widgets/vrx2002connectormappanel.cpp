/*
 * Makes the sheets in display order, stamps them with one family, drawing and revision, and leaves
 * the listing to the base class.
 */
#include "vrx2002connectormappanel.h"

#include "vrx2002connectormaps.h"

Vrx2002ConnectorMapPanel::Vrx2002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

void Vrx2002ConnectorMapPanel::init()
{
    // Positions 0 to 13 in this list match the row index that each sheet class passes to the
    // shared drawing code, connectors first.
    connectorMaps << new Vrx2002ConnectorSheet1(this) << new Vrx2002ConnectorSheet2(this)
                  << new Vrx2002ConnectorSheet3(this) << new Vrx2002ConnectorSheet4(this)
                  << new Vrx2002ConnectorSheet5(this) << new Vrx2002ConnectorSheet6(this)
                  << new Vrx2002InterconnectSheet1(this) << new Vrx2002InterconnectSheet2(this)
                  << new Vrx2002InterconnectSheet3(this) << new Vrx2002InterconnectSheet4(this)
                  << new Vrx2002InterconnectSheet5(this) << new Vrx2002InterconnectSheet6(this)
                  << new Vrx2002InterconnectSheet7(this) << new Vrx2002InterconnectSheet8(this);
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = QStringLiteral("vrx2");
        sheet->drawing = QStringLiteral("vrx2002");
        sheet->revision = QStringLiteral("REV A");
    }
    // Has to come last: the list must be filled and labelled before the base class works from it.
    ConnectorMapPanel::init();
}
