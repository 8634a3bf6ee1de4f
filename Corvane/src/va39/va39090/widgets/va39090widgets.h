#pragma once

#include "va39001widgets.h"
#include "va39090_export.h"

// The VA39-001 controls and the level sliders of the ICS rows: output and both inputs, and the
// type-1 loads level when the program runs in R&D mode ("-rd").
class VA39090_EXPORT Va39090Widgets : public Va39001Widgets
{
    Q_OBJECT

public:
    explicit Va39090Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va39090Widgets() override;

    // The options ask for the engineering settings; read only while controls and panels are built.
    static bool researchMode();
};
