#pragma once

#include "rtspanel.h"
#include "va39001_export.h"

// The VA39-001 radios: the model's row groups fill the tabs, so a variant model's groups show
// without a panel of its own.
class VA39001_EXPORT Va39001RtsPanel : public RtsPanel
{
    Q_OBJECT

public:
    explicit Va39001RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39001RtsPanel() override;

    QList<int> transceiverRows() const override;
    QList<int> receiverRows() const override;
    QList<int> paRows() const override;
    QList<int> cvrRows() const override;
};
