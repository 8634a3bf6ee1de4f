/*
 * Supplies the names and field values of the wiring sheets. Each constructor sets a sheet's fixed
 * title, form and sheet number; each render() rebuilds replacements and then calls the base
 * render(), which has to come last to see the new values. The list is flat, with every field name
 * followed by its value, so entries must be added in pairs. Pin and box texts are read from the
 * model at each render, so a sheet rendered again picks up changed texts.
 */
#include "va38r62aconnectormaps.h"

#include "cvnmodel.h"

namespace
{

// The title block's texts are the drawing's own: the title is not the model's description.
const QString Va38R62APartNumber = QStringLiteral("VA38-R62A");
const QString Va38R62APreparer = QStringLiteral("Corvane");
const QString Va38R62ADrawingTitle = QStringLiteral("Dual Audio Controller - Remote Mount - Mixer Amplifier");

// These values are passed to the model as connector numbers, so their order must match the model's
// numbering. P4, P5 and J3 have no entry because their sheets ask the model for no text.
enum Va38R62AMapConnector { Va38R62AMapP1 = 0, Va38R62AMapP2, Va38R62AMapJ1, Va38R62AMapJ2 };

// The counts are inclusive upper bounds, as pins and boxes are numbered from 1. The J1 and J2
// sheets reuse the pin counts of P1 and P2.
const int Va38R62AMapP1Pins = 37;
const int Va38R62AMapP2Pins = 50;
const int Va38R62AMapJ1Boxes = 16;
const int Va38R62AMapJ2Boxes = 20;

// The interconnect sheets leave sheetText out and so get an empty one; the connector sheets pass
// their place among the four, such as "1/4".
void va38r62aNameSheet(ConnectorMapWidget *sheet, const QString &title, const QString &form,
                       const QString &sheetText = QString())
{
    sheet->title = title;
    sheet->imageName = form;
    sheet->sheetText = sheetText;
}

// The connector sheets' title block; the base adds SHEET after the sheet's own fields.
QStringList va38r62aTitleBlock(const ConnectorMapWidget *sheet, const QString &name, const QString &pno,
                               const QString &title2)
{
    // Names and values alternate. The document name is asked for at each render, not stored by the
    // constructor.
    return {QStringLiteral("DOCNO"),  sheet->connectorDocName(), QStringLiteral("NAME"),     name,
            QStringLiteral("PARTNO"), Va38R62APartNumber,        QStringLiteral("PREPARED"), Va38R62APreparer,
            QStringLiteral("PNO"),    pno,                       QStringLiteral("TITLE1"),   Va38R62ADrawingTitle,
            QStringLiteral("TITLE2"), title2};
}

// The interconnect sheets carry only the document number, without the part number, preparer and
// titles of the connector sheets.
QStringList va38r62aInterconnectHeading(const ConnectorMapWidget *sheet)
{
    return {QStringLiteral("DOCNO"), sheet->interconnectDocName()};
}

// Fields "1" .. "count": the pin texts of one connector.
void va38r62aAddPins(QStringList &fields, const CvnModel *model, int connector, int count)
{
    // Without a model the field is still added with an empty value, which keeps the pairs aligned.
    // For P1 the count of 37 adds fields "1" to "37", or 74 entries.
    for (int pin = 1; pin <= count; ++pin)
        fields << QString::number(pin) << (model ? model->connectorText(connector, pin) : QString());
}

// Fields "IF1" .. "IF<count>": the equipment boxes of one interconnect drawing.
void va38r62aAddBoxes(QStringList &fields, const CvnModel *model, int connector, int count)
{
    // The IF prefix keeps box fields apart from pin fields in the same list: box 1 is "IF1" while
    // pin 1 is "1". A missing model gives empty values here too.
    for (int box = 1; box <= count; ++box)
        fields << QStringLiteral("IF%1").arg(box) << (model ? model->interfaceText(connector, box) : QString());
}

} // namespace

Va38R62AcmSheet1::Va38R62AcmSheet1(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38r62aNameSheet(this, QStringLiteral("P1 Connector"), QStringLiteral("connectorsheet1"), QStringLiteral("1/4"));
}

bool Va38R62AcmSheet1::render()
{
    // Assigning, not appending, drops the fields of the previous render, so repeated renders do
    // not pile up duplicates.
    replacements = va38r62aTitleBlock(this, QStringLiteral("AUDIO CONNECTOR"), QStringLiteral("P1"),
                                      QStringLiteral("P1 Connector Map"));
    va38r62aAddPins(replacements, model, Va38R62AMapP1, Va38R62AMapP1Pins);
    return ConnectorMapWidget::render();
}

