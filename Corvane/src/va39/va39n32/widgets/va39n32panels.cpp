/*
 * Puts the VA39-N32's artwork and sheet texts on the VA39-002 front panel and connector map,
 * leaving all other behaviour to those base panels.
 */
#include "va39n32panels.h"

Va39N32FrontPanel::Va39N32FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA39-N32 Front Panel");
}

Va39N32FrontPanel::~Va39N32FrontPanel() = default;

Va39N32ConnectorMapPanel::Va39N32ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002ConnectorMapPanel(productWidgets, parent)
{
}

Va39N32ConnectorMapPanel::~Va39N32ConnectorMapPanel() = default;

void Va39N32ConnectorMapPanel::init()
{
    // The base init comes first so that it cannot overwrite the texts set here.
    Va39002ConnectorMapPanel::init();
    setSheetTexts(QStringLiteral("va39n32"), QStringLiteral("REV A"));
}
