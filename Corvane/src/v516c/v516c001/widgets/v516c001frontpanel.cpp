/*
 * Places the twenty button legends on the faceplate picture. A table gives each model row a column
 * and a line, which index two lists of pixel positions; init() passes both to the base panel's
 * grid and then adds one combo box for each row.
 */
#include "v516c001frontpanel.h"

namespace
{

const int v516FirstLegendRow = 1;
const int v516LastLegendRow = 20;

// Legend places on the 1066 x 555 faceplate picture, in picture pixels.
const QList<int> v516ColumnX = {114, 210, 300, 390, 480, 600, 690, 780, 870};
const QList<int> v516LineY = {22, 186, 322, 340, 434};

struct V516LegendPlace {
    int row;
    int column;
    int line;
};

// COM 1-8, NAV 1-6, MUS, PVT, DEADFRONT, EMER, ICS, MUSIC.
const V516LegendPlace v516LegendPlaces[] = {
    {1, 0, 1},
    {2, 0, 0},
    {3, 1, 0},
    {4, 2, 0},
    {5, 3, 0},
    {6, 4, 0},
    {7, 4, 1},
    {8, 3, 3},
    {9, 5, 0},
    {10, 6, 0},
    {11, 7, 0},
    {12, 8, 0},
    {13, 5, 1},
    {14, 6, 1},
    {15, 7, 1},
    {16, 8, 1},
    {17, 2, 4},
    {18, 2, 3},
    {19, 1, 3},
    {20, 0, 2},
};

} // namespace

V516C001FrontPanel::V516C001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : FrontPanel(productWidgets, QStringLiteral("V516C001FrontPanel"), parent)
{
    backgroundPixmap = QStringLiteral(":/images/V516C-001 Faceplate");
}

V516C001FrontPanel::~V516C001FrontPanel() = default;

void V516C001FrontPanel::init()
{
    FrontPanel::init();
    const int first = firstButtonLegendRow();
    const int last = lastButtonLegendRow();
    for (const V516LegendPlace &place : v516LegendPlaces) {
        // Keeps the grid to the rows that get a combo box below.
        if (place.row < first || place.row > last)
            continue;
        legendColumn[place.row] = place.column;
        legendLine[place.row] = place.line;
    }
    // The table's indexes hold only if these lists were empty before the append.
    legendColumnX += v516ColumnX;
    legendLineY += v516LineY;
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row)
        addButtonLegendComboBox(row);
}

int V516C001FrontPanel::firstButtonLegendRow() const
{
    return v516FirstLegendRow;
}

int V516C001FrontPanel::lastButtonLegendRow() const
{
    return v516LastLegendRow;
}
