/*
 * Reuses the VA39-002's front and connector map panels, changing only the faceplate image and the
 * sheet texts.
 */
#include "va39n22panels.h"

Va39N22FrontPanel::Va39N22FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA39-N22 Front Panel");
}

Va39N22FrontPanel::~Va39N22FrontPanel() = default;

Va39N22ConnectorMapPanel::Va39N22ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002ConnectorMapPanel(productWidgets, parent)
{
}

Va39N22ConnectorMapPanel::~Va39N22ConnectorMapPanel() = default;

void Va39N22ConnectorMapPanel::init()
{
    // The base's init() runs first, so the sheet texts below are the last ones set here.
    Va39002ConnectorMapPanel::init();
    setSheetTexts(QStringLiteral("va39n22"), QStringLiteral("REV A"));
}
