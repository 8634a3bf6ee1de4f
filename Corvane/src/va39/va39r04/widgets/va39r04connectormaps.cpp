/*
 * Supplies the text that is put into each connector and interconnect drawing. A sheet's
 * constructor fixes its title and picture name through sheetNames; its render passes a small
 * SheetFields record to renderSheet, which rebuilds the replacement list from the model and then
 * runs the base class's render. The sheets hold no texts of their own between renders, so a
 * changed model shows up at the next render. To change what a sheet fills, change its record; the
 * order and form of the list are decided in renderSheet alone.
 */
#include "va39r04connectormaps.h"

#include "cvnmodel.h"

namespace {

// Chooses which of the two document names goes in as DOCNO.
enum SheetDocument { SheetConnector, SheetInterconnect };

// What a sheet fills: its connector index (-1 none), pins and boxes, and whether it names the
// product.
struct SheetFields
{
    SheetDocument document;
    // The first connector has indexes 0 to 2 and the second 3 to 5, each in the order ICS, type A,
    // type B. The second connector in type B is therefore 3 + 2 = 5.
    int connector;
    // Pins and boxes are counts, numbered from 1; a count of 0 adds no entries. A record with
    // connector -1 must keep both at 0, since the index is passed to the model unchecked.
    int pins;
    int boxes;
    bool product;
};

// Both strings are read as Latin-1, so they have to stay within that character set.
void sheetNames(ConnectorMapWidget *sheet, const char *title, const char *baseName)
{
    sheet->title = QString::fromLatin1(title);
    sheet->imageName = QString::fromLatin1(baseName);
}

// The fields of one render, then the render itself.
bool renderSheet(ConnectorMapWidget *sheet, const SheetFields &fields)
{
    // A reference, so the entries go straight into the sheet's own list. Without the clear, a
    // second render would add every pair again behind the first.
    QStringList &list = sheet->replacements;
    list.clear();
    // Without a model the keys still go in, each with an empty text, so the list keeps its full
    // length.
    const CvnModel *model = sheet->model;
    if (fields.product)
        list << QStringLiteral("PRODUCT") << (model ? model->productModel() : QString());
    // The list is flat, with key and value taking turns, so entries must be added in twos. The P2
    // connector sheets get DOCNO and 50 pins: 51 pairs, or 102 strings.
    list << QStringLiteral("DOCNO")
         << (fields.document == SheetConnector ? sheet->connectorDocName() : sheet->interconnectDocName());
    for (int pin = 1; pin <= fields.pins; ++pin)
        list << QStringLiteral("%1").arg(pin) << (model ? model->connectorText(fields.connector, pin) : QString());
    // The IF prefix keeps box keys apart from pin keys: box 3 is "IF3" while pin 3 is "3".
    for (int box = 1; box <= fields.boxes; ++box)
        list << QStringLiteral("IF%1").arg(box) << (model ? model->interfaceText(fields.connector, box) : QString());
    // The qualified name calls the base version directly. A plain sheet->render() would go to the
    // sheet's override, which calls this function again, without end.
    return sheet->ConnectorMapWidget::render();
}

} // namespace

Va39r04Sheet1ConnectorMap::Va39r04Sheet1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "P1 Connector Map - ICS Expansion", "connectorsheet1");
}

Va39r04Sheet1ConnectorMap::~Va39r04Sheet1ConnectorMap() = default;

bool Va39r04Sheet1ConnectorMap::render()
{
    return renderSheet(this, {SheetConnector, 0, 37, 0, false});
}

Va39r04Sheet2ConnectorMap::Va39r04Sheet2ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "P2 Connector Map - ICS Expansion", "connectorsheet2");
}

Va39r04Sheet2ConnectorMap::~Va39r04Sheet2ConnectorMap() = default;

bool Va39r04Sheet2ConnectorMap::render()
{
    // Index 3 is the second connector in ICS expansion, the first of its three modes.
    return renderSheet(this, {SheetConnector, 3, 50, 0, false});
}

Va39r04Sheet3ConnectorMap::Va39r04Sheet3ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "P1 Connector Map - Headset Expansion - Type A", "connectorsheet3");
}

Va39r04Sheet3ConnectorMap::~Va39r04Sheet3ConnectorMap() = default;

bool Va39r04Sheet3ConnectorMap::render()
{
    return renderSheet(this, {SheetConnector, 1, 37, 0, false});
}

Va39r04Sheet4ConnectorMap::Va39r04Sheet4ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "P2 Connector Map - Headset Expansion - Type A", "connectorsheet4");
}

Va39r04Sheet4ConnectorMap::~Va39r04Sheet4ConnectorMap() = default;

bool Va39r04Sheet4ConnectorMap::render()
{
    // Same connector as index 3, one mode further on: 3 + 1 = 4.
    return renderSheet(this, {SheetConnector, 4, 50, 0, false});
}

Va39r04Sheet5ConnectorMap::Va39r04Sheet5ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "P1 Connector Map - Headset Expansion - Type B", "connectorsheet5");
}

