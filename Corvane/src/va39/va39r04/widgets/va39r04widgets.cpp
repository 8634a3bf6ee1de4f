/*
 * Adds this product's controls to those the base constructor has already made, one for each model
 * row, for the pages to look up by row. The order matters: the inherited ICS type control must
 * exist before it can be destroyed here.
 */
#include "va39r04widgets.h"

#include "va39r04icstielineradiobutton.h"
#include "va39r04model.h"

Va39r04Widgets::Va39r04Widgets(CvnModel *model, QObject *parent) : Va39001Widgets(model, parent)
{
    createWidget(RadioButtonWidget, Va39R04Model::ModeOfOperationRow, QStringLiteral("modeofoperationButton"),
                 nullptr);
    createWidget(RadioButtonWidget, Va39R04Model::VoxControlRow, QStringLiteral("voxControlButton"), nullptr);

    // The ICS mode takes the place of the VA39-001's ICS type: that row follows the mode here.
    destroyWidget(Va39001Model::IcsTypeRow);
    // The ICS page casts this row's control to this class to reach its sections; a plain radio
    // button would leave them out.
    addWidget(new Va39R04IcsTieLineRadioButton(QStringLiteral("icsTypeButton"), Va39R04Model::IcsModeRow));

    // These rows share one object name, so only the row tells the controls apart.
    for (int row : {Va39R04Model::AndreaOutputLevelRow, Va39R04Model::HeadsetOutputLevelRow,
                    Va39R04Model::HeadsetMicOutputRow, Va39R04Model::HeadsetPhonesInputRow,
                    Va39R04Model::HeadsetDirectInputRow})
        createWidget(SliderWidget, row, QStringLiteral("Va39R03IcsOutputLevelSlider"), nullptr);
    createWidget(SliderWidget, Va39R04Model::AndreaInputLevelRow, QStringLiteral("Va39R03IcsInputLevelSlider"),
                 nullptr);

    for (int row = Va39R04Model::FirstPinLabelRow; row <= Va39R04Model::LastPinLabelRow; ++row)
        createWidget(RadioButtonWidget, row, QStringLiteral("Va39r03ROButton"), nullptr);
}

Va39r04Widgets::~Va39r04Widgets() = default;
