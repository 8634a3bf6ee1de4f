/*
 * Fills a panel with seventeen sheets that differ in class but share one family, drawing and
 * revision stamp. init() adds them to the inherited connectorMaps list, stamps each, and then lets
 * the base class carry on.
 */
#include "vrx2001connectormappanel.h"

#include "vrx2001connectormaps.h"

Vrx2001ConnectorMapPanel::Vrx2001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Vrx2001ConnectorMapPanel::~Vrx2001ConnectorMapPanel() = default;

void Vrx2001ConnectorMapPanel::init()
{
    // The order here sets only a sheet's place in connectorMaps; its name, title and pins come
    // from the index fixed in its own class.
    connectorMaps << new Vrx2001ConnectorSheet1(this) << new Vrx2001ConnectorSheet2(this)
                  << new Vrx2001ConnectorSheet3(this) << new Vrx2001ConnectorSheet4(this)
                  << new Vrx2001ConnectorSheet5(this) << new Vrx2001InterconnectSheet1(this)
                  << new Vrx2001InterconnectSheet2(this) << new Vrx2001InterconnectSheet3(this)
                  << new Vrx2001InterconnectSheet4(this) << new Vrx2001InterconnectSheet5(this)
                  << new Vrx2001InterconnectSheet6(this) << new Vrx2001InterconnectSheet7(this)
                  << new Vrx2001InterconnectSheet8(this) << new Vrx2001InterconnectSheet9(this)
                  << new Vrx2001InterconnectSheet10(this) << new Vrx2001InterconnectSheet11(this)
                  << new Vrx2001InterconnectSheet12(this);
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = QStringLiteral("vrx2");
        sheet->drawing = QStringLiteral("vrx2001");
        sheet->revision = QStringLiteral("REV B");
    }
    // Comes last so that the base class finds the list filled and stamped.
    ConnectorMapPanel::init();
}