Va39r04Sheet5ConnectorMap::~Va39r04Sheet5ConnectorMap() = default;

bool Va39r04Sheet5ConnectorMap::render()
{
    return renderSheet(this, {SheetConnector, 2, 37, 0, false});
}

Va39r04Sheet6ConnectorMap::Va39r04Sheet6ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "P2 Connector Map - Headset Expansion - Type B", "connectorsheet6");
}

Va39r04Sheet6ConnectorMap::~Va39r04Sheet6ConnectorMap() = default;

bool Va39r04Sheet6ConnectorMap::render()
{
    return renderSheet(this, {SheetConnector, 5, 50, 0, false});
}

Va39r04Sheet7ConnectorMap::Va39r04Sheet7ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "P3 Connector", "connectorsheet7");
}

Va39r04Sheet7ConnectorMap::~Va39r04Sheet7ConnectorMap() = default;

bool Va39r04Sheet7ConnectorMap::render()
{
    // No connector and no counts, so DOCNO is the only pair and the model is not asked for pin
    // texts.
    return renderSheet(this, {SheetConnector, -1, 0, 0, false});
}

Va39r04Sheet1InterconnectMap::Va39r04Sheet1InterconnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "Interconnect Notes", "interconnectsheet1");
}

Va39r04Sheet1InterconnectMap::~Va39r04Sheet1InterconnectMap() = default;

bool Va39r04Sheet1InterconnectMap::render()
{
    // The notes need only their document number, here the interconnect one.
    return renderSheet(this, {SheetInterconnect, -1, 0, 0, false});
}

Va39r04Sheet2InterconnectMap::Va39r04Sheet2InterconnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "J1 Interconnect - ICS Expansion", "interconnectsheet2");
}

Va39r04Sheet2InterconnectMap::~Va39r04Sheet2InterconnectMap() = default;

bool Va39r04Sheet2InterconnectMap::render()
{
    return renderSheet(this, {SheetInterconnect, 0, 50, 24, true});
}

Va39r04Sheet3InterconnectMap::Va39r04Sheet3InterconnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "J2 Interconnect - ICS Expansion", "interconnectsheet3");
}

Va39r04Sheet3InterconnectMap::~Va39r04Sheet3InterconnectMap() = default;

bool Va39r04Sheet3InterconnectMap::render()
{
    // Reads the same connector index as the P2 connector sheet of this mode, so both drawings show
    // the same pin texts. The list holds PRODUCT, DOCNO, 50 pins and 24 boxes: 76 pairs, or 152
    // strings.
    return renderSheet(this, {SheetInterconnect, 3, 50, 24, true});
}

Va39r04Sheet4InterconnectMap::Va39r04Sheet4InterconnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "J1 Interconnect - Headset Expansion - TYPE A", "interconnectsheet4");
}

Va39r04Sheet4InterconnectMap::~Va39r04Sheet4InterconnectMap() = default;

bool Va39r04Sheet4InterconnectMap::render()
{
    return renderSheet(this, {SheetInterconnect, 1, 50, 24, true});
}

Va39r04Sheet5InterconnectMap::Va39r04Sheet5InterconnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "J2 Interconnect - Headset Expansion - TYPE A", "interconnectsheet5");
}

Va39r04Sheet5InterconnectMap::~Va39r04Sheet5InterconnectMap() = default;

bool Va39r04Sheet5InterconnectMap::render()
{
    return renderSheet(this, {SheetInterconnect, 4, 50, 24, true});
}

Va39r04Sheet6InterconnectMap::Va39r04Sheet6InterconnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "J1 Interconnect - Headset Expansion - TYPE B", "interconnectsheet6");
}

Va39r04Sheet6InterconnectMap::~Va39r04Sheet6InterconnectMap() = default;

bool Va39r04Sheet6InterconnectMap::render()
{
    return renderSheet(this, {SheetInterconnect, 2, 50, 24, true});
}

Va39r04Sheet7InterconnectMap::Va39r04Sheet7InterconnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "J2 Interconnect - Headset Expansion - TYPE B", "interconnectsheet7");
}

Va39r04Sheet7InterconnectMap::~Va39r04Sheet7InterconnectMap() = default;

bool Va39r04Sheet7InterconnectMap::render()
{
    // Index 5 is also the one used by the P2 type B connector sheet; the two must change together.
    return renderSheet(this, {SheetInterconnect, 5, 50, 24, true});
}

Va39r04Sheet8InterconnectMap::Va39r04Sheet8InterconnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    sheetNames(this, "Interconnect Options", "interconnectsheet8");
}

Va39r04Sheet8InterconnectMap::~Va39r04Sheet8InterconnectMap() = default;

bool Va39r04Sheet8InterconnectMap::render()
{
    // Like the notes sheet, filled with the document number alone.
    return renderSheet(this, {SheetInterconnect, -1, 0, 0, false});
}
