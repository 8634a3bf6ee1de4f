#pragma once

#include "va15001settingspanel.h"
#include "va15bt1_export.h"

class CvnLineEdit;
class CvnRadioButton;
class QPushButton;

// The VA15-001 settings panel on the VA15-BT1's block diagram, with the Bluetooth area: the
// module's name and profiles (display only: the product writes what the module reports into
// them), the module buttons, the volume, the radio's profile and the console switch.
class VA15BT1_EXPORT Va15BT1SettingsPanel : public Va15001SettingsPanel
{
    Q_OBJECT

public:
    explicit Va15BT1SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va15BT1SettingsPanel() override;

    void init() override;
    QString backgroundPixmapName() const override;
    using SectionPanel::output;
    void output(QTextStream &stream, const SectionPanel *other) const override;
    // Rows 1 to 16 and the module rows 20 to 22 hold the same values.
    bool cmp(const SectionPanel *other) const override;
    // The module buttons work only over a link; the console switch is for super users.
    void setConnected(const bool &connected);

    QPushButton *clearPairingButton = nullptr;
    QPushButton *setDefaultsButton = nullptr;
    QPushButton *editNameButton = nullptr;
    CvnLineEdit *deviceNameLineEdit = nullptr;
    CvnRadioButton *profileIndicator = nullptr;
};
