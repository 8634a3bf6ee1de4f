/*
 * Supplies the field lists, alternating names and values, that fill the forms of the connector and
 * interconnect sheets. On render(), the form sheet asks the concrete class for fields(), stores
 * the result in replacements and hands over to ConnectorMapWidget. Connector sheets join their
 * pins() to a title block fed by small virtual getters, so a variant can change one text by
 * overriding one getter. Interconnect sheets start with a document name, and the J1 and J2 sheets
 * add pin and box texts read from the model.
 */
#include "va39090connectorsheets.h"

#include "cvnmodel.h"
#include "va39090model.h"

namespace {

// Title block texts of the four connector sheets, by sheet number.
const struct
{
    // Ends up in the NAME field. The row index is the sheet number less one, so sheet 1 reads row
    // 0.
    const char *name;
    // Ends up in the PNO field.
    const char *number;
    // Ends up in the TITLE2 field; TITLE1 is kept outside the table because it varies by product
    // and not by sheet.
    const char *title2;
    // Ends up in the SHEET field, as position and total, so the total is repeated in each row.
    const char *sheet;
} Va39090SheetTexts[] = {
    {"RECEIVE CONNECTOR", "P1", "P1 Connector Map", "1/4"},
    {"TRANSMIT CONNECTOR", "P2", "P2 Connector Map", "2/4"},
    {"FRONT PANEL MUSIC/CONFIGURATION CONNECTOR", "P3", "P3 Connector Map", "3/4"},
    {"FRONT PANEL MUSIC/CONFIGURATION CONNECTOR", "P4", "P4 Connector Map", "4/4"},
};

const char *const Va39090Title1 = "Audio Controller - Dual ICS Input";
const char *const Va39092Title1 = "Audio Controller - Dual ICS Input with Call Switch";
const char *const Va39090Prepared = "Corvane";

// Counts are inclusive upper bounds for numbering from 1: 37 here yields the fields "1" to "37".
const int Va39090P1Pins = 37;
const int Va39090P2Pins = 50;
const int Va39090P3Pins = 8;
const int Va39090J1Pins = 37;
// Boxes are counted apart from pins: J1 has 37 pins but 19 boxes.
const int Va39090J1Boxes = 19;
const int Va39090J2Pins = 50;
const int Va39090J2Boxes = 24;

// One field name for two kinds of value: connectorDocName() on the connector sheets and the
// interconnect notes, interconnectDocName() on the other interconnect sheets.
const QString Va39090DocNo = QStringLiteral("DOCNO");

// Sets the sheet's title and the name of its form; the folder is not set here but by the panel,
// through the sheet's drawing member.
void va39090Name(ConnectorMapWidget *sheet, const QString &title, const QString &form)
{
    sheet->title = title;
    sheet->imageName = form;
}

} // namespace

Va39090FormSheet::Va39090FormSheet(QWidget *parent)
    : ConnectorMapWidget(parent)
{
}

bool Va39090FormSheet::render()
{
    // Must precede the base call, which fills the form from this list. Rebuilding it each time
    // lets changed model texts show on the next render.
    replacements = fields();
    return ConnectorMapWidget::render();
}

// Adds a name and a value on each pass, so the list holds twice count entries: 8 pins give 16.
// Without a model the names stay and the values are empty, which keeps the pairs aligned.
QStringList Va39090FormSheet::pinFields(int connector, int count) const
{
    QStringList list;
    for (int pin = 1; pin <= count; ++pin)
        list << QString::number(pin) << (model ? model->connectorText(connector, pin) : QString());
    return list;
}

// The IF prefix keeps box names apart from pin names when both go into one list: box 1 is "IF1",
// pin 1 is "1".
QStringList Va39090FormSheet::boxFields(int connector, int count) const
{
    QStringList list;
    for (int box = 1; box <= count; ++box)
        list << QStringLiteral("IF%1").arg(box) << (model ? model->interfaceText(connector, box) : QString());
    return list;
}

// An empty string without a model, so PARTNO keeps its place in the title block.
QString Va39090FormSheet::productModel() const
{
    return model ? model->productModel() : QString();
}

Va39090ConnectorSheet::Va39090ConnectorSheet(QWidget *parent)
    : Va39090FormSheet(parent)
{
}

QStringList Va39090ConnectorSheet::fields() const
{
    // For P1 this makes 74 pin entries and 16 title block entries, 90 in all.
    return pins() + titleBlock();
}

// The default for a sheet with no pins; fields() then yields the title block alone.
QStringList Va39090ConnectorSheet::pins() const
{
    return {};
}

