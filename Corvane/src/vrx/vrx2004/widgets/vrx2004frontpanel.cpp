/*
 * Reuses the VRX2-001 panel and changes only the background picture's name.
 */
#include "vrx2004frontpanel.h"

Vrx2004FrontPanel::Vrx2004FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Vrx2001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VRX2-004 Single User Virtual Panel");
}
