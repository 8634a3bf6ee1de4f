#pragma once

#include "sectionpanel.h"
#include "va39001_export.h"

class QLabel;
class QVBoxLayout;
class ScrollableGroupBox;

// The VA39-001's plain level and option pages. Each lays out, in titled groups, the controls
// that the widgets object made for its rows; captions, values and enabling follow the model.
// Variants reuse them or derive and name only the rows that differ.

class VA39001_EXPORT RxvrsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // The layout of the "Input Levels" group: variants append their notes to it.
    QVBoxLayout *inputLevelsLayout = nullptr;
    ScrollableGroupBox *inputLevelsBox = nullptr;
    ScrollableGroupBox *audioDetectorBox = nullptr;
    ScrollableGroupBox *outputLevelBox = nullptr;
};

class VA39001_EXPORT TxvrsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // The layouts of the "Transmit Levels" and "Transmit Settings" groups and the impedance
    // label above the levels: variants add their notes and show or hide the label.
    QVBoxLayout *levelsLayout = nullptr;
    QVBoxLayout *settingsLayout = nullptr;
    QLabel *ratedLoadLabel = nullptr;
    ScrollableGroupBox *levelsBox = nullptr;
    ScrollableGroupBox *settingsBox = nullptr;
};

class VA39001_EXPORT Va39001SideTonesPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *receiveBox = nullptr;
    ScrollableGroupBox *paBox = nullptr;
};

class VA39001_EXPORT AudioMutePanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *muteBox = nullptr;
};

class VA39001_EXPORT CvrPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit CvrPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *outputLevelsBox = nullptr;
};

class VA39001_EXPORT MusicPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit MusicPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *outputLevelBox = nullptr;
    ScrollableGroupBox *settingsBox = nullptr;
    ScrollableGroupBox *inputLevelBox = nullptr;
};

class VA39001_EXPORT IcsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *tieLineBox = nullptr;
};

class VA39001_EXPORT VoxPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *delayBox = nullptr;
    ScrollableGroupBox *dropCordBox = nullptr;
    // The drop cord note, with its link to the pin configuration page.
    QLabel *dropCordNote = nullptr;
};
