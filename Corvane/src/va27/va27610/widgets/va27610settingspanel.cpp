/*
 * Reuses the second-version VA14-001's settings page with this unit's picture and warning. The
 * picture is chosen in the constructor, before init runs.
 */
#include "va27610settingspanel.h"

#include "va14001model.h"

Va27610SettingsPanel::Va27610SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va14001SettingsPanelv2(productWidgets, parent)
{
    useSettingsPicture(QStringLiteral(":/images/VA27-610 Settings"));
}

Va27610SettingsPanel::~Va27610SettingsPanel() = default;

void Va27610SettingsPanel::init()
{
    Va14001SettingsPanelv2::init();
    // Va27610Model locks this row, so its control has no use on the picture.
    takeOffPicture(Va14001Model::SerialPortRow);
}

QString Va27610SettingsPanel::warningLabel() const
{
    return QStringLiteral("Ensure Paired Phone's Bluetooth is not connected to the VA27 during configuration setup.");
}

void Va27610SettingsPanel::useSettingsPicture(const QString &picture)
{
    // One entry per profile, both the same.
    backgroundNames = QStringList{picture, picture};
    backgroundPixmap = backgroundNames.first();
}
