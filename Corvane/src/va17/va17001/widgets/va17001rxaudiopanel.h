#pragma once

#include "sectionpanel.h"
#include "va17001_export.h"

// The RX input to phones levels: the four boxes of the product's widgets object, which must be
// a Va17001Widgets.
class VA17001_EXPORT Va17001RxAudioPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Va17001RxAudioPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};
