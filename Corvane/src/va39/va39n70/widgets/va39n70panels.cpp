/*
 * Puts the VA39-N70's artwork and sheet drawing on the VA39-N11 panels and moves the legend lines
 * to fit.
 */
#include "va39n70panels.h"

Va39N70FrontPanel::Va39N70FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39N11FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/va39n70faceplate");
    // Shifts the places the base constructor left: a line at 100 ends up at 222.
    for (int &y : legendLineY)
        y += LegendLineShift;
}

Va39N70FrontPanel::~Va39N70FrontPanel() = default;

Va39N70ConnectorMapPanel::Va39N70ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39N11ConnectorMapPanel(productWidgets, parent)
{
}

Va39N70ConnectorMapPanel::~Va39N70ConnectorMapPanel() = default;

void Va39N70ConnectorMapPanel::init()
{
    Va39N11ConnectorMapPanel::init();
    setSheetDrawing(QStringLiteral("va39n70"));
}
