/*
 * Implements five drawing sheets that differ only in title, image name and document name. Each
 * constructor sets the first two; each render puts the document name in as the DOCNO field, then
 * returns what the base render returns. The P1 and P2 sheets take the connector document's name,
 * the other three the interconnect document's.
 */
#include "vch3001connectormaps.h"

namespace {

void vch3001NameSheet(ConnectorMapWidget *sheet, const char *title, const char *form)
{
    sheet->title = QString::fromLatin1(title);
    sheet->imageName = QString::fromLatin1(form);
}

// The only field of every sheet is its document name; a render starts from no fields.
void vch3001DocumentField(ConnectorMapWidget *sheet, const QString &documentName)
{
    // Without this a second render would add the pair again, leaving four entries where two
    // belong.
    sheet->replacements.clear();
    // The list runs in pairs, field name first and then its text.
    sheet->replacements << QStringLiteral("DOCNO") << documentName;
}

} // namespace

Vch3001P1ConnectorMap::Vch3001P1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    vch3001NameSheet(this, "P1 Connector", "p1connector");
}

bool Vch3001P1ConnectorMap::render()
{
    // The name is asked for at each render rather than kept from construction, so a changed name
    // shows on the next one.
    vch3001DocumentField(this, connectorDocName());
    return ConnectorMapWidget::render();
}

Vch3001P2ConnectorMap::Vch3001P2ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    vch3001NameSheet(this, "P2 and P3 Connector", "p2connector");
}

bool Vch3001P2ConnectorMap::render()
{
    vch3001DocumentField(this, connectorDocName());
    return ConnectorMapWidget::render();
}

Vch3001NotesConnectorMap::Vch3001NotesConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    vch3001NameSheet(this, "Interconnect Notes", "notesinterconnect");
}

bool Vch3001NotesConnectorMap::render()
{
    vch3001DocumentField(this, interconnectDocName());
    return ConnectorMapWidget::render();
}

Vch3001J1ConnectorMap::Vch3001J1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    vch3001NameSheet(this, "J1 Interconnect", "j1interconnect");
}

bool Vch3001J1ConnectorMap::render()
{
    vch3001DocumentField(this, interconnectDocName());
    return ConnectorMapWidget::render();
}

Vch3001OptionsConnectorMap::Vch3001OptionsConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    vch3001NameSheet(this, "Interconnect Options", "optionsinterconnect");
}

bool Vch3001OptionsConnectorMap::render()
{
    vch3001DocumentField(this, interconnectDocName());
    return ConnectorMapWidget::render();
}
