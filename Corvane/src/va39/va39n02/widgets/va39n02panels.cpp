/*
 * Gives the inherited VA39-002 panels their own faceplate image and sheet texts.
 */
#include "va39n02panels.h"

Va39N02FrontPanel::Va39N02FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA39-N02 Front Panel");
}

Va39N02FrontPanel::~Va39N02FrontPanel() = default;

Va39N02ConnectorMapPanel::Va39N02ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39002ConnectorMapPanel(productWidgets, parent)
{
}

Va39N02ConnectorMapPanel::~Va39N02ConnectorMapPanel() = default;

void Va39N02ConnectorMapPanel::init()
{
    // The sheet texts are set after the base init so that they are the last ones written.
    Va39002ConnectorMapPanel::init();
    setSheetTexts(QStringLiteral("va39n02"), QStringLiteral("REV A"));
}
