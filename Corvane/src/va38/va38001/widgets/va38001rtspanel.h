#pragma once

#include "rtspanel.h"
#include "va38001_export.h"

// The VA38-001 radios: transceivers, receivers and the two CVRs, as the model groups them (a
// variant model's groups show without a panel of its own). The product has no PA selectors,
// so the framework drops the PA tab.
class VA38001_EXPORT Va38001RtsPanel : public RtsPanel
{
    Q_OBJECT

public:
    explicit Va38001RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38001RtsPanel() override;

    QList<int> transceiverRows() const override;
    QList<int> receiverRows() const override;
    QList<int> cvrRows() const override;
};
