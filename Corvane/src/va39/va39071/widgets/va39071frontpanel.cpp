/*
 * Reuses the VA39-001 front panel with another background and moves its legend lines once, at
 * construction: a line at 100 lands at 222.
 */
#include "va39071frontpanel.h"

Va39071FrontPanel::Va39071FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA39-071-Faceplate");
    for (int &y : legendLineY)
        y += LegendLineShift;
}

Va39071FrontPanel::~Va39071FrontPanel() = default;
