/*
 * Supplies the wiring page with its VA39-071 sheets and the folder name that goes with them,
 * leaving the rest of the page to the VA39-090 class.
 */
#include "va39071connectormappanel.h"

#include "va39071connectorsheets.h"

VA39071ConnectorMapPanel::VA39071ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : VA39090ConnectorMapPanel(productWidgets, parent)
{
}

VA39071ConnectorMapPanel::~VA39071ConnectorMapPanel() = default;

QList<ConnectorMapWidget *> VA39071ConnectorMapPanel::createSheets()
{
    // Every sheet gets the panel as its parent, connector sheets ahead of interconnect sheets.
    return {new VA39071ConnectorSheet1(this),    new VA39071ConnectorSheet2(this),
            new VA39071ConnectorSheet3(this),    new VA39071InterconnectSheet1(this),
            new VA39071InterconnectSheet2(this), new VA39071InterconnectSheet3(this),
            new VA39071InterconnectSheet4(this), new VA39071InterconnectSheet5(this)};
}

QString VA39071ConnectorMapPanel::sheetFolder(int) const
{
    // One folder serves all sheets, so the position is ignored.
    return QStringLiteral("VA39071");
}
