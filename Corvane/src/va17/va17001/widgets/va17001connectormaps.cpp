/*
 * Supplies each wiring sheet's title, form name and field texts. The texts sit in replacements as
 * a flat list in which each field name is followed by its value. Each render() rebuilds that list
 * before it calls the base render(), so a sheet rendered again picks up the model's current texts.
 * The P1 and J1 sheets build theirs in the virtual fillFields(), while the others carry only the
 * document number.
 */
#include "va17001connectormaps.h"

#include "cvnmodel.h"

namespace {

// The model's text sheets: the pins of J1 and the options of the J1 interconnect.
constexpr int va17001J1PinsSheet = 0;
constexpr int va17001J1OptionsSheet = 2;
constexpr int va17001J1OptionCount = 6;

// The configurable J1 pins, in field order.
const int va17001ConfigurablePins[] = {10, 13, 22, 25};

// The position here is the item number given to interfaceText(): op1-title1 is item 0 and op2 is
// item 5. Reordering the names would put texts in the wrong fields.
const char *const va17001OptionFields[va17001J1OptionCount] = {"op1-title1", "op1-title2", "op1",
                                                               "op2-title1", "op2-title2", "op2"};

void va17001NameSheet(ConnectorMapWidget *sheet, const char *title, const char *form)
{
    sheet->title = QString::fromLatin1(title);
    sheet->imageName = QString::fromLatin1(form);
}

// Has to run before other fields are added, since it empties the list. Without the clear, each
// render would append another full set of pairs.
void va17001DocNo(ConnectorMapWidget *sheet, const QString &docName)
{
    sheet->replacements.clear();
    sheet->replacements << QStringLiteral("DOCNO") << docName;
}

// Uses the pin number itself as the field name, so pin 10 gives "10" followed by its text. Without
// a model the pairs are still added, with empty values.
void va17001ConfigurablePinFields(ConnectorMapWidget *sheet)
{
    for (const int pin : va17001ConfigurablePins)
        sheet->replacements << QString::number(pin)
                            << (sheet->model ? sheet->model->connectorText(va17001J1PinsSheet, pin) : QString());
}

} // namespace

Va17001P1ConnectorMap::Va17001P1ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va17001NameSheet(this, "P1 Connector", "p1connector");
}

bool Va17001P1ConnectorMap::render()
{
    fillFields();
    return ConnectorMapWidget::render();
}

void Va17001P1ConnectorMap::fillFields()
{
    va17001DocNo(this, connectorDocName());
    va17001ConfigurablePinFields(this);
}

Va17001P2ConnectorMap::Va17001P2ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va17001NameSheet(this, "P2 Connector", "p2connector");
}

bool Va17001P2ConnectorMap::render()
{
    va17001DocNo(this, connectorDocName());
    return ConnectorMapWidget::render();
}

Va17001NotesConnectorMap::Va17001NotesConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va17001NameSheet(this, "Interconnect Notes", "notesinterconnect");
}

bool Va17001NotesConnectorMap::render()
{
    va17001DocNo(this, interconnectDocName());
    return ConnectorMapWidget::render();
}

Va17001J1InterConnectMap::Va17001J1InterConnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va17001NameSheet(this, "J1 Interconnect", "j1interconnect");
}

bool Va17001J1InterConnectMap::render()
{
    fillFields();
    return ConnectorMapWidget::render();
}

// Yields 11 pairs in order: the document number, four pins and six options.
void Va17001J1InterConnectMap::fillFields()
{
    va17001DocNo(this, interconnectDocName());
    va17001ConfigurablePinFields(this);
    for (int item = 0; item < va17001J1OptionCount; ++item)
        replacements << QString::fromLatin1(va17001OptionFields[item])
                     << (model ? model->interfaceText(va17001J1OptionsSheet, item) : QString());
}

Va17001J2InterConnectMap::Va17001J2InterConnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va17001NameSheet(this, "J2 Interconnect", "j2interconnect");
}

bool Va17001J2InterConnectMap::render()
{
    va17001DocNo(this, interconnectDocName());
    return ConnectorMapWidget::render();
}

Va17001OptionsConnectorMap::Va17001OptionsConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va17001NameSheet(this, "Interconnect Options", "optionsinterconnect");
}

bool Va17001OptionsConnectorMap::render()
{
    va17001DocNo(this, interconnectDocName());
    return ConnectorMapWidget::render();
}
