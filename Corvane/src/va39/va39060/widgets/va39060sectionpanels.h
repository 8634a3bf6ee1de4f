#pragma once

#include "sectionpanel.h"
#include "va39060_export.h"

class ScrollableGroupBox;

// The VA39-060's level and option pages: the controls the widgets object made for their rows, in
// titled groups.

class VA39060_EXPORT Va39060RxvrsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39060RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *inputLevelsBox = nullptr;
    // The receive audio detector is not used on this product: its group is never shown.
    ScrollableGroupBox *audioDetectorBox = nullptr;
};

class VA39060_EXPORT Va39060TxvrsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39060TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *levelsBox = nullptr;
    ScrollableGroupBox *settingsBox = nullptr;
};

class VA39060_EXPORT Va39060SideTonesPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39060SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *receiveBox = nullptr;
};

class VA39060_EXPORT Va39060AudioMutePanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39060AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *muteBox = nullptr;
};
