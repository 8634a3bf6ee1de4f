#pragma once

#include "va27610settingspanel.h"
#include "va28610_export.h"

// The VA27-610's settings page with the VA28-610's picture and warning.
class VA28610_EXPORT Va28610SettingsPanel : public Va27610SettingsPanel
{
    Q_OBJECT

public:
    explicit Va28610SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va28610SettingsPanel() override;

    QString warningLabel() const override;
};
