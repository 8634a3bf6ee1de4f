#pragma once

#include "va15001settingspanel.h"
#include "va18002_export.h"

// The VA15-001 settings panel on the VA18-002's own block diagram.
class VA18002_EXPORT Va18002SettingsPanel : public Va15001SettingsPanel
{
    Q_OBJECT

public:
    explicit Va18002SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va18002SettingsPanel() override;

    QString backgroundPixmapName() const override;
};
