/*
 * Maps each legend row to a spot on the faceplate picture and creates a combo box for it. The
 * constructor fills the coordinate tables, which init() needs in place before it adds the legends.
 */
#include "va39001frontpanel.h"

namespace
{

const int FirstLegendRow = 1;
const int LastLegendRow = 19;

// Legend places on the 980 x 555 faceplate picture: eight button columns, six legend lines.
const int FirstColumnX = 118;
// Columns start at 118 + 85 * column, so the last one, 7, is at 713.
const int ColumnPitch = 85;
const int ColumnCount = 8;
const QList<int> LineY = {18, 125, 166, 190, 197, 273};

struct LegendPlace {
    int row;
    int column;
    int line;
};

// Column and line are indexes, not pixels: row 12 at {0, 2} lands on x 118, y 166. Rows outside 1
// to 19 get no place here, so a derived panel that widens the range must add theirs.
const LegendPlace Places[] = {
    {1, 0, 0},  {2, 1, 0},  {3, 2, 0},  {4, 3, 0},  {5, 4, 0},  {6, 5, 0},  {7, 6, 0},
    {8, 7, 0},  {9, 5, 1},  {10, 6, 1}, {11, 7, 1}, {12, 0, 2}, {13, 1, 2}, {14, 2, 3},
    {15, 7, 4}, {16, 0, 5}, {17, 1, 5}, {18, 3, 5}, {19, 5, 5},
};

} // namespace

Va39001FrontPanel::Va39001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : FrontPanel(productWidgets, QStringLiteral("frontpanel"), parent)
{
    backgroundPixmap = QStringLiteral(":/images/va39001faceplate");
    for (int column = 0; column < ColumnCount; ++column)
        legendColumnX << FirstColumnX + ColumnPitch * column;
    legendLineY = LineY;
    for (const LegendPlace &place : Places) {
        legendColumn[place.row] = place.column;
        legendLine[place.row] = place.line;
    }
}

Va39001FrontPanel::~Va39001FrontPanel() = default;

void Va39001FrontPanel::init()
{
    FrontPanel::init();
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row)
        addButtonLegendComboBox(row);
}

int Va39001FrontPanel::firstButtonLegendRow() const
{
    return FirstLegendRow;
}

int Va39001FrontPanel::lastButtonLegendRow() const
{
    return LastLegendRow;
}
