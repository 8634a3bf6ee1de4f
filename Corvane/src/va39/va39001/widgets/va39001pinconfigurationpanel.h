#pragma once

#include "sectionpanel.h"
#include "va39001_export.h"

class QLabel;
class QVBoxLayout;
class ScrollableGroupBox;

// The functions of the multi-function switch and of the configurable J1 and J2 contacts, with a
// note naming the front-panel selector (legends 12 and 16) that must match the choice.
class VA39001_EXPORT Va39001PinConfigurationPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va39001PinConfigurationPanel(CvnProductWidgets *productWidgets,
                                          QWidget *parent = nullptr);
    ~Va39001PinConfigurationPanel() override;

    QVBoxLayout *multiFunctionSwitchLayout = nullptr;
    QVBoxLayout *j1ContactsLayout = nullptr;
    QVBoxLayout *j2ContactsLayout = nullptr;
    ScrollableGroupBox *multiFunctionSwitchBox = nullptr;
    ScrollableGroupBox *j1ContactsBox = nullptr;
    ScrollableGroupBox *j2ContactsBox = nullptr;
    QLabel *noteLabel = nullptr;

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;
};
