/*
 * Supplies the texts that go on the forms. Each render() rebuilds replacements from the model as a
 * flat list, a placeholder followed by its value, and then hands over to the base render(). The
 * option sheets inherit the J1 render() and differ only in title and form name.
 */
#include "va13001connectormaps.h"

#include "cvnmodel.h"

namespace {

// The model's text sheets: the P1 connector and the J1 interconnect.
constexpr int va13001P1Sheet = 0;
constexpr int va13001J1Sheet = 1;
constexpr int va13001UserLegends = 4;

// The ICS tie pins, in field order.
const int va13001TieFieldPins[] = {9, 10, 11, 12, 13, 21, 22, 23, 24, 25};

// Both texts are read as Latin-1, so they have to stay within that character set.
void va13001NameSheet(ConnectorMapWidget *sheet, const char *title, const char *form)
{
    sheet->title = QString::fromLatin1(title);
    sheet->imageName = QString::fromLatin1(form);
}

// Appends one pair per tie pin, the pin number being the placeholder: on the P1 sheet pin 9 gives
// "9" and connectorText(0, 9). Without a model the value is an empty string, but the pair is still
// added, so the list keeps alternating.
void va13001TiePinFields(ConnectorMapWidget *sheet, int modelSheet)
{
    for (const int pin : va13001TieFieldPins)
        sheet->replacements << QString::number(pin)
                            << (sheet->model ? sheet->model->connectorText(modelSheet, pin) : QString());
}

} // namespace

Va13001P1ConnectorMap::Va13001P1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va13001NameSheet(this, "P1 Connector", "p1connector");
}

bool Va13001P1ConnectorMap::render()
{
    // The list outlives the call, so without the clear a second render would append every pair
    // again.
    replacements.clear();
    replacements << QStringLiteral("DOCNO") << connectorDocName();
    va13001TiePinFields(this, va13001P1Sheet);
    return ConnectorMapWidget::render();
}

Va13001NotesConnectorMap::Va13001NotesConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va13001NameSheet(this, "Interconnect Notes", "notesinterconnect");
}

bool Va13001NotesConnectorMap::render()
{
    replacements.clear();
    replacements << QStringLiteral("DOCNO") << interconnectDocName();
    return ConnectorMapWidget::render();
}

Va13001J1ConnectorMap::Va13001J1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va13001NameSheet(this, "J1 Interconnect", "j1interconnect");
}

bool Va13001J1ConnectorMap::render()
{
    replacements.clear();
    replacements << QStringLiteral("PRODUCT") << (model ? model->productModel() : QString());
    replacements << QStringLiteral("DOCNO") << interconnectDocName();
    // Gives USER1 to USER4, numbered from 1 both in the placeholder and in the call to
    // interfaceText().
    for (int number = 1; number <= va13001UserLegends; ++number)
        replacements << QStringLiteral("USER%1").arg(number)
                     << (model ? model->interfaceText(va13001J1Sheet, number) : QString());
    va13001TiePinFields(this, va13001J1Sheet);
    return ConnectorMapWidget::render();
}

// The J1 constructor has already named the sheet as J1; this body runs afterwards and replaces
// both names.
Va13001Option3ConnectorMap::Va13001Option3ConnectorMap(QWidget *parent) : Va13001J1ConnectorMap(parent)
{
    va13001NameSheet(this, "Option 3 User Interconnect", "option3interconnect");
}

Va13001Option5ConnectorMap::Va13001Option5ConnectorMap(QWidget *parent) : Va13001J1ConnectorMap(parent)
{
    va13001NameSheet(this, "Option 5 User Interconnect", "option5interconnect");
}

Va13001Option6ConnectorMap::Va13001Option6ConnectorMap(QWidget *parent) : Va13001J1ConnectorMap(parent)
{
    va13001NameSheet(this, "Option 6 User Interconnect", "option6interconnect");
}
