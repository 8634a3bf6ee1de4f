#pragma once

#include "vch3001frontpanel.h"
#include "vch3070_export.h"

// The VCH3-001's virtual front panel on the taller VCH3-070 face, with a row of eight receive
// volume knobs above it. Used by the VCH3-N70 too.
class VCH3070_EXPORT Vch3070FrontPanel : public Vch3001FrontPanel
{
    Q_OBJECT

public:
    // The knob row lies above the VCH3-001 face, which keeps its places.
    static constexpr int FaceOffsetY = -140;
    static constexpr int KnobFirstX = 110;
    static constexpr int KnobPitch = 96;
    static constexpr int KnobY = -93;
    static constexpr int KnobWidth = 80;

    explicit Vch3070FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vch3070FrontPanel() override;

    void init() override;
    // After the VCH3-001's sections: "Receive Volume Knobs", printed or compared.
    void output(QTextStream &stream, const SectionPanel *other) const override;
    using SectionPanel::output;
    bool cmp(const SectionPanel *other) const override;
};
