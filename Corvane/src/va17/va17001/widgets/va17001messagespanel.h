#pragma once

#include "messagespanel.h"
#include "va17001_export.h"

// The VA17-001 messages page: the model's message files, levels and wave objects. Messages
// go to and come from the product through the product's message actions, so the choosers'
// upload and download do nothing here.
class VA17001_EXPORT Va17001MessagesPanel : public MessagesPanel
{
    Q_OBJECT

public:
    explicit Va17001MessagesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    QList<int> audioFileRows() const override;
    QList<int> phones1MessageLevelRows() const override;
    QList<int> phones2MessageLevelRows() const override;
    QList<CvnWav *> waveObjects() const override;
    QString pinConfigPanelDescription() const override;
    QString pinConfigPanelName() const override;

public slots:
    void uploadButtonClicked(const int &row) override;
    void downloadButtonClicked(const int &row) override;
};
