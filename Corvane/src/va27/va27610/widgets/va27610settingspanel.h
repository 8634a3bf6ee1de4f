#pragma once

#include "va14001settingspanel.h"
#include "va27610_export.h"

// The unit's settings page: one installation picture for both Bluetooth profiles, the unit's
// own warning, and no serial-port control on the picture.
class VA27610_EXPORT Va27610SettingsPanel : public Va14001SettingsPanelv2
{
    Q_OBJECT

public:
    explicit Va27610SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va27610SettingsPanel() override;

    void init() override;
    QString warningLabel() const override;

protected:
    // Both profiles show this picture.
    void useSettingsPicture(const QString &picture);
};