QStringList Va39090ConnectorSheet::titleBlock() const
{
    // Each name must be followed directly by its value, since the list carries no other mark of
    // which is which. The getters are virtual, so the text comes from the concrete sheet.
    return {QStringLiteral("NAME"),   connectorName(),   QStringLiteral("PNO"),      connectorNumber(),
            QStringLiteral("PREPARED"), QString::fromLatin1(Va39090Prepared),
            QStringLiteral("TITLE1"), connectorTitle1(), QStringLiteral("TITLE2"),   connectorTitle2(),
            QStringLiteral("PARTNO"), productModel(),    QStringLiteral("SHEET"),    connectorSheet(),
            Va39090DocNo,             connectorDocName()};
}

Va39090ConnectorSheet1::Va39090ConnectorSheet1(QWidget *parent)
    : Va39090ConnectorSheet(parent)
{
    // Also runs for Va39092ConnectorSheet1, which therefore shares this title and form.
    va39090Name(this, QStringLiteral("P1 - Receive Connector"), QStringLiteral("connectorsheet1"));
}

QString Va39090ConnectorSheet1::connectorName() const
{
    return QString::fromLatin1(Va39090SheetTexts[0].name);
}

QString Va39090ConnectorSheet1::connectorNumber() const
{
    return QString::fromLatin1(Va39090SheetTexts[0].number);
}

QString Va39090ConnectorSheet1::connectorTitle1() const
{
    return QString::fromLatin1(Va39090Title1);
}

QString Va39090ConnectorSheet1::connectorTitle2() const
{
    return QString::fromLatin1(Va39090SheetTexts[0].title2);
}

QString Va39090ConnectorSheet1::connectorSheet() const
{
    return QString::fromLatin1(Va39090SheetTexts[0].sheet);
}

QStringList Va39090ConnectorSheet1::pins() const
{
    // The connector constant and the pin count must belong together; the count alone decides how
    // many pins are asked for.
    return pinFields(Va39090Model::P1Connector, Va39090P1Pins);
}

Va39090ConnectorSheet2::Va39090ConnectorSheet2(QWidget *parent)
    : Va39090ConnectorSheet(parent)
{
    va39090Name(this, QStringLiteral("P2 - Transmit Connector"), QStringLiteral("connectorsheet2"));
}

QString Va39090ConnectorSheet2::connectorName() const
{
    return QString::fromLatin1(Va39090SheetTexts[1].name);
}

QString Va39090ConnectorSheet2::connectorNumber() const
{
    return QString::fromLatin1(Va39090SheetTexts[1].number);
}

QString Va39090ConnectorSheet2::connectorTitle1() const
{
    return QString::fromLatin1(Va39090Title1);
}

QString Va39090ConnectorSheet2::connectorTitle2() const
{
    return QString::fromLatin1(Va39090SheetTexts[1].title2);
}

QString Va39090ConnectorSheet2::connectorSheet() const
{
    return QString::fromLatin1(Va39090SheetTexts[1].sheet);
}

QStringList Va39090ConnectorSheet2::pins() const
{
    // 50 pins make 100 entries, and the title block brings the sheet to 116.
    return pinFields(Va39090Model::P2Connector, Va39090P2Pins);
}

Va39090ConnectorSheet3::Va39090ConnectorSheet3(QWidget *parent)
    : Va39090ConnectorSheet(parent)
{
    va39090Name(this, QStringLiteral("P3 - Music/Configuration Connector"), QStringLiteral("connectorsheet3"));
}

QString Va39090ConnectorSheet3::connectorName() const
{
    return QString::fromLatin1(Va39090SheetTexts[2].name);
}

QString Va39090ConnectorSheet3::connectorNumber() const
{
    return QString::fromLatin1(Va39090SheetTexts[2].number);
}

QString Va39090ConnectorSheet3::connectorTitle1() const
{
    return QString::fromLatin1(Va39090Title1);
}

QString Va39090ConnectorSheet3::connectorTitle2() const
{
    return QString::fromLatin1(Va39090SheetTexts[2].title2);
}

QString Va39090ConnectorSheet3::connectorSheet() const
{
    return QString::fromLatin1(Va39090SheetTexts[2].sheet);
}

QStringList Va39090ConnectorSheet3::pins() const
{
    // 8 pins make 16 entries, as many as the title block adds.
    return pinFields(Va39090Model::P3Connector, Va39090P3Pins);
}

Va39090ConnectorSheet4::Va39090ConnectorSheet4(QWidget *parent)
    : Va39090ConnectorSheet(parent)
{
    va39090Name(this, QStringLiteral("P4 - Chassis Ground Connector"), QStringLiteral("connectorsheet4"));
}

QString Va39090ConnectorSheet4::connectorName() const
{
    return QString::fromLatin1(Va39090SheetTexts[3].name);
}

