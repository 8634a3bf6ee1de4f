#pragma once

#include "sectionpanel.h"
#include "v516c001_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#endif

class QLabel;
class QVBoxLayout;
class ScrollableGroupBox;

// The group boxes a V516C-001 page made, in the order they stand on it, with their layouts.
struct V516C001PanelBoxes {
    QList<ScrollableGroupBox *> boxes;
    QList<QVBoxLayout *> layouts;
    // The first rated-level label of the page; null when it has none.
    QLabel *ratedLabel = nullptr;
};

// The V516C-001's level and option pages. Each lays out, in titled groups, the controls that
// the widgets object made for its rows, as the page tables of the source say; captions, values
// and enabling follow the model.
class V516C001_EXPORT V516C001SectionPanel : public SectionPanel
{
    Q_OBJECT

public:
    enum Page { RxvrsPage, TxvrsPage, SideTonesPage, PinConfigurationPage, AudioMutePage, CvrPage, MusicPage,
                IcsPage, VoxPage };

    V516C001SectionPanel(CvnProductWidgets *productWidgets, Page page, QWidget *parent);

    V516C001PanelBoxes groups;
};

class V516C001_EXPORT V516C001RxvrsPanel : public V516C001SectionPanel
{
    Q_OBJECT

public:
    explicit V516C001RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class V516C001_EXPORT V516C001TxvrsPanel : public V516C001SectionPanel
{
    Q_OBJECT

public:
    explicit V516C001TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

// The second group names the legend of the COM8 button once the model reports it.
class V516C001_EXPORT V516C001SideTonesPanel : public V516C001SectionPanel
{
    Q_OBJECT

public:
    explicit V516C001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;
};

class V516C001_EXPORT V516C001PinConfigurationPanel : public V516C001SectionPanel
{
    Q_OBJECT

public:
    explicit V516C001PinConfigurationPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class V516C001_EXPORT V516C001AudioMutePanel : public V516C001SectionPanel
{
    Q_OBJECT

public:
    explicit V516C001AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class V516C001_EXPORT V516C001CvrPanel : public V516C001SectionPanel
{
    Q_OBJECT

public:
    explicit V516C001CvrPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class V516C001_EXPORT V516C001MusicPanel : public V516C001SectionPanel
{
    Q_OBJECT

public:
    explicit V516C001MusicPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

// The rated load follows the ICS type once the model reports it.
class V516C001_EXPORT V516C001IcsPanel : public V516C001SectionPanel
{
    Q_OBJECT

public:
    explicit V516C001IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QLabel *impedanceLabel = nullptr;

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;
};

class V516C001_EXPORT V516C001VoxPanel : public V516C001SectionPanel
{
    Q_OBJECT

public:
    explicit V516C001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};
