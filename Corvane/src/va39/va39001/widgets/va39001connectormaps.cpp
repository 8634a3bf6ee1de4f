/*
 * Supplies the texts that are put into the forms of the wiring sheets. A constructor sets only the
 * title and the form name; the texts are gathered in render(), which rebuilds the replacements
 * list and then lets the base class draw. That list is flat and alternates field name and value,
 * so entries must be added in pairs. P1 and P2 add pin texts to the document name, J1 and J2 add
 * pins, interface boxes and the product model, and the other sheets carry the document name alone.
 */
#include "va39001connectormaps.h"

#include "cvnmodel.h"

namespace
{

// These numbers go to the model as its connector index. Value 2 is skipped, so J1 and J2 need
// their explicit values.
enum MapsConnector { P1 = 0, P2 = 1, J1 = 3, J2 = 4 };

const int MapsP1PinCount = 37;
const int MapsP2PinCount = 50;
const int J1PinCount = 37;
const int J1BoxCount = 19;
const int J2PinCount = 50;
const int J2BoxCount = 24;

const QString DocNo = QStringLiteral("DOCNO");
const QString Product = QStringLiteral("PRODUCT");

void name(ConnectorMapWidget *sheet, const QString &title, const QString &form)
{
    sheet->title = title;
    sheet->imageName = form;
}

// Field "1" .. "count": the pin texts of one connector.
void addPins(QStringList &fields, const CvnModel *model, int connector, int count)
{
    // Pins count from 1 and add two entries each: 37 pins give 74 strings. Without a model the
    // field is still listed with an empty text, which keeps the pairs intact.
    for (int pin = 1; pin <= count; ++pin)
        fields << QString::number(pin)
               << (model ? model->connectorText(connector, pin) : QString());
}

// Field "IF1" .. "IF<count>": the interface boxes of one interconnect drawing.
void addBoxes(QStringList &fields, const CvnModel *model, int connector, int count)
{
    // The IF prefix keeps box 1 ("IF1") apart from pin 1 ("1"), since both stand in the same list
    // on the J sheets.
    for (int box = 1; box <= count; ++box)
        fields << QStringLiteral("IF%1").arg(box)
               << (model ? model->interfaceText(connector, box) : QString());
}

QString productModel(const CvnModel *model)
{
    return model ? model->productModel() : QString();
}

} // namespace

Va39001P1ConnectorMap::Va39001P1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    name(this, QStringLiteral("P1 Connector"), QStringLiteral("p1connector"));
}

bool Va39001P1ConnectorMap::render()
{
    // Cleared first because render() can run again on the same sheet: otherwise the pairs of the
    // earlier run, with their old texts, would stay in the list.
    replacements.clear();
    replacements << DocNo << connectorDocName();
    addPins(replacements, model, P1, MapsP1PinCount);
    return ConnectorMapWidget::render();
}

Va39001P2ConnectorMap::Va39001P2ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    name(this, QStringLiteral("P2 Connector"), QStringLiteral("p2connector"));
}

bool Va39001P2ConnectorMap::render()
{
    replacements.clear();
    replacements << DocNo << connectorDocName();
    addPins(replacements, model, P2, MapsP2PinCount);
    return ConnectorMapWidget::render();
}

Va39001P3ConnectorMap::Va39001P3ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    name(this, QStringLiteral("P3 Connector"), QStringLiteral("p3connector"));
}

bool Va39001P3ConnectorMap::render()
{
    replacements.clear();
    replacements << DocNo << connectorDocName();
    return ConnectorMapWidget::render();
}

Va39001NotesConnectorMap::Va39001NotesConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    name(this, QStringLiteral("Interconnect Notes"), QStringLiteral("notesinterconnect"));
}

bool Va39001NotesConnectorMap::render()
{
    replacements.clear();
    // The notes sheet belongs to the interconnect document, although it is listed with the P
    // sheets.
    replacements << DocNo << interconnectDocName();
    return ConnectorMapWidget::render();
}

Va39001J1ConnectorMap::Va39001J1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    name(this, QStringLiteral("J1 Interconnect"), QStringLiteral("j1interconnect"));
}

bool Va39001J1ConnectorMap::render()
{
    replacements.clear();
    replacements << Product << productModel(model) << DocNo << interconnectDocName();
    // Together with the two pairs above, 19 boxes and 37 pins make 58 pairs.
    addBoxes(replacements, model, J1, J1BoxCount);
    addPins(replacements, model, J1, J1PinCount);
    return ConnectorMapWidget::render();
}

Va39001J2ConnectorMap::Va39001J2ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    name(this, QStringLiteral("J2 Interconnect"), QStringLiteral("j2interconnect"));
}

bool Va39001J2ConnectorMap::render()
{
    replacements.clear();
    replacements << Product << productModel(model) << DocNo << interconnectDocName();
    addPins(replacements, model, J2, J2PinCount);
    addBoxes(replacements, model, J2, J2BoxCount);
    return ConnectorMapWidget::render();
}

Va39001J3ConnectorMap::Va39001J3ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    name(this, QStringLiteral("J3 Interconnect"), QStringLiteral("j3interconnect"));
}

bool Va39001J3ConnectorMap::render()
{
    replacements.clear();
    replacements << DocNo << interconnectDocName();
    return ConnectorMapWidget::render();
}

Va39001OptionsConnectorMap::Va39001OptionsConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    name(this, QStringLiteral("Interconnect Options"), QStringLiteral("optionsinterconnect"));
}

bool Va39001OptionsConnectorMap::render()
{
    replacements.clear();
    replacements << DocNo << interconnectDocName();
    return ConnectorMapWidget::render();
}
