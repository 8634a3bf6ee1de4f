#pragma once

#include "va39071_export.h"
#include "va39090icspanel.h"

// The VA39-071's "ICS" page: the VA39-090's.
class VA39071_EXPORT Va39071IcsPanel : public Va39090IcsPanel
{
    Q_OBJECT

public:
    explicit Va39071IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39071IcsPanel() override;
};
