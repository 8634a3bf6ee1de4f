#pragma once

#include "sectionpanel.h"
#include "va39001connectormappanel.h"
#include "va39001sectionpanels.h"
#include "va39r03_export.h"

class QShowEvent;

// The VA39-R03's own pages. The DIRECT1 input level (row 44) has one control, which the
// receivers page and the ICS page take from each other when shown.

// The mode of operation and the J1 and J2 pin labels that follow it.
class VA39R03_EXPORT Va39r03PinConfigPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39r03PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39r03PinConfigPanel() override;

    QVBoxLayout *modeLayout = nullptr;
    QVBoxLayout *j1ContactsLayout = nullptr;
    QVBoxLayout *j2ContactsLayout = nullptr;
    ScrollableGroupBox *modeBox = nullptr;
    ScrollableGroupBox *j1ContactsBox = nullptr;
    ScrollableGroupBox *j2ContactsBox = nullptr;
};

// The ICS tie line mode with the settings of the bidirectional tie line and of the GMA headset
// expansion; only the settings of the chosen mode can be changed.
class VA39R03_EXPORT Va39r03IcsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39r03IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39r03IcsPanel() override;

    ScrollableGroupBox *modeBox = nullptr;
    ScrollableGroupBox *bidirectionalBox = nullptr;
    ScrollableGroupBox *gmaBox = nullptr;

public slots:
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QVector<int> &roles = QVector<int>()) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *m_gmaLayout = nullptr;
};

// The VA39-001 receive levels; DIRECT1 is not used while the tie line expands a GMA headset.
class VA39R03_EXPORT Va39r03RxvrsPanel : public RxvrsPanel
{
    Q_OBJECT

public:
    explicit Va39r03RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39r03RxvrsPanel() override;

    // DIRECT1 enabled in the bidirectional and Andrea tie line modes, disabled in the GMA one.
    void setDirectEnableState();

protected:
    void showEvent(QShowEvent *event) override;
};

// The VA39-001 connector sheets, notes and options with the VA39-R03's own J1 and J2 drawings.
class VA39R03_EXPORT Va39r03ConnectorMapPanel : public Va39001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39r03ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39r03ConnectorMapPanel() override;

    void init() override;
};
