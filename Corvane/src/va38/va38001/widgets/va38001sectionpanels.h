#pragma once

#include "sectionpanel.h"
#include "va38001_export.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;
class ScrollableGroupBox;

// The VA38-001's level and option pages. Each lays out, in titled scrolling groups, the controls
// that the widgets object made for its rows; captions, values and enabling follow the model.
// Every group keeps its layout beside its box, so that a variant adds to a group, or takes a
// group out of the main layout, without a panel of its own.

class VA38001_EXPORT Va38001RxvrsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *inputLevelsBox = nullptr;
    ScrollableGroupBox *audioDetectorBox = nullptr;
    ScrollableGroupBox *compositeOutputBox = nullptr;
    QVBoxLayout *inputLevelsLayout = nullptr;
    QVBoxLayout *audioDetectorLayout = nullptr;
    QVBoxLayout *compositeOutputLayout = nullptr;
};

class VA38001_EXPORT Va38001TxvrsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *levelsBox = nullptr;
    ScrollableGroupBox *settingsBox = nullptr;
    QVBoxLayout *levelsLayout = nullptr;
    QVBoxLayout *settingsLayout = nullptr;
};

class VA38001_EXPORT Va38001SimulcastPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001SimulcastPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *simulcastBox = nullptr;
    // Left user's selections in column 0, the right user's in column 1.
    QGridLayout *simulcastLayout = nullptr;
};

class VA38001_EXPORT Va38001SideTonesPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *receiveBox = nullptr;
    ScrollableGroupBox *artificialBox = nullptr;
    QVBoxLayout *receiveLayout = nullptr;
    QVBoxLayout *artificialLayout = nullptr;
};

class VA38001_EXPORT Va38001PaxSettingsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001PaxSettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *paxBox = nullptr;
    QVBoxLayout *paxLayout = nullptr;
};

class VA38001_EXPORT Va38001AudioMutePanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *muteBox = nullptr;
    QVBoxLayout *muteLayout = nullptr;
};

class VA38001_EXPORT Va38001CvrPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001CvrPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *leftBox = nullptr;
    ScrollableGroupBox *rightBox = nullptr;
    QVBoxLayout *leftLayout = nullptr;
    QVBoxLayout *rightLayout = nullptr;
};

class VA38001_EXPORT Va38001MusicPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001MusicPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *leftOutputBox = nullptr;
    ScrollableGroupBox *rightOutputBox = nullptr;
    ScrollableGroupBox *inputBox = nullptr;
    QVBoxLayout *leftOutputLayout = nullptr;
    QVBoxLayout *rightOutputLayout = nullptr;
    QVBoxLayout *inputLayout = nullptr;
};

class VA38001_EXPORT Va38001IcsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *tieLineBox = nullptr;
    QVBoxLayout *tieLineLayout = nullptr;
};

class VA38001_EXPORT Va38001VoxPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    ScrollableGroupBox *delayBox = nullptr;
    QVBoxLayout *delayLayout = nullptr;
};
