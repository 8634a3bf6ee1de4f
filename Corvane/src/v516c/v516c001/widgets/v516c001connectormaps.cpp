/*
 * Fills in the forms of the V516C-001's wiring drawings. Each sheet's constructor sets only its
 * title and form name; render() then rebuilds the replacements list from the model and hands over
 * to the base class, which does the drawing. The list is flat, a field name followed by its value,
 * so the helpers must append in pairs. The connector sheets start with a shared title block, while
 * the interconnect sheets carry just a document number ahead of their pins and boxes.
 */
#include "v516c001connectormaps.h"

#include "cvnmodel.h"

namespace {

// Connector numbers the model's texts know.
enum V516cSheetConnector { V516cSheetMain = 0, V516cSheetDirectAudio = 1, V516cSheetExpansion = 2,
                           // Number 3 has no name here: the faceplate sheet takes its texts from
                           // the fixed contact table below and does not ask the model.
                           V516cSheetJ1 = 4, V516cSheetJ2 = 5, V516cSheetJ3ToJ5 = 6 };

// The pin counts serve both views of a connector: 50 for P1 and J1, 15 for P2 and J2, 25 for P3
// and J3 to J5.
const int v516cMainPinCount = 50;
const int v516cDirectAudioPinCount = 15;
const int v516cExpansionPinCount = 25;
const int v516cJ1BoxCount = 13;
const int v516cJ2BoxCount = 4;
const int v516cJ3ToJ5BoxCount = 5;
// The total in the SHEET field, as in "2/5"; the interconnect sheets have no such field and are
// not counted.
const int v516cConnectorSheetCount = 5;

const QString v516cDocNo = QStringLiteral("DOCNO");

// The contacts of the faceplate jack and what each carries.
const char *const v516cFaceplateContacts[][2] = {
    {"TIP", "CONFIG DATA TO V516C / MUSIC LEFT"},
    {"1ST RING", "MUSIC RIGHT / CONFIG DATA FROM V516C"},
    {"2ND RING", "GROUND"},
    {"3RD RING", "CONFIG MODE SELECT"},
};

// Sets what stays the same for the life of a sheet; the field values wait for render(), when the
// model's texts are read.
void v516cName(ConnectorMapWidget *sheet, const char *title, const char *form)
{
    sheet->title = QString::fromLatin1(title);
    sheet->imageName = QString::fromLatin1(form);
}

// The title block of connector sheet n; sheet 5 has no NAME.
void v516cTitleBlock(ConnectorMapWidget *sheet, int number, const QString &name)
{
    // A reference to the sheet's own list, so the pairs below are appended to whatever it already
    // holds.
    QStringList &fields = sheet->replacements;
    // Name and value are left out together, since one without the other would shift all the pairs
    // after it.
    if (!name.isEmpty())
        fields << QStringLiteral("NAME") << name;
    // For number 2 this gives PNO "P2", TITLE2 "P2 Connector Map" and SHEET "2/5". Without a model
    // PARTNO stays in the list with an empty value.
    fields << QStringLiteral("PNO") << QStringLiteral("P%1").arg(number)
           << QStringLiteral("PREPARED") << QStringLiteral("Corvane")
           << QStringLiteral("TITLE1") << QStringLiteral("Audio Controller")
           << QStringLiteral("TITLE2") << QStringLiteral("P%1 Connector Map").arg(number)
           << QStringLiteral("PARTNO") << (sheet->model ? sheet->model->productModel() : QString())
           << QStringLiteral("SHEET") << QStringLiteral("%1/%2").arg(number).arg(v516cConnectorSheetCount)
           << v516cDocNo << sheet->connectorDocName();
}

// Fields "1" .. "count": the pin texts of one connector.
void v516cPins(ConnectorMapWidget *sheet, int connector, int count)
{
    // Pins count from 1, both in the field name and in the call to the model. Without a model each
    // field is still listed, with an empty text.
    for (int pin = 1; pin <= count; ++pin)
        sheet->replacements << QString::number(pin)
                            << (sheet->model ? sheet->model->connectorText(connector, pin) : QString());
}

// Fields "IF1" .. "IF<count>": the interface boxes of one interconnect sheet.
void v516cBoxes(ConnectorMapWidget *sheet, int connector, int count)
{
    // The IF prefix keeps box fields apart from pin fields on the same sheet: box 1 is "IF1", pin
    // 1 is "1".
    for (int box = 1; box <= count; ++box)
        sheet->replacements << QStringLiteral("IF%1").arg(box)
                            << (sheet->model ? sheet->model->interfaceText(connector, box) : QString());
}

} // namespace

V516C001ConnectorSheet1::V516C001ConnectorSheet1(QWidget *parent) : ConnectorMapWidget(parent)
{
    v516cName(this, "P1 - Main Connector", "connectorsheet1");
}

