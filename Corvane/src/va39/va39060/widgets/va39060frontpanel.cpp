/*
 * Lays the legend boxes over the faceplate picture. A table gives each model row a line and a
 * column, init() turns these into the base panel's placement data, and the boxes are then added
 * row by row.
 */
#include "va39060frontpanel.h"

#include "va39060model.h"

namespace {

// Legend places on the 1066 x 347 faceplate picture: six button columns, three legend lines.
const int Va39060FirstColumnX = 126;
// Distance between column starts: column 5 lies at 126 + 5 * 94 = 596.
const int Va39060ColumnPitch = 94;
const int Va39060ColumnCount = 6;
const int Va39060LineY[] = {18, 206, 296};

struct Va39060LegendPlace
{
    int row;
    int line;
    int column;
};

const Va39060LegendPlace Va39060LegendPlaces[] = {
    {1, 0, 0}, {2, 0, 1}, {3, 0, 2}, {4, 0, 3}, {5, 0, 4}, {6, 1, 2}, {7, 2, 3}, {8, 2, 5},
};

} // namespace

Va39060FrontPanel::Va39060FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : FrontPanel(productWidgets, QStringLiteral("Va39060FrontPanel"), parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA39-060 Faceplate");
}

Va39060FrontPanel::~Va39060FrontPanel() = default;

void Va39060FrontPanel::init()
{
    FrontPanel::init();
    // Placement data only for the product's own eight legends, whatever rows a subclass answers.
    for (const Va39060LegendPlace &place : Va39060LegendPlaces) {
        legendLine[place.row] = place.line;
        legendColumn[place.row] = place.column;
    }
    for (int column = 0; column < Va39060ColumnCount; ++column)
        legendColumnX << Va39060FirstColumnX + Va39060ColumnPitch * column;
    for (const int y : Va39060LineY)
        legendLineY << y;
    // Runs after the placement data is filled in, and asks the virtual row methods, so a subclass
    // can change the range.
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row)
        addButtonLegendComboBox(row);
}

int Va39060FrontPanel::firstButtonLegendRow() const
{
    return Va39060Model::FirstLegendRow;
}

int Va39060FrontPanel::lastButtonLegendRow() const
{
    return Va39060Model::AuxInputLegendRow;
}
