#pragma once

#include "rtspanel.h"
#include "va39060_export.h"

// The VA39-060's radios: its five AUX transceivers; it has no receivers, PA or CVR.
class VA39060_EXPORT Va39060RtsPanel : public RtsPanel
{
    Q_OBJECT

public:
    explicit Va39060RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39060RtsPanel() override;

    QList<int> transceiverRows() const override;
};
