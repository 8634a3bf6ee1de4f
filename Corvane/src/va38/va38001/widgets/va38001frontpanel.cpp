/*
 * Places the button legends on the face picture. A table gives each legend row a column and a
 * line, and two coordinate lists turn these into picture positions. init() lets the base set
 * itself up first, then stores the places and coordinates, and adds the combo boxes last, when the
 * positions are known.
 */
#include "va38001frontpanel.h"

#include "va38001model.h"

namespace
{

// Legend places on the 980 x 318 face picture (top-left corners of the legend windows).
const QList<int> va38001LegendX = {46, 94, 180, 210, 266, 326, 352, 458, 564, 590, 650, 736, 822, 870};
const QList<int> va38001LegendY = {18, 128, 164, 274};

struct Va38001LegendPlace {
    int column;
    int line;
};

// Rows 1 to 23 in order.
const Va38001LegendPlace va38001LegendPlaces[] = {
    {1, 1},  {2, 1},  {4, 1},  {6, 1}, {7, 2},  {7, 3},  // COM1-4 left, COM5, COM6
    {1, 0},  {2, 0},  {4, 0},  {6, 0},                    // NAV1-4 left
    {0, 3},  {5, 3},  {3, 3},                             // RX/IC, TX left, EMER
    {8, 1},  {10, 1}, {11, 1}, {12, 1},                   // COM1-4 right
    {8, 0},  {10, 0}, {11, 0}, {12, 0},                   // NAV1-4 right
    {13, 3}, {9, 3},                                      // RX/IC, TX right
};

} // namespace

Va38001FrontPanel::Va38001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : FrontPanel(productWidgets, QStringLiteral("Va38001FrontPanel"), parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA38-001 Front Panel");
}

Va38001FrontPanel::~Va38001FrontPanel() = default;

void Va38001FrontPanel::init()
{
    FrontPanel::init();
    const int places = int(sizeof(va38001LegendPlaces) / sizeof(va38001LegendPlaces[0]));
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row) {
        // The table starts at the first legend row, so the row becomes an offset. A row beyond the
        // table is given no place here, but still gets its combo box below.
        const int place = row - Va38001Model::FirstLegendRow;
        if (place < 0 || place >= places)
            continue;
        legendColumn[row] = va38001LegendPlaces[place].column;
        legendLine[row] = va38001LegendPlaces[place].line;
    }
    legendColumnX = va38001LegendX;
    legendLineY = va38001LegendY;
    for (int row = firstButtonLegendRow(); row <= lastButtonLegendRow(); ++row)
        addButtonLegendComboBox(row);
}

int Va38001FrontPanel::firstButtonLegendRow() const
{
    return Va38001Model::FirstLegendRow;
}

int Va38001FrontPanel::lastButtonLegendRow() const
{
    return Va38001Model::LastLegendRow;
}
