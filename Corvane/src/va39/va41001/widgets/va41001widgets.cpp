/*
 * Builds the VA41-001's widget set on top of the VA39-002's: each model row of the virtual front
 * panel gets one widget of the fitting type, all of it in the constructor. The row constants come
 * from the model, so rows and widgets change together.
 */
#include "va41001widgets.h"

#include "va41001model.h"

namespace {
// The two-position and three-position switches; the last one springs back.
const int Va41001LastLatchingSwitchRow = 115;
}

Va41001Widgets::Va41001Widgets(CvnModel *model, QObject *parent)
    : Va39002Widgets(model, parent)
{
    // Object names count from zero within each group, not from the row: the first switch row gives
    // "toggleSwitch0" and the next "toggleSwitch1".
    for (int row = Va41001Model::FirstToggleSwitchRow; row <= Va41001LastLatchingSwitchRow; ++row)
        createWidget(ToggleSwitchWidget, row,
                     QStringLiteral("toggleSwitch%1").arg(row - Va41001Model::FirstToggleSwitchRow), nullptr);
    createWidget(MomentaryToggleSwitchWidget, Va41001Model::LastToggleSwitchRow,
                 QStringLiteral("toggleSwitch%1").arg(Va41001Model::LastToggleSwitchRow - Va41001Model::FirstToggleSwitchRow),
                 nullptr);
    for (int row = Va41001Model::RxVolumeKnobRow; row <= Va41001Model::IcsVolumeKnobRow; ++row)
        createWidget(KnobWidget, row, QStringLiteral("volumeKnob%1").arg(row - Va41001Model::RxVolumeKnobRow), nullptr);
    createWidget(RotaryKnobWidget, Va41001Model::TxRotaryKnobRow, QStringLiteral("txRotaryKnob"), nullptr);
    createWidget(CheckBoxWidget, Va41001Model::LockButtonLegendsRow, QStringLiteral("lockButtonLegends"), nullptr);
}

Va41001Widgets::~Va41001Widgets() = default;
