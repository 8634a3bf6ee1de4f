/*
 * Fills the list of twelve wiring sheets, stamps each with the same folder, drawing and revision,
 * and passes the finished list to the base panel.
 */
#include "va12001connectormappanel.h"

#include "va12001connectorsheets.h"

Va12001ConnectorMapPanel::Va12001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va12001ConnectorMapPanel::~Va12001ConnectorMapPanel() = default;

void Va12001ConnectorMapPanel::init()
{
    // The order here is the order of the list. Each sheet gets this panel as its Qt parent and is
    // deleted with it.
    connectorMaps << new Va12001ConnectorSheet1(this) << new Va12001ConnectorSheet2(this)
                  << new Va12001ConnectorSheet3(this) << new Va12001ConnectorSheet4(this)
                  << new Va12001ConnectorSheet5(this) << new Va12001InterconnectSheet1(this)
                  << new Va12001InterconnectSheet2(this) << new Va12001InterconnectSheet3(this)
                  << new Va12001InterconnectSheet4(this) << new Va12001InterconnectSheet5(this)
                  << new Va12001InterconnectSheet6(this) << new Va12001InterconnectSheet7(this);
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = QStringLiteral("Va12");
        sheet->drawing = QStringLiteral("Va12001");
        sheet->revision = QStringLiteral("REV A");
    }
    // Comes last because the base works from the filled list.
    ConnectorMapPanel::init();
}
