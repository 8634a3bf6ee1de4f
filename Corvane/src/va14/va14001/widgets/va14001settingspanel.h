#pragma once

#include "graphicsectionpanel.h"
#include "va14001_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QPointer>
#include <QStringList>
#endif

class CvnLineEdit;
class QGraphicsPixmapItem;
class QPushButton;

// The adapter's settings page: the installation picture of the Bluetooth profile with the
// adapter's controls on it, and the Bluetooth module's buttons. The product drives it: the
// profile layout, the pictures of rows 7 and 8, the connected state and the buttons' work.
class VA14001_EXPORT Va14001SettingsPanel : public GraphicSectionPanel
{
    Q_OBJECT

public:
    explicit Va14001SettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va14001SettingsPanel() override;

    void init() override;
    using SectionPanel::output;
    void output(QTextStream &stream, const SectionPanel *other) const override;
    bool isPrintable() const override;
    bool isSharedPanel() const override;
    // Rows 1 to 11 hold the same values.
    bool cmp(const SectionPanel *other) const override;
    QString backgroundPixmapName() const override;

    // Profile 0 (music transmitter) or 1 (hands-free and music receiver): its picture and the
    // places of the input-level rows.
    virtual void setupUIForProfile(const int &profile);
    virtual void setConnected(const bool &connected);
    virtual QString warningLabel() const;

    QStringList backgroundNames;
    QList<QGraphicsPixmapItem *> backgroundItems;
    int currentBackground = 0;
    QGraphicsPixmapItem *micBiasOffItem = nullptr;
    QPushButton *clearPairingButton = nullptr;
    QPushButton *setDefaultsButton = nullptr;
    QPushButton *editNameButton = nullptr;
    CvnLineEdit *deviceNameLineEdit = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // Moves the controls that the length of their captions brings over others.
    virtual void arrangeControls();
    static bool superUser();
    bool rowsEqual(const QList<int> &rows, const SectionPanel *other) const;
    // The frame of both reports: the adjustments part and the Bluetooth rows vary.
    void writeReport(QTextStream &stream, const SectionPanel *other, const QString &systemHeading,
                     const QList<int> &systemRows, const QList<int> &adjustmentRows,
                     const QList<int> &bluetoothRows) const;
};

// The second hardware: no module buttons, the flash-update buttons, the microphone input level.
class VA14001_EXPORT Va14001SettingsPanelv2 : public Va14001SettingsPanel
{
    Q_OBJECT

public:
    explicit Va14001SettingsPanelv2(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va14001SettingsPanelv2() override;

    void init() override;
    using SectionPanel::output;
    void output(QTextStream &stream, const SectionPanel *other) const override;
    // Rows 1 to 11 and 19 hold the same values.
    bool cmp(const SectionPanel *other) const override;
    void setConnected(const bool &connected) override;

    QGraphicsPixmapItem *sideToneOnItem = nullptr;
    QPushButton *setFlashUpdateModeButton = nullptr;
    QPushButton *clearFlashUpdateModeButton = nullptr;

protected:
    void arrangeControls() override;
    // Takes a row's control off the picture; the panel keeps it (the report still reads it)
    // and deletes it. Nothing when the row has no control on the picture.
    void takeOffPicture(int row);

private:
    // The controls init takes off the scene, this panel's from then on.
    QList<QPointer<QWidget>> m_offPicture;
};
