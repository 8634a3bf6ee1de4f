#pragma once

#include "rtspanel.h"
#include "sectionpanel.h"
#include "va38r62a_export.h"

class QVBoxLayout;
class ScrollableGroupBox;

// The VA38-R62A's mixer pages. The radios page shows the three mixers' inputs where the
// framework shows transceivers, receivers and public address radios, so its tabs, report and
// comparison come from the framework.
class VA38R62A_EXPORT Va38R62AMixersPanel : public RtsPanel
{
    Q_OBJECT

public:
    explicit Va38R62AMixersPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38R62AMixersPanel() override;

    void init() override;
    QList<int> transceiverRows() const override;
    QList<int> receiverRows() const override;
    QList<int> paRows() const override;
};

class VA38R62A_EXPORT Va38R62AMixerInputLevelsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38R62AMixerInputLevelsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38R62AMixerInputLevelsPanel() override;

    QVBoxLayout *levelsLayout = nullptr;
    ScrollableGroupBox *levelsBox = nullptr;
};

class VA38R62A_EXPORT Va38R62AMixerOutputLevelsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38R62AMixerOutputLevelsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38R62AMixerOutputLevelsPanel() override;

    QVBoxLayout *levelsLayout = nullptr;
    ScrollableGroupBox *levelsBox = nullptr;
};