QString Va39090ConnectorSheet4::connectorNumber() const
{
    return QString::fromLatin1(Va39090SheetTexts[3].number);
}

QString Va39090ConnectorSheet4::connectorTitle1() const
{
    return QString::fromLatin1(Va39090Title1);
}

QString Va39090ConnectorSheet4::connectorTitle2() const
{
    return QString::fromLatin1(Va39090SheetTexts[3].title2);
}

QString Va39090ConnectorSheet4::connectorSheet() const
{
    return QString::fromLatin1(Va39090SheetTexts[3].sheet);
}

QStringList Va39090ConnectorSheet4::pins() const
{
    // Without pin fields this sheet's list is just the 16 title block entries.
    return {};
}

// Adds nothing to the base constructor, which has already set title and form.
Va39092ConnectorSheet1::Va39092ConnectorSheet1(QWidget *parent)
    : Va39090ConnectorSheet1(parent)
{
}

// titleBlock() reaches this override by virtual call, so only TITLE1 differs from the base sheet;
// pins and other texts are inherited.
QString Va39092ConnectorSheet1::connectorTitle1() const
{
    return QString::fromLatin1(Va39092Title1);
}

Va39092ConnectorSheet2::Va39092ConnectorSheet2(QWidget *parent)
    : Va39090ConnectorSheet2(parent)
{
}

QString Va39092ConnectorSheet2::connectorTitle1() const
{
    return QString::fromLatin1(Va39092Title1);
}

Va39092ConnectorSheet3::Va39092ConnectorSheet3(QWidget *parent)
    : Va39090ConnectorSheet3(parent)
{
}

QString Va39092ConnectorSheet3::connectorTitle1() const
{
    return QString::fromLatin1(Va39092Title1);
}

Va39092ConnectorSheet4::Va39092ConnectorSheet4(QWidget *parent)
    : Va39090ConnectorSheet4(parent)
{
}

QString Va39092ConnectorSheet4::connectorTitle1() const
{
    return QString::fromLatin1(Va39092Title1);
}

VA39090InterconnectSheet1::VA39090InterconnectSheet1(QWidget *parent)
    : Va39090FormSheet(parent)
{
    va39090Name(this, QStringLiteral("Interconnect Notes"), QStringLiteral("interconnectsheet1"));
}

QStringList VA39090InterconnectSheet1::fields() const
{
    // Takes the connector document name, unlike the four interconnect sheets after it.
    return {Va39090DocNo, connectorDocName()};
}

VA39090InterconnectSheet2::VA39090InterconnectSheet2(QWidget *parent)
    : Va39090FormSheet(parent)
{
    va39090Name(this, QStringLiteral("J1 Interconnect"), QStringLiteral("interconnectsheet2"));
}

QStringList VA39090InterconnectSheet2::fields() const
{
    // The list type is spelled out because a bare braced list cannot be the left operand of +. The
    // sum is 2 entries for the document, 74 for pins and 38 for boxes: 114.
    return QStringList{Va39090DocNo, interconnectDocName()} + pinFields(Va39090Model::J1Connector, Va39090J1Pins)
           + boxFields(Va39090Model::J1Connector, Va39090J1Boxes);
}

VA39090InterconnectSheet3::VA39090InterconnectSheet3(QWidget *parent)
    : Va39090FormSheet(parent)
{
    va39090Name(this, QStringLiteral("J2 Interconnect"), QStringLiteral("interconnectsheet3"));
}

QStringList VA39090InterconnectSheet3::fields() const
{
    // Same layout as J1 with larger counts: 2 + 100 + 48 = 150 entries.
    return QStringList{Va39090DocNo, interconnectDocName()} + pinFields(Va39090Model::J2Connector, Va39090J2Pins)
           + boxFields(Va39090Model::J2Connector, Va39090J2Boxes);
}

VA39090InterconnectSheet4::VA39090InterconnectSheet4(QWidget *parent)
    : Va39090FormSheet(parent)
{
    va39090Name(this, QStringLiteral("Interconnect Options"), QStringLiteral("interconnectsheet4"));
}

QStringList VA39090InterconnectSheet4::fields() const
{
    // A single name and value pair; this form takes no pin or box texts.
    return {Va39090DocNo, interconnectDocName()};
}

VA39090InterconnectSheet5::VA39090InterconnectSheet5(QWidget *parent)
    : Va39090FormSheet(parent)
{
    va39090Name(this, QStringLiteral("Interconnect Options Cont'd"), QStringLiteral("interconnectsheet5"));
}

QStringList VA39090InterconnectSheet5::fields() const
{
    return {Va39090DocNo, interconnectDocName()};
}
