/*
 * Reuses the VA15-001 settings page, changing only the object name and the background picture that
 * the virtual backgroundPixmapName() names.
 */
#include "va18002settingspanel.h"

Va18002SettingsPanel::Va18002SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va15001SettingsPanel(productWidgets, parent)
{
    setObjectName(QStringLiteral("Va18002SettingsPanel"));
}

Va18002SettingsPanel::~Va18002SettingsPanel() = default;

QString Va18002SettingsPanel::backgroundPixmapName() const
{
    return QStringLiteral(":/images/VA18-002 Block Diagram");
}
