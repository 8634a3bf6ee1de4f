#pragma once

#include "va39001sectionpanels.h"
#include "va39002panels.h"
#include "vrx001_export.h"

class QVBoxLayout;

// The VA39 pages of the remote audio controller, with its own texts and its J3 contact.

// The sidetone levels; the artificial sidetone is that of COM6.
class VRX001_EXPORT Vrx001SideTonesPanel : public Va39001SideTonesPanel
{
    Q_OBJECT

public:
    explicit Vrx001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx001SideTonesPanel() override;

private:
    // The row-56 control's label, set again after the widgets object renames it.
    void nameCom6Sidetone();
};

// The VOX page with the drop-cord note of the remote controller.
class VRX001_EXPORT Vrx001VoxPanel : public VoxPanel
{
    Q_OBJECT

public:
    explicit Vrx001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx001VoxPanel() override;
};

// The pin configuration with the J3 pin 13 choice, without the multi-function switch, J1 pins
// 15 and 16 and the third choice of J2 pin 12, and with a note of its own.
class VRX001_EXPORT Vrx001PinConfigPanel : public Va39002PinConfigPanel
{
    Q_OBJECT

public:
    explicit Vrx001PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx001PinConfigPanel() override;

    QVBoxLayout *j3ContactsLayout = nullptr;
    ScrollableGroupBox *j3ContactsBox = nullptr;

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;

protected:
    void showEvent(QShowEvent *event) override;
};

// The VA39-002 sheets under the remote controller's folder, family and names.
class VRX001_EXPORT Vrx001ConnectorMapPanel : public Va39002ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Vrx001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx001ConnectorMapPanel() override;

    void init() override;
};
