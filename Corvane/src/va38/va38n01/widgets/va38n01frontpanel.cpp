/*
 * Replaces only the background picture; the base constructor runs first, so this value stands.
 */
#include "va38n01frontpanel.h"

Va38N01FrontPanel::Va38N01FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va38001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/VA38-N01 Front Panel");
}

Va38N01FrontPanel::~Va38N01FrontPanel() = default;
