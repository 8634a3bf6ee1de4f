/*
 * Replaces the faceplate image of one panel and the sheet drawing of the other; both keep the
 * behaviour of their VA39-N70 bases.
 */
#include "va39070panels.h"

Va39070FrontPanel::Va39070FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39N70FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/va39070faceplate");
}

Va39070FrontPanel::~Va39070FrontPanel() = default;

Va39070ConnectorMapPanel::Va39070ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39N70ConnectorMapPanel(productWidgets, parent)
{
}

Va39070ConnectorMapPanel::~Va39070ConnectorMapPanel() = default;

void Va39070ConnectorMapPanel::init()
{
    Va39N70ConnectorMapPanel::init();
    // Set after the base's init(), so that this drawing name is the last one given.
    setSheetDrawing(QStringLiteral("va39070"));
}
