#pragma once

#include "alertspanel.h"
#include "va39001_export.h"

// The alerts page of the VA39-001: its three alert files and levels, a six-second recording of
// each alert, and the store-in-file check box under the files.
class VA39001_EXPORT Va39001AlertsPanel : public AlertsPanel
{
    Q_OBJECT

public:
    static constexpr int AlertRecordDurationMs = 6000;

    Va39001AlertsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    void init() override;
    QList<int> audioFileRows() const override;
    QList<int> phones1MessageLevelRows() const override;
    QList<CvnWav *> waveObjects() const override;
    QString pinConfigPanelDescription() const override;
    QString pinConfigPanelName() const override;
};
