#pragma once

#include "sectionpanel.h"
#include "va38001_export.h"

class QLabel;
class QVBoxLayout;
class ScrollableGroupBox;

// The functions of the configurable J1, J2 and J3 contacts and the direct-audio routing, under
// a note naming the left transmit selector position (legend row 1) the choices assume.
class VA38001_EXPORT Va38001PinConfigurationPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va38001PinConfigurationPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38001PinConfigurationPanel() override;

    QLabel *largeLabel = nullptr;
    QVBoxLayout *j1ContactsLayout = nullptr;
    QVBoxLayout *j2ContactsLayout = nullptr;
    QVBoxLayout *j3ContactsLayout = nullptr;
    QVBoxLayout *directAudioLayout = nullptr;
    ScrollableGroupBox *j1ContactsBox = nullptr;
    ScrollableGroupBox *j2ContactsBox = nullptr;
    ScrollableGroupBox *j3ContactsBox = nullptr;
    ScrollableGroupBox *directAudioBox = nullptr;

public slots:
    void onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                       const QVector<int> &roles = QVector<int>()) override;
};
