/*
 * Lets the VA39-001 base class create its controls first, then adds the VA39-R03's: button groups
 * for the two modes and for each pin label row, and a slider for the ICS-to-microphone level.
 */
#include "va39r03widgets.h"

#include "va39r03model.h"

Va39r03Widgets::Va39r03Widgets(CvnModel *model, QObject *parent)
    : Va39001Widgets(model, parent)
{
    createWidget(RadioButtonWidget, Va39R03Model::ModeOfOperationRow, QStringLiteral("modeofoperationButton"),
                 nullptr);
    createWidget(RadioButtonWidget, Va39R03Model::IcsTieLineModeRow, QStringLiteral("icstielinemodeButton"),
                 nullptr);
    createWidget(SliderWidget, Va39R03Model::IcsOutToMicRow, QStringLiteral("icsOutToMicSlider"), nullptr);
    for (int row = Va39R03Model::FirstPinLabelRow; row <= Va39R03Model::LastPinLabelRow; ++row)
        createWidget(RadioButtonWidget, row, QStringLiteral("Va39r03ROButton"), nullptr);
}

Va39r03Widgets::~Va39r03Widgets() = default;
