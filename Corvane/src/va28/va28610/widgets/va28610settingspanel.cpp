/*
 * Fits the VA27-610's settings page to the VA28-610: the constructor chooses the picture, and the
 * override supplies the warning text naming the VA28.
 */
#include "va28610settingspanel.h"

Va28610SettingsPanel::Va28610SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va27610SettingsPanel(productWidgets, parent)
{
    useSettingsPicture(QStringLiteral(":/images/VA28-610 Settings"));
}

Va28610SettingsPanel::~Va28610SettingsPanel() = default;

QString Va28610SettingsPanel::warningLabel() const
{
    return QStringLiteral("Ensure Paired Phone's Bluetooth is not connected to the VA28 during configuration setup.");
}
