/*
 * Makes the VA16-100's row controls, all of them in the constructor, through one createWidget()
 * call per row. Loops between two row constants of the model cover neighbouring rows of one kind,
 * and the level sliders come from a table of such ranges. A few controls are adjusted further once
 * they are made.
 */
#include "va16100widgets.h"

#include "cvnslider.h"
#include "cvnwidget.h"
#include "va16100model.h"

#include <QLabel>

namespace {

// A range of rows that get the same slider under one object name. Both ends are included, so the
// off-delay entry, whose first and last are equal, makes one slider. A row added to the model
// inside a range gets a slider too.
struct Va16100SliderRows
{
    int first;
    int last;
    const char *name;
};

// The level sliders of the diagram, in the order they are made.
const Va16100SliderRows Va16100Sliders[] = {
    {Va16100Model::Input1LevelRow, Va16100Model::Input6LevelRow, "va16100InputLevelSlider"},
    {Va16100Model::Threshold1LevelRow, Va16100Model::Threshold5LevelRow, "va16100ThresholdLevelSlider"},
    {Va16100Model::Output1LevelRow, Va16100Model::Output2LevelRow, "va16100OutputLevelSlider"},
    {Va16100Model::Group1MuteDepthRow, Va16100Model::Group2MuteDepthRow, "va16100GroupMuteDepthSlider"},
    {Va16100Model::DetectorOffDelayRow, Va16100Model::DetectorOffDelayRow, "va16100DetectorOffDelaySlider"},
};

} // namespace

Va16100Widgets::Va16100Widgets(CvnModel *model, QObject *parent)
    : CvnProductWidgets(model, parent)
{
    createWidget(TextEditWidget, Va16100Model::CommentsRow, QStringLiteral("commentsTextEdit"), nullptr);
    for (int row = Va16100Model::Source1Row; row <= Va16100Model::Source6Row; ++row)
        createWidget(AudioSystemsComboBoxWidget, row, QStringLiteral("va16100SourceAudioWidget"), nullptr);
    createWidget(AudioSystemsComboBoxWidget, Va16100Model::AircraftAudioSystemRow,
                 QStringLiteral("va16100AircraftAudioWidget"), nullptr);
    for (const Va16100SliderRows &sliders : Va16100Sliders) {
        for (int row = sliders.first; row <= sliders.last; ++row) {
            // The slider settings below need a CvnSlider. The cast gives null for another class or
            // a null result, and the loop then goes on to the next row.
            if (auto *slider = qobject_cast<CvnSlider *>(
                    createWidget(TwoRowSliderWidget, row, QString::fromLatin1(sliders.name), nullptr))) {
                slider->showDefaultButton = true;
                slider->setControlVisibility(true);
            }
        }
    }
    for (int row : {Va16100Model::Group1PriorityRow, Va16100Model::Group2PriorityRow})
        createWidget(RadioButtonWidget, row, QStringLiteral("va16100GroupPriorityButton"), nullptr);
    createWidget(RadioButtonWidget, Va16100Model::GroupModeRow, QStringLiteral("va16100SplitModeButton"), nullptr);
    for (int row = Va16100Model::Audio1OutputRow; row <= Va16100Model::Audio6OutputRow; ++row) {
        CvnWidget *label = createWidget(LabelWidget, row, QStringLiteral("va16100AudioOutputLabel"), nullptr);
        // The value's text is in a direct child label; searching direct children only keeps a
        // deeper label of the same name from being taken. Without a widget or such a label the
        // alignment is left alone.
        if (auto *value = label ? label->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly)
                                : nullptr)
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int row : {Va16100Model::Direct1InputRow, Va16100Model::Direct2InputRow})
        createWidget(LabelWidget, row, QStringLiteral("va16100AircraftAudioInputLabel"), nullptr);
}

Va16100Widgets::~Va16100Widgets() = default;
