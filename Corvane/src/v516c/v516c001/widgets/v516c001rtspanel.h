#pragma once

#include "rtspanel.h"
#include "v516c001_export.h"

// The V516C-001 radios: transceivers, receivers and the user CVR from the model's row groups;
// the product has no public address radio, so that tab goes.
class V516C001_EXPORT V516C001RtsPanel : public RtsPanel
{
    Q_OBJECT

public:
    explicit V516C001RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~V516C001RtsPanel() override;

    QList<int> transceiverRows() const override;
    QList<int> receiverRows() const override;
    QList<int> cvrRows() const override;
};
