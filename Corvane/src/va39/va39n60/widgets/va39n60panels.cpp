/*
 * Puts the VA39-N60's artwork and sheet texts on the VA39-060 front panel and connector map,
 * leaving all other behaviour to those base panels.
 */
#include "va39n60panels.h"

Va39N60FrontPanel::Va39N60FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39060FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/va39n60faceplate");
}

Va39N60FrontPanel::~Va39N60FrontPanel() = default;

Va39N60ConnectorMapPanel::Va39N60ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39060ConnectorMapPanel(productWidgets, parent)
{
}

Va39N60ConnectorMapPanel::~Va39N60ConnectorMapPanel() = default;

void Va39N60ConnectorMapPanel::init()
{
    // The base init comes first so that it cannot overwrite the texts set here.
    Va39060ConnectorMapPanel::init();
    setSheetTexts(QStringLiteral("va39n60"), QStringLiteral("REV A"));
}
