/*
 * Puts the VA39-N43's artwork and sheet texts on the VA39-043 front panel and connector map,
 * leaving all other behaviour to those base panels.
 */
#include "va39n43panels.h"

Va39N43FrontPanel::Va39N43FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39043FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/va39n43faceplate");
}

Va39N43FrontPanel::~Va39N43FrontPanel() = default;

Va39N43ConnectorMapPanel::Va39N43ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39043ConnectorMapPanel(productWidgets, parent)
{
}

Va39N43ConnectorMapPanel::~Va39N43ConnectorMapPanel() = default;

void Va39N43ConnectorMapPanel::init()
{
    // The base init comes first so that it cannot overwrite the texts set here.
    Va39043ConnectorMapPanel::init();
    setSheetTexts(QStringLiteral("va39n43"), QStringLiteral("REV A"));
}
