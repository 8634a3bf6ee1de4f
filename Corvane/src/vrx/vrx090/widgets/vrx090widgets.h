#pragma once

#include "vrx001widgets.h"
#include "vrx090_export.h"

// The VRX-001 controls and the level sliders of the ICS rows: output and both inputs, and the
// type-1 loads level when the program runs in R&D mode ("-rd").
class VRX090_EXPORT Vrx090Widgets : public Vrx001Widgets
{
    Q_OBJECT

public:
    explicit Vrx090Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Vrx090Widgets() override;

    // The options ask for the engineering settings; read while controls and panels are built.
    static bool researchMode();
};
