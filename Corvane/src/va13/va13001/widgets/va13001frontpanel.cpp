/*
 * Sets up the face picture and puts a combo box at each removable legend. The constructor gives
 * the base the pixel positions of the columns and lines; init() then turns the place table into a
 * column and line index for each row.
 */
#include "va13001frontpanel.h"

#include "va13001model.h"

namespace {

// Legend places on the 1063 x 209 face picture (top-left corners, picture pixels); the picture's
// legend windows are drawn at the same places.
const QList<int> va13001ColumnX = {90, 290, 490, 690, 890};
const QList<int> va13001LineY = {40, 130};

struct Va13001LegendPlace {
    int row;
    int column;
    int line;
};

const Va13001LegendPlace va13001LegendPlaces[] = {
    {Va13001Model::Bus1LegendRow, 0, 0},  {Va13001Model::Bus2LegendRow, 0, 1},
    {Va13001Model::User1LegendRow, 1, 0}, {Va13001Model::User2LegendRow, 2, 0},
    {Va13001Model::User3LegendRow, 3, 0}, {Va13001Model::User4LegendRow, 4, 0},
};

} // namespace

Va13001FrontPanel::Va13001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : FrontPanel(productWidgets, QStringLiteral("Va13001FrontPanel"), parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA13-001 Front Panel");
    legendColumnX << va13001ColumnX;
    legendLineY << va13001LineY;
}

Va13001FrontPanel::~Va13001FrontPanel() = default;

void Va13001FrontPanel::init()
{
    FrontPanel::init();
    // All rows get their place before the first combo box is added. A row without a table entry
    // would get no place here.
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row) {
        for (const Va13001LegendPlace &place : va13001LegendPlaces) {
            if (place.row != row)
                continue;
            legendColumn[row] = place.column;
            legendLine[row] = place.line;
        }
    }
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row)
        addButtonLegendComboBox(row);
}

int Va13001FrontPanel::firstButtonLegendRow() const
{
    return Va13001Model::Bus1LegendRow;
}

int Va13001FrontPanel::lastButtonLegendRow() const
{
    return Va13001Model::User4LegendRow;
}
