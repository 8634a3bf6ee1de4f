/*
 * Creates the controls for the model rows that the remote front panel and the J3 contact box use,
 * on top of those of the base. Panels look these controls up by row, so this object has to be
 * built before them, and a row left out here is simply not found there.
 */
#include "vrx001widgets.h"

#include "vrx001model.h"

namespace {

const int Vrx001MomentarySwitchRow = 123;
const int Vrx001LastRtVolumeKnob = 10;

} // namespace

Vrx001Widgets::Vrx001Widgets(CvnModel *model, QObject *parent)
    : Va39002Widgets(model, parent)
{
    // Stops before row 123, which gets a momentary control below but continues the numbering: with
    // the first switch at row 111, row 122 is toggleSwitch11 and row 123 toggleSwitch12.
    for (int row = Vrx001Model::FirstToggleSwitchRow; row < Vrx001MomentarySwitchRow; ++row) {
        createWidget(ToggleSwitchWidget, row,
                     QStringLiteral("toggleSwitch%1").arg(row - Vrx001Model::FirstToggleSwitchRow), nullptr);
    }
    createWidget(MomentaryToggleSwitchWidget, Vrx001MomentarySwitchRow,
                 QStringLiteral("toggleSwitch%1").arg(Vrx001MomentarySwitchRow - Vrx001Model::FirstToggleSwitchRow),
                 nullptr);
    // The limit is included, which makes eleven knobs, rtvolumeKnob0 to rtvolumeKnob10.
    for (int knob = 0; knob <= Vrx001LastRtVolumeKnob; ++knob) {
        createWidget(KnobWidget, Vrx001Model::FirstRtVolumeKnobRow + knob, QStringLiteral("rtvolumeKnob%1").arg(knob),
                     nullptr);
    }
    for (int row = Vrx001Model::RxVolumeKnobRow; row <= Vrx001Model::IcsVolumeKnobRow; ++row)
        createWidget(KnobWidget, row, QStringLiteral("volumeKnob%1").arg(row - Vrx001Model::RxVolumeKnobRow), nullptr);
    createWidget(RotaryKnobWidget, Vrx001Model::TxRotaryKnobRow, QStringLiteral("txRotaryKnob"), nullptr);
    createWidget(CheckBoxWidget, Vrx001Model::LockButtonLegendsRow, QStringLiteral("lockButtonLegends"), nullptr);
    createWidget(RadioButtonWidget, Vrx001Model::J3Pin13Row, QStringLiteral("j3Pin13Button"), nullptr);
}

Vrx001Widgets::~Vrx001Widgets() = default;
