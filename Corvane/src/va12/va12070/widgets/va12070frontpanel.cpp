#include "va12070frontpanel.h"

#include <iterator>

namespace {

// How far each legend line of the VA12-001 grid lies lower on this face: the knob band pushes the
// top line down further than the others.
const int va12070LineShift[] = {90, 70, 70, 70};

} // namespace

Va12070FrontPanel::Va12070FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va12001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA12-070 Faceplate");
}

Va12070FrontPanel::~Va12070FrontPanel() = default;

void Va12070FrontPanel::setRowsAndCols()
{
    Va12001FrontPanel::setRowsAndCols();
    for (int line = 0; line < int(std::size(va12070LineShift)) && line < legendLineY.size(); ++line)
        legendLineY[line] += va12070LineShift[line];
}
