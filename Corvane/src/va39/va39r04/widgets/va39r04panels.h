#pragma once

#include "sectionpanel.h"
#include "va39001sectionpanels.h"
#include "va39r04_export.h"

class QLabel;
class ScrollableGroupBox;

// The VA39-R04's pages that follow its mode of operation (row 98): ICS expansion, headset
// expansion type A or type B. Each reacts to a model change only when its range covers row 98.

// The ICS tie line and the two headset expansions, one box each; only the box of the current
// mode can be edited, and its warning is shown in red.
class VA39R04_EXPORT Va39r04IcsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39r04IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39r04IcsPanel() override;

    // The three warnings, the mode's in bold red.
    void setWarningLabelsText();

    QLabel *icsWarningLabel = nullptr;
    QLabel *typeAWarningLabel = nullptr;
    QLabel *typeBWarningLabel = nullptr;
    ScrollableGroupBox *icsBox = nullptr;
    ScrollableGroupBox *typeABox = nullptr;
    ScrollableGroupBox *typeBBox = nullptr;

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;

protected:
    void showEvent(QShowEvent *event) override;
};

// The receive levels; the COM1 or the DIRECT level is hidden where it carries the headset
// expansion's phones.
class VA39R04_EXPORT Va39r04RxvrsPanel : public RxvrsPanel
{
    Q_OBJECT

public:
    explicit Va39r04RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39r04RxvrsPanel() override;

    void setWidgetsEnableState();

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;

protected:
    void showEvent(QShowEvent *event) override;
};

// The transmit levels; headset expansion type A has no transceiver, which two notices say.
class VA39R04_EXPORT Va39r04TxvrsPanel : public TxvrsPanel
{
    Q_OBJECT

public:
    explicit Va39r04TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39r04TxvrsPanel() override;

    void setWidgetsEnableState();

    QLabel *levelsNoticeLabel = nullptr;
    QLabel *settingsNoticeLabel = nullptr;

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;

protected:
    void showEvent(QShowEvent *event) override;
};

// The VOX page with the VOX control first; disabled in headset expansion type A.
class VA39R04_EXPORT Va39r04VoxPanel : public VoxPanel
{
    Q_OBJECT

public:
    explicit Va39r04VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39r04VoxPanel() override;

    ScrollableGroupBox *voxControlBox = nullptr;

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;
};