Va38R62AcmSheet2::Va38R62AcmSheet2(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38r62aNameSheet(this, QStringLiteral("P2 Connector"), QStringLiteral("connectorsheet2"), QStringLiteral("2/4"));
}

bool Va38R62AcmSheet2::render()
{
    replacements = va38r62aTitleBlock(this, QStringLiteral("POWER CONNECTOR"), QStringLiteral("P2"),
                                      QStringLiteral("P2 Connector Map"));
    va38r62aAddPins(replacements, model, Va38R62AMapP2, Va38R62AMapP2Pins);
    return ConnectorMapWidget::render();
}

Va38R62AcmSheet3::Va38R62AcmSheet3(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38r62aNameSheet(this, QStringLiteral("P4 Connector"), QStringLiteral("connectorsheet3"), QStringLiteral("3/4"));
}

bool Va38R62AcmSheet3::render()
{
    replacements = va38r62aTitleBlock(this, QStringLiteral("CONFIGURATION CONNECTOR"), QStringLiteral("P4"),
                                      QStringLiteral("P4 Connector Map"));
    // The contacts of P4 are named by their place on the plug and have fixed texts, so this sheet
    // reads nothing from the model.
    replacements << QStringLiteral("TIP") << QStringLiteral("CONFIG DATA TO VA38") << QStringLiteral("1ST RING")
                 << QStringLiteral("CONF DATA FROM VA38") << QStringLiteral("2ND RING") << QStringLiteral("GROUND")
                 << QStringLiteral("3RD RING") << QStringLiteral("CONFIG MODE SELECT");
    return ConnectorMapWidget::render();
}

Va38R62AcmSheet4::Va38R62AcmSheet4(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38r62aNameSheet(this, QStringLiteral("P5 Connector"), QStringLiteral("connectorsheet4"), QStringLiteral("4/4"));
}

bool Va38R62AcmSheet4::render()
{
    // P5 has no pin fields; the title block is all that is filled in.
    replacements = va38r62aTitleBlock(this, QStringLiteral("CHASSIS GROUND CONNECTOR"), QStringLiteral("P5"),
                                      QStringLiteral("P5 Chassis Ground Connector"));
    return ConnectorMapWidget::render();
}

Va38R62AicSheet1::Va38R62AicSheet1(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38r62aNameSheet(this, QStringLiteral("Interconnect Notes"), QStringLiteral("interconnectsheet1"));
}

bool Va38R62AicSheet1::render()
{
    replacements = va38r62aInterconnectHeading(this);
    return ConnectorMapWidget::render();
}

Va38R62AicSheet2::Va38R62AicSheet2(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38r62aNameSheet(this, QStringLiteral("J1 Interconnect"), QStringLiteral("interconnectsheet2"));
}

bool Va38R62AicSheet2::render()
{
    replacements = va38r62aInterconnectHeading(this);
    // J1 takes both kinds of field: 2 heading entries, 32 for the 16 boxes and 74 for the 37 pins,
    // 108 in all.
    va38r62aAddBoxes(replacements, model, Va38R62AMapJ1, Va38R62AMapJ1Boxes);
    va38r62aAddPins(replacements, model, Va38R62AMapJ1, Va38R62AMapP1Pins);
    return ConnectorMapWidget::render();
}

Va38R62AicSheet3::Va38R62AicSheet3(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38r62aNameSheet(this, QStringLiteral("J2 Interconnect"), QStringLiteral("interconnectsheet3"));
}

bool Va38R62AicSheet3::render()
{
    replacements = va38r62aInterconnectHeading(this);
    // J2 has 50 pins and 20 boxes, giving 2 + 100 + 40 = 142 entries.
    va38r62aAddPins(replacements, model, Va38R62AMapJ2, Va38R62AMapP2Pins);
    va38r62aAddBoxes(replacements, model, Va38R62AMapJ2, Va38R62AMapJ2Boxes);
    return ConnectorMapWidget::render();
}

Va38R62AicSheet4::Va38R62AicSheet4(QWidget *parent) : ConnectorMapWidget(parent)
{
    va38r62aNameSheet(this, QStringLiteral("J3 Interconnect"), QStringLiteral("interconnectsheet4"));
}

bool Va38R62AicSheet4::render()
{
    // Like the notes sheet, this drawing gets only its document number.
    replacements = va38r62aInterconnectHeading(this);
    return ConnectorMapWidget::render();
}
