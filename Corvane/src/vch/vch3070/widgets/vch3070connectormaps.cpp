/*
 * Gives the inherited VCH3-001 sheets their own titles and image names. Each constructor lets its
 * base class build the sheet first and then sets two fields through one shared helper, so whatever
 * else the base set up stays as it was.
 */
#include "vch3070connectormaps.h"

namespace {

// Call it from the constructor body, after the base constructor, or the base could overwrite both
// fields. The texts are read as Latin-1.
void vch3070NameSheet(ConnectorMapWidget *sheet, const char *title, const char *form)
{
    sheet->title = QString::fromLatin1(title);
    sheet->imageName = QString::fromLatin1(form);
}

} // namespace

Vch3070ConnectorSheet1Map::Vch3070ConnectorSheet1Map(QWidget *parent) : Vch3001P1ConnectorMap(parent)
{
    vch3070NameSheet(this, "P1 Main Connector", "connectorsheet1");
}

Vch3070ConnectorSheet2Map::Vch3070ConnectorSheet2Map(QWidget *parent) : Vch3001P2ConnectorMap(parent)
{
    vch3070NameSheet(this, "P2 and P3 Connector Map", "connectorsheet2");
}

Vch3070InterconnectSheet1Map::Vch3070InterconnectSheet1Map(QWidget *parent) : Vch3001NotesConnectorMap(parent)
{
    vch3070NameSheet(this, "Interconnect Notes", "interconnectsheet1");
}

Vch3070InterconnectSheet2Map::Vch3070InterconnectSheet2Map(QWidget *parent) : Vch3001J1ConnectorMap(parent)
{
    vch3070NameSheet(this, "Main Connector", "interconnectsheet2");
}

Vch3070InterconnectSheet3Map::Vch3070InterconnectSheet3Map(QWidget *parent) : Vch3001OptionsConnectorMap(parent)
{
    vch3070NameSheet(this, "Configuration and Music Options", "interconnectsheet3");
}
