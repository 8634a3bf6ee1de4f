/*
 * Fills the wiring sheets' forms with texts taken from the model. The constructors only name a
 * sheet and its form. Each render() builds the field list afresh as alternating name and text,
 * first the heading, then any pins and boxes, and hands over to the base render(), whose result it
 * returns. The list must therefore be complete before the base call. Without a model the same
 * fields are still listed, with empty texts in place of the model's.
 */
#include "va38001connectormaps.h"

#include "cvnmodel.h"

namespace
{

// These values go to the model as connector numbers, so their order is fixed: inserting or moving
// an entry would fetch another connector's texts.
enum Va38001MapConnector { Va38001MapP1 = 0, Va38001MapP2, Va38001MapP3, Va38001MapJ1, Va38001MapJ2, Va38001MapJ3 };

// Each pin count serves two sheets: J1 uses the count of P1, J2 that of P2 and J3 that of P3.
// Changing one alters both sheets of the pair.
const int Va38001MapP1Pins = 37;
const int Va38001MapP2Pins = 50;
const int Va38001MapP3Pins = 15;
// Boxes appear on the J1 and J2 sheets only, each with its own count.
const int Va38001MapJ1Boxes = 19;
const int Va38001MapJ2Boxes = 20;

void va38001NameSheet(ConnectorMapWidget *sheet, const QString &title, const QString &form)
{
    sheet->title = title;
    sheet->imageName = form;
}

// The fields every sheet starts with: the product code (interconnect J1 and J2 only) and the
// document name.
QStringList va38001Heading(const ConnectorMapWidget *sheet, const QString &docName, bool withProduct = false)
{
    // Names and texts alternate, so entries must be added in pairs; a single extra string would
    // shift every pair after it.
    QStringList fields;
    if (withProduct)
        fields << QStringLiteral("PRODUCT") << (sheet->model ? sheet->model->productModel() : QString());
    fields << QStringLiteral("DOCNO") << docName;
    return fields;
}

// Fields "1" .. "count": the pin texts of one connector.
void va38001AddPins(QStringList &fields, const CvnModel *model, int connector, int count)
{
    // Pins count from 1 to count inclusive. For P3 that gives fields "1" to "15", or 30 strings.
    for (int pin = 1; pin <= count; ++pin)
        fields << QString::number(pin) << (model ? model->connectorText(connector, pin) : QString());
}

// Fields "IF1" .. "IF<count>": the equipment boxes of one interconnect drawing.
void va38001AddBoxes(QStringList &fields, const CvnModel *model, int connector, int count)
{
    // The IF prefix keeps box 1 apart from pin 1, since both stand in the same list on J1 and J2.
    for (int box = 1; box <= count; ++box)
        fields << QStringLiteral("IF%1").arg(box) << (model ? model->interfaceText(connector, box) : QString());
}

} // namespace

Va38001P1ConnectorMap::Va38001P1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38001NameSheet(this, QStringLiteral("P1 Connector"), QStringLiteral("p1connector"));
}

bool Va38001P1ConnectorMap::render()
{
    // Assigning, not appending, drops the fields of the previous render, so repeated calls do not
    // pile up old texts.
    replacements = va38001Heading(this, connectorDocName());
    va38001AddPins(replacements, model, Va38001MapP1, Va38001MapP1Pins);
    return ConnectorMapWidget::render();
}

Va38001P2ConnectorMap::Va38001P2ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38001NameSheet(this, QStringLiteral("P2 Connector"), QStringLiteral("p2connector"));
}

bool Va38001P2ConnectorMap::render()
{
    replacements = va38001Heading(this, connectorDocName());
    va38001AddPins(replacements, model, Va38001MapP2, Va38001MapP2Pins);
    return ConnectorMapWidget::render();
}

Va38001P3ConnectorMap::Va38001P3ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    // The title names P3 and P4, but the texts come from connector P3 alone.
    va38001NameSheet(this, QStringLiteral("P3/P4 Connector"), QStringLiteral("p3connector"));
}

bool Va38001P3ConnectorMap::render()
{
    replacements = va38001Heading(this, connectorDocName());
    va38001AddPins(replacements, model, Va38001MapP3, Va38001MapP3Pins);
    return ConnectorMapWidget::render();
}

Va38001NotesConnectorMap::Va38001NotesConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38001NameSheet(this, QStringLiteral("Interconnect Notes"), QStringLiteral("notesinterconnect"));
}

bool Va38001NotesConnectorMap::render()
{
    // Only the document name is filled in; this sheet has no pin or box fields.
    replacements = va38001Heading(this, interconnectDocName());
    return ConnectorMapWidget::render();
}

Va38001J1ConnectorMap::Va38001J1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38001NameSheet(this, QStringLiteral("J1 Interconnect"), QStringLiteral("j1interconnect"));
}

bool Va38001J1ConnectorMap::render()
{
    // J1 gets 4 heading strings, 38 for its 19 boxes and 74 for its 37 pins, 116 in all.
    replacements = va38001Heading(this, interconnectDocName(), true);
    va38001AddBoxes(replacements, model, Va38001MapJ1, Va38001MapJ1Boxes);
    va38001AddPins(replacements, model, Va38001MapJ1, Va38001MapP1Pins);
    return ConnectorMapWidget::render();
}

Va38001J2ConnectorMap::Va38001J2ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38001NameSheet(this, QStringLiteral("J2 Interconnect"), QStringLiteral("j2interconnect"));
}

bool Va38001J2ConnectorMap::render()
{
    replacements = va38001Heading(this, interconnectDocName(), true);
    va38001AddPins(replacements, model, Va38001MapJ2, Va38001MapP2Pins);
    va38001AddBoxes(replacements, model, Va38001MapJ2, Va38001MapJ2Boxes);
    return ConnectorMapWidget::render();
}

Va38001J3ConnectorMap::Va38001J3ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38001NameSheet(this, QStringLiteral("J3 Interconnect"), QStringLiteral("j3interconnect"));
}

bool Va38001J3ConnectorMap::render()
{
    replacements = va38001Heading(this, interconnectDocName());
    va38001AddPins(replacements, model, Va38001MapJ3, Va38001MapP3Pins);
    return ConnectorMapWidget::render();
}

Va38001OptionsConnectorMap::Va38001OptionsConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38001NameSheet(this, QStringLiteral("Interconnect Options"), QStringLiteral("optionsinterconnect"));
}

bool Va38001OptionsConnectorMap::render()
{
    replacements = va38001Heading(this, interconnectDocName());
    return ConnectorMapWidget::render();
}
