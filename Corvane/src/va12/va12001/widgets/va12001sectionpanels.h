#pragma once

#include "rtspanel.h"
#include "sectionpanel.h"
#include "va12001_export.h"

class QLabel;

// The VA12-001's setting pages. Each lays out, in titled groups, the controls that the widgets
// object made for its rows; captions, values and enabling follow the model through them.

class VA12001_EXPORT Va12001RtsPanel : public RtsPanel
{
    Q_OBJECT

public:
    explicit Va12001RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // The model's radio groups; no public address radio, so that tab goes.
    QList<int> transceiverRows() const override;
    QList<int> receiverRows() const override;
    QList<int> cvrRows() const override;
};

class VA12001_EXPORT Va12001RxvrsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va12001RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001TxvrsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va12001TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001SideTonesPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va12001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001UserSettingsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va12001UserSettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

// The control head and the configurable J3 contacts, with a hint naming the transmit selector
// position (the COM1 legend) the choices assume.
class VA12001_EXPORT Va12001PinConfigurationPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va12001PinConfigurationPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QLabel *hintLabel = nullptr;

public slots:
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QVector<int> &roles = QVector<int>()) override;
};

class VA12001_EXPORT Va12001AudioMutePanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va12001AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001CvrPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va12001CvrPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001MusicPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va12001MusicPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001IcsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va12001IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};

class VA12001_EXPORT Va12001VoxPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va12001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};
