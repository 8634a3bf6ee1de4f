#include "va12001frontpanel.h"

#include "va12001model.h"

namespace {

// Legend places on the 1066 x 347 faceplate picture, in picture pixels. Column 5 is free.
const QList<int> va12001ColumnX = {126, 220, 312, 404, 408, 436, 496, 588, 682, 738, 774, 870};
const QList<int> va12001LineY = {18, 178, 192, 296};

struct Va12001LegendPlace {
    int row;
    int column;
    int line;
};

// COM1 to COM9 along the top; NAV1 and NAV3 below them; the transmit annunciator alone;
// NAV2, NAV4, EMER and COM10 along the bottom.
const Va12001LegendPlace va12001LegendPlaces[] = {
    {1, 0, 0},  {2, 1, 0},  {3, 2, 0},  {4, 3, 0},  {5, 6, 0},  {6, 7, 0},  {7, 8, 0},  {8, 10, 0},
    {9, 11, 0}, {10, 7, 3}, {11, 0, 1}, {12, 0, 3}, {13, 1, 1}, {14, 1, 3}, {15, 4, 3}, {16, 9, 2},
};

} // namespace

Va12001FrontPanel::Va12001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : FrontPanel(productWidgets, QStringLiteral("Va12001FrontPanel"), parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA12-001 Faceplate");
}

Va12001FrontPanel::~Va12001FrontPanel() = default;

void Va12001FrontPanel::init()
{
    FrontPanel::init();
    setRowsAndCols();
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row)
        addButtonLegendComboBox(row);
}

int Va12001FrontPanel::firstButtonLegendRow() const
{
    return Va12001Model::FirstButtonLegendRow;
}

int Va12001FrontPanel::lastButtonLegendRow() const
{
    return Va12001Model::LastButtonLegendRow;
}

void Va12001FrontPanel::setRowsAndCols()
{
    for (const Va12001LegendPlace &place : va12001LegendPlaces) {
        if (place.row < firstButtonLegendRow() || place.row > lastButtonLegendRow())
            continue;
        legendColumn[place.row] = place.column;
        legendLine[place.row] = place.line;
    }
    legendColumnX << va12001ColumnX;
    legendLineY << va12001LineY;
}
