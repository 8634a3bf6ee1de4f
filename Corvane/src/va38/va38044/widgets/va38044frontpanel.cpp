/*
 * Sets its own object name and picture after the base constructor has run, so these values stand.
 */
#include "va38044frontpanel.h"

Va38044FrontPanel::Va38044FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va38001FrontPanel(productWidgets, parent)
{
    setObjectName(QStringLiteral("Va38044FrontPanel"));
    backgroundPixmap = QStringLiteral(":/images/VA38-044 Front Panel");
}

Va38044FrontPanel::~Va38044FrontPanel() = default;
