#pragma once

#include "va39001frontpanel.h"
#include "va39090_export.h"

// The VA39-092 on the VA39-090 faceplate: button 8 is the call switch and button 11 has no
// function, so their legends cannot be changed.
class VA39090_EXPORT Va39092FrontPanel : public Va39001FrontPanel
{
    Q_OBJECT

public:
    explicit Va39092FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39092FrontPanel() override;

    void init() override;
};
