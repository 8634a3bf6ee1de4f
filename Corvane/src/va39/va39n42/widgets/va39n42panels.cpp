/*
 * Puts the VA39-N42's artwork and sheet texts on the VA39-002 front panel and connector map,
 * leaving all other behaviour to those base panels.
 */
#include "va39n42panels.h"

Va39N42FrontPanel::Va39N42FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA39-N42 Front Panel");
}

Va39N42FrontPanel::~Va39N42FrontPanel() = default;

Va39N42ConnectorMapPanel::Va39N42ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002ConnectorMapPanel(productWidgets, parent)
{
}

Va39N42ConnectorMapPanel::~Va39N42ConnectorMapPanel() = default;

void Va39N42ConnectorMapPanel::init()
{
    // The base init comes first so that it cannot overwrite the texts set here.
    Va39002ConnectorMapPanel::init();
    setSheetTexts(QStringLiteral("va39n42"), QStringLiteral("REV A"));
}
