/*
 * Fills the wiring sheets' forms with texts from the product model. A constructor sets a sheet's
 * title and form name; render() then rebuilds replacements, a flat list in which a field name is
 * followed by its value, and passes control to the base render(). The helpers append such pairs
 * and turn a missing model into empty texts, so a sheet can be rendered without one. Names and
 * values must stay in step, since one odd entry would shift the pairs behind it.
 */
#include "va39060connectormaps.h"

#include "cvnmodel.h"

namespace {

// Connector numbers as the model's text lookups take them. Number 2 is left out because no sheet
// here asks for its texts.
enum Va39060SheetConnector { Va39060SheetP1 = 0, Va39060SheetP2 = 1, Va39060SheetJ1 = 3, Va39060SheetJ2 = 4 };

const int Va39060P1Pins = 37;
const int Va39060P2Pins = 50;
const int Va39060J1Boxes = 5;
// Lies outside the run of boxes 1 to 5, so render() adds it separately.
const int Va39060J1InputBox = 18;
const int Va39060J2Boxes = 6;
// The power and ground boxes also stand apart from the run 1 to 6 and are added one by one.
const int Va39060J2PowerBox = 23;
const int Va39060J2GroundBox = 24;

const QString Va39060DocNo = QStringLiteral("DOCNO");
const QString Va39060Product = QStringLiteral("PRODUCT");

void va39060NameSheet(ConnectorMapWidget *sheet, const QString &title, const QString &form)
{
    sheet->title = title;
    sheet->imageName = form;
}

// Without a model the text is empty, but the caller still adds the pair, so the field is replaced
// by nothing.
QString va39060Pin(const CvnModel *model, int connector, int pin)
{
    return model ? model->connectorText(connector, pin) : QString();
}

QString va39060Box(const CvnModel *model, int connector, int box)
{
    return model ? model->interfaceText(connector, box) : QString();
}

// Fields "1" .. "count": the pin texts of one connector.
void va39060AddPins(QStringList &fields, const CvnModel *model, int connector, int count)
{
    // Pins count from 1, and the bare number is the field name: pin 12 adds "12" and then its
    // text.
    for (int pin = 1; pin <= count; ++pin)
        fields << QString::number(pin) << va39060Pin(model, connector, pin);
}

// Field "IF<box>": the text of one interface box.
void va39060AddBox(QStringList &fields, const CvnModel *model, int connector, int box)
{
    // The prefix keeps boxes apart from pins on the same form: box 18 adds "IF18", while pin 18
    // adds "18".
    fields << QStringLiteral("IF%1").arg(box) << va39060Box(model, connector, box);
}

QString va39060ProductModel(const CvnModel *model)
{
    return model ? model->productModel() : QString();
}

} // namespace

Va39060P1ConnectorMap::Va39060P1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va39060NameSheet(this, QStringLiteral("P1 Connector"), QStringLiteral("connectorsheet1"));
}

Va39060P1ConnectorMap::~Va39060P1ConnectorMap() = default;

bool Va39060P1ConnectorMap::render()
{
    // The list is a member that outlives the call; without clearing, a second render would append
    // its pairs behind the old ones.
    replacements.clear();
    replacements << Va39060DocNo << connectorDocName();
    // Adds 37 pairs, so with the document number the list holds 76 strings.
    va39060AddPins(replacements, model, Va39060SheetP1, Va39060P1Pins);
    return ConnectorMapWidget::render();
}

Va39060P2ConnectorMap::Va39060P2ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va39060NameSheet(this, QStringLiteral("P2 Connector"), QStringLiteral("connectorsheet2"));
}

Va39060P2ConnectorMap::~Va39060P2ConnectorMap() = default;

bool Va39060P2ConnectorMap::render()
{
    replacements.clear();
    replacements << Va39060DocNo << connectorDocName();
    // Same scheme as P1, with 50 pins of connector 1.
    va39060AddPins(replacements, model, Va39060SheetP2, Va39060P2Pins);
    return ConnectorMapWidget::render();
}

Va39060P3ConnectorMap::Va39060P3ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va39060NameSheet(this, QStringLiteral("P3 Connector"), QStringLiteral("connectorsheet3"));
}

Va39060P3ConnectorMap::~Va39060P3ConnectorMap() = default;

bool Va39060P3ConnectorMap::render()
{
    // This form gets the document number alone; no pin texts are looked up for P3.
    replacements.clear();
    replacements << Va39060DocNo << connectorDocName();
    return ConnectorMapWidget::render();
}

Va39060NotesConnectorMap::Va39060NotesConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va39060NameSheet(this, QStringLiteral("Interconnect Notes"), QStringLiteral("interconnectsheet1"));
}

Va39060NotesConnectorMap::~Va39060NotesConnectorMap() = default;

bool Va39060NotesConnectorMap::render()
{
    replacements.clear();
    // The interconnect sheets take their number from interconnectDocName(), the connector sheets
    // from connectorDocName().
    replacements << Va39060DocNo << interconnectDocName();
    return ConnectorMapWidget::render();
}

Va39060J1ConnectorMap::Va39060J1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va39060NameSheet(this, QStringLiteral("J1 Interconnect"), QStringLiteral("interconnectsheet2"));
}

Va39060J1ConnectorMap::~Va39060J1ConnectorMap() = default;

bool Va39060J1ConnectorMap::render()
{
    replacements.clear();
    replacements << Va39060Product << va39060ProductModel(model) << Va39060DocNo << interconnectDocName();
    for (int box = 1; box <= Va39060J1Boxes; ++box)
        va39060AddBox(replacements, model, Va39060SheetJ1, box);
    va39060AddBox(replacements, model, Va39060SheetJ1, Va39060J1InputBox);
    // J1 uses P1's pin count of 37 but its own connector number, so its texts can differ from
    // P1's. With two heading pairs and six boxes this makes 45 pairs.
    va39060AddPins(replacements, model, Va39060SheetJ1, Va39060P1Pins);
    return ConnectorMapWidget::render();
}

Va39060J2ConnectorMap::Va39060J2ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va39060NameSheet(this, QStringLiteral("J2 Interconnect"), QStringLiteral("interconnectsheet3"));
}

Va39060J2ConnectorMap::~Va39060J2ConnectorMap() = default;

bool Va39060J2ConnectorMap::render()
{
    replacements.clear();
    replacements << Va39060Product << va39060ProductModel(model) << Va39060DocNo << interconnectDocName();
    // Again the count of P2 with J2's own connector number: 50 pins, eight boxes and two heading
    // pairs make 60 pairs.
    va39060AddPins(replacements, model, Va39060SheetJ2, Va39060P2Pins);
    for (int box = 1; box <= Va39060J2Boxes; ++box)
        va39060AddBox(replacements, model, Va39060SheetJ2, box);
    va39060AddBox(replacements, model, Va39060SheetJ2, Va39060J2PowerBox);
    va39060AddBox(replacements, model, Va39060SheetJ2, Va39060J2GroundBox);
    return ConnectorMapWidget::render();
}

Va39060OptionsConnectorMap::Va39060OptionsConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va39060NameSheet(this, QStringLiteral("Interconnect Options"), QStringLiteral("interconnectsheet4"));
}

Va39060OptionsConnectorMap::~Va39060OptionsConnectorMap() = default;

bool Va39060OptionsConnectorMap::render()
{
    // No pin or box fields here, just the document number.
    replacements.clear();
    replacements << Va39060DocNo << interconnectDocName();
    return ConnectorMapWidget::render();
}