bool V516C001ConnectorSheet1::render()
{
    // The helpers only append, so a second render without this would add every pair again behind
    // the old ones. Starting afresh also picks up model texts that have changed since.
    replacements.clear();
    v516cTitleBlock(this, 1, QStringLiteral("MAIN CONNECTOR"));
    v516cPins(this, V516cSheetMain, v516cMainPinCount);
    return ConnectorMapWidget::render();
}

V516C001ConnectorSheet2::V516C001ConnectorSheet2(QWidget *parent) : ConnectorMapWidget(parent)
{
    v516cName(this, "P2 - Direct Audio Connector", "connectorsheet2");
}

bool V516C001ConnectorSheet2::render()
{
    replacements.clear();
    v516cTitleBlock(this, 2, QStringLiteral("DIRECT AUDIO CONNECTOR"));
    v516cPins(this, V516cSheetDirectAudio, v516cDirectAudioPinCount);
    return ConnectorMapWidget::render();
}

V516C001ConnectorSheet3::V516C001ConnectorSheet3(QWidget *parent) : ConnectorMapWidget(parent)
{
    v516cName(this, "P3 - Expansion Connector", "connectorsheet3");
}

bool V516C001ConnectorSheet3::render()
{
    replacements.clear();
    v516cTitleBlock(this, 3, QStringLiteral("EXPANSION CONNECTOR"));
    v516cPins(this, V516cSheetExpansion, v516cExpansionPinCount);
    return ConnectorMapWidget::render();
}

V516C001ConnectorSheet4::V516C001ConnectorSheet4(QWidget *parent) : ConnectorMapWidget(parent)
{
    v516cName(this, "P4 - Faceplate Connector", "connectorsheet4");
}

bool V516C001ConnectorSheet4::render()
{
    replacements.clear();
    v516cTitleBlock(this, 4, QStringLiteral("FACEPLATE CONNECTOR"));
    // The contact's name is itself the field name, so the form's field for the tip is "TIP". The
    // names in the table must match the form's fields.
    for (const auto &contact : v516cFaceplateContacts)
        replacements << QString::fromLatin1(contact[0]) << QString::fromLatin1(contact[1]);
    return ConnectorMapWidget::render();
}

V516C001ConnectorSheet5::V516C001ConnectorSheet5(QWidget *parent) : ConnectorMapWidget(parent)
{
    v516cName(this, "P5 - Chassis Ground Connector", "connectorsheet5");
}

bool V516C001ConnectorSheet5::render()
{
    replacements.clear();
    // An empty name makes the title block leave out the NAME pair.
    v516cTitleBlock(this, 5, QString());
    return ConnectorMapWidget::render();
}

V516C001InterconnectSheet1::V516C001InterconnectSheet1(QWidget *parent) : ConnectorMapWidget(parent)
{
    v516cName(this, "Interconnect Notes", "interconnectsheet1");
}

bool V516C001InterconnectSheet1::render()
{
    replacements.clear();
    replacements << v516cDocNo << connectorDocName();
    return ConnectorMapWidget::render();
}

V516C001InterconnectSheet2::V516C001InterconnectSheet2(QWidget *parent) : ConnectorMapWidget(parent)
{
    v516cName(this, "J1 Interconnect", "interconnectsheet2");
}

bool V516C001InterconnectSheet2::render()
{
    replacements.clear();
    replacements << v516cDocNo << interconnectDocName();
    // Sheet J1 ends up with fields "1" to "50" for the pins, then "IF1" to "IF13" for the boxes,
    // all read under the J1 connector number, not that of P1.
    v516cPins(this, V516cSheetJ1, v516cMainPinCount);
    v516cBoxes(this, V516cSheetJ1, v516cJ1BoxCount);
    return ConnectorMapWidget::render();
}

V516C001InterconnectSheet3::V516C001InterconnectSheet3(QWidget *parent) : ConnectorMapWidget(parent)
{
    v516cName(this, "J2 Interconnect", "interconnectsheet3");
}

bool V516C001InterconnectSheet3::render()
{
    replacements.clear();
    replacements << v516cDocNo << interconnectDocName();
    v516cPins(this, V516cSheetJ2, v516cDirectAudioPinCount);
    v516cBoxes(this, V516cSheetJ2, v516cJ2BoxCount);
    return ConnectorMapWidget::render();
}

V516C001InterconnectSheet4::V516C001InterconnectSheet4(QWidget *parent) : ConnectorMapWidget(parent)
{
    v516cName(this, "J3, J4 and J5 Interconnect ", "interconnectsheet4");
}

bool V516C001InterconnectSheet4::render()
{
    replacements.clear();
    replacements << v516cDocNo << interconnectDocName();
    // One connector number covers J3, J4 and J5 together, so their 25 pins are numbered in a
    // single run.
    v516cPins(this, V516cSheetJ3ToJ5, v516cExpansionPinCount);
    v516cBoxes(this, V516cSheetJ3ToJ5, v516cJ3ToJ5BoxCount);
    return ConnectorMapWidget::render();
}
