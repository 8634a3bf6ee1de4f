/*
 * Prepares the two interconnect sheets for drawing. Each render() builds the list of placeholder
 * and text pairs anew, chooses the form from the mode of operation, takes the pin and box texts
 * from the model, and leaves the drawing to ConnectorMapWidget.
 */
#include "va39r03connectormaps.h"

#include "va39r03model.h"

namespace {

// The connector numbers the model is asked for, in both connectorText() and interfaceText().
enum Va39r03MapSheet { Va39r03MapJ1 = 3, Va39r03MapJ2 = 4 };

const int Va39r03MapJ1Pins = 37;
const int Va39r03MapJ1Boxes = 19;
const int Va39r03MapJ2Pins = 50;
const int Va39r03MapJ2Boxes = 24;

// The form and sheet number of each mode of operation: ICS expansion, headset expansion.
struct Va39r03MapForm
{
    const char *form;
    const char *sheet;
};

// Index 0 is the ICS expansion, index 1 the headset expansion.
const Va39r03MapForm Va39r03J1Forms[] = {{"j1interconnecticstie", "2/6"}, {"j1interconnectheadset", "4/6"}};
const Va39r03MapForm Va39r03J2Forms[] = {{"j2interconnecticstie", "3/6"}, {"j2interconnectheadset", "5/6"}};

// The product and document fields, and the form of the model's mode of operation.
void va39r03StartSheet(ConnectorMapWidget *sheet, const Va39r03MapForm (&forms)[2])
{
    // Cleared because a sheet can be rendered repeatedly; the pairs would otherwise pile up. This
    // has to run before pins and boxes are added.
    sheet->replacements.clear();
    sheet->replacements << QStringLiteral("PRODUCT") << (sheet->model ? sheet->model->productModel() : QString())
                        << QStringLiteral("DOCNO") << sheet->interconnectDocName();
    // A sheet without a model gets the ICS expansion form; with one, any mode but 0 gives the
    // headset form.
    const bool icsExpansion =
        !sheet->model
        || sheet->model->data(sheet->model->index(Va39R03Model::ModeOfOperationRow, CvnModel::CurrentValueColumn),
                              Qt::EditRole)
                   .toInt()
               == 0;
    const Va39r03MapForm &form = forms[icsExpansion ? 0 : 1];
    sheet->imageName = QString::fromLatin1(form.form);
    sheet->sheetText = QString::fromLatin1(form.sheet);
}

void va39r03AddPins(ConnectorMapWidget *sheet, int connector, int count)
{
    // Pins count from 1 and their placeholder is the bare number. Without a model each is replaced
    // by empty text.
    for (int pin = 1; pin <= count; ++pin)
        sheet->replacements << QString::number(pin)
                            << (sheet->model ? sheet->model->connectorText(connector, pin) : QString());
}

void va39r03AddBoxes(ConnectorMapWidget *sheet, int connector, int count)
{
    // Box placeholders run from IF1, so 19 boxes end at IF19.
    for (int box = 1; box <= count; ++box)
        sheet->replacements << QStringLiteral("IF%1").arg(box)
                            << (sheet->model ? sheet->model->interfaceText(connector, box) : QString());
}

} // namespace

Va39r03J1InterConnectMap::Va39r03J1InterConnectMap(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    title = QStringLiteral("J1 Interconnect");
}

bool Va39r03J1InterConnectMap::render()
{
    va39r03StartSheet(this, Va39r03J1Forms);
    va39r03AddBoxes(this, Va39r03MapJ1, Va39r03MapJ1Boxes);
    va39r03AddPins(this, Va39r03MapJ1, Va39r03MapJ1Pins);
    return ConnectorMapWidget::render();
}

Va39r03J2InterConnectMap::Va39r03J2InterConnectMap(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    title = QStringLiteral("J2 Interconnect");
}

bool Va39r03J2InterConnectMap::render()
{
    va39r03StartSheet(this, Va39r03J2Forms);
    va39r03AddPins(this, Va39r03MapJ2, Va39r03MapJ2Pins);
    va39r03AddBoxes(this, Va39r03MapJ2, Va39r03MapJ2Boxes);
    return ConnectorMapWidget::render();
}
