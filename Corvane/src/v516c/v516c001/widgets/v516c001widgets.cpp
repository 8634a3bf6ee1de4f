/*
 * Builds the row-bound controls from one static table and then keeps them in step with the model.
 * The constructor walks the table from top to bottom, turns each line into one or more model rows,
 * creates a control for each row and applies the line's settings to it. Later changes pass through
 * two overrides, one from model to control and one from control to model. Both leave the work to
 * the base, except for the two music input rows, whose sliders only show what the model holds.
 */
#include "v516c001widgets.h"

#include "cvnbuttonlegend.h"
#include "cvnmodel.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "rt.h"
#include "v516c001model.h"

#include <QLabel>

namespace
{

// Where a line of the control table takes its rows from: the line's own row, or one of the
// model's row groups.
enum V516ControlRows { V516OneRow, V516RtRows, V516RxLevelRows, V516TxLevelRows, V516LegendRows };

// What a line sets on its controls after creating them.
enum V516ControlSetting {
    // Bit flags, so that one line can ask for several settings: V516ShowName2 | V516DefaultButton
    // is 0x01 | 0x02 = 0x03, and the constructor tests each bit on its own.
    V516SetNothing = 0x00,
    V516ShowName2 = 0x01,
    V516DefaultButton = 0x02,
    V516PercentRange = 0x04,
    V516Numbered = 0x08,
    V516LegendItems = 0x10,
};

// A one-row line gives at most one control; a group line gives as many as the model lists rows for
// it, possibly none.
struct V516ControlLine {
    V516ControlRows rows;
    // The row of a one-row line; the radio types of a group line.
    int value;
    CvnProductWidgets::Widgets kind;
    // Need not be unique: the lines for rows 69 and 70 share one name. With V516Numbered it has to
    // contain %1, the place the number goes.
    const char *name;
    int settings;
};

// All radio kinds: the receive input levels of every radio.
const int V516AllRadioTypes = 0x1F;
// The music input sliders run 0 to 100 over a model value of 0.0 to 1.0.
const int V516MusicInputSliderMaximum = 100;

// In creation order; the RT selectors are numbered across their three groups.
const V516ControlLine v516ControlLines[] = {
    {V516OneRow, 0, CvnProductWidgets::TextEditWidget, "commentsTextEdit", V516SetNothing},
    {V516RtRows, V516C001Model::Transceivers, CvnProductWidgets::RtComboBoxWidget, "Rt%1", V516Numbered},
    {V516RtRows, V516C001Model::Receivers, CvnProductWidgets::RtComboBoxWidget, "Rt%1", V516Numbered},
    {V516RtRows, V516C001Model::Recorder, CvnProductWidgets::RtComboBoxWidget, "Rt%1", V516Numbered},
    {V516RxLevelRows, V516AllRadioTypes, CvnProductWidgets::SliderWidget, "rxInputLevelSlider", V516ShowName2 | V516DefaultButton},
    {V516OneRow, 66, CvnProductWidgets::SliderWidget, "rxAudioDetectorSlider", V516SetNothing},
    {V516OneRow, 67, CvnProductWidgets::SliderWidget, "rxCompositeOutputSlider", V516SetNothing},
    {V516TxLevelRows, V516C001Model::Transceivers, CvnProductWidgets::SliderWidget, "txOutputLevelSlider", V516ShowName2 | V516DefaultButton},
    {V516OneRow, 69, CvnProductWidgets::CheckBoxWidget, "duplexCheckBox", V516SetNothing},
    {V516OneRow, 70, CvnProductWidgets::CheckBoxWidget, "duplexCheckBox", V516SetNothing},
    {V516OneRow, 71, CvnProductWidgets::SliderWidget, "sideToneSlider", V516SetNothing},
    {V516OneRow, 72, CvnProductWidgets::SliderWidget, "sideToneSlider", V516SetNothing},
    {V516OneRow, 73, CvnProductWidgets::CheckBoxWidget, "sidetoneEnabledCheckBox", V516SetNothing},
    {V516OneRow, 74, CvnProductWidgets::CheckBoxWidget, "muteAudioRxCheckBox", V516SetNothing},
    {V516OneRow, 75, CvnProductWidgets::CheckBoxWidget, "muteAudioIcsCheckBox", V516SetNothing},
    {V516OneRow, 76, CvnProductWidgets::CheckBoxWidget, "muteAudioMusicCheckBox", V516SetNothing},
    {V516OneRow, 77, CvnProductWidgets::SliderWidget, "cvrOutputLevelSlider", V516ShowName2 | V516DefaultButton},
    {V516OneRow, 78, CvnProductWidgets::SliderWidget, "cvrOutputLevelSlider", V516ShowName2},
    {V516OneRow, 79, CvnProductWidgets::SliderWidget, "cvrOutputLevelSlider", V516ShowName2},
    {V516OneRow, 84, CvnProductWidgets::RadioButtonWidget, "icsTypeButton", V516SetNothing},
    {V516OneRow, 85, CvnProductWidgets::RadioButtonWidget, "icsType1LoadsButton", V516SetNothing},
    {V516OneRow, 86, CvnProductWidgets::RadioButtonWidget, "icsType2LoadsButton", V516SetNothing},
    {V516OneRow, 80, CvnProductWidgets::SliderWidget, "musicOutputLevelSlider", V516SetNothing},
    {V516OneRow, 81, CvnProductWidgets::SliderWidget, "musicAttenuationLevelSlider", V516SetNothing},
    {V516OneRow, 82, CvnProductWidgets::SliderWidget, "musicLeftInputLevelSlider", V516PercentRange},
    {V516OneRow, 83, CvnProductWidgets::SliderWidget, "musicRightInputLevelSlider", V516PercentRange},
    {V516OneRow, 87, CvnProductWidgets::SliderWidget, "voxOffDelayTimeSlider", V516SetNothing},
    {V516OneRow, 68, CvnProductWidgets::RadioButtonWidget, "lightingvoltageButton", V516SetNothing},
    {V516OneRow, 88, CvnProductWidgets::RadioButtonWidget, "j3Pin18Button", V516SetNothing},
    {V516OneRow, 89, CvnProductWidgets::RadioButtonWidget, "j3Pin23Button", V516SetNothing},
    {V516LegendRows, 0, CvnProductWidgets::ButtonLegendWidget, "buttonLegend", V516LegendItems},
};

// Both directions ask this one test, so the rows shown as percent are exactly the rows that are
// not written back.
bool v516IsMusicInputRow(int row)
{
    return row == V516C001Model::MusicLeftInputLevelRow || row == V516C001Model::MusicRightInputLevelRow;
}

// A null model means the caller was given another model type. Group lines then yield no rows,
// while a one-row line still yields its own, such as {66}.
QList<int> v516LineRows(const V516ControlLine &line, const V516C001Model *model)
{
    // Has a meaning for the radio group lines only. In a one-row line the value is a row number,
    // and this conversion of it goes unused.
    const V516C001Model::RadioType types(line.value);
    switch (line.rows) {
    case V516OneRow:
        return {line.value};
    case V516RtRows:
        return model ? model->radioRows(types) : QList<int>();
    case V516RxLevelRows:
        return model ? model->radioRxLevelRows(types) : QList<int>();
    case V516TxLevelRows:
        return model ? model->radioTxLevelRows(types) : QList<int>();
    case V516LegendRows:
        return model ? model->buttonLegendRows() : QList<int>();
    }
    // Reached only by a value outside the enum, since each case above returns.
    return {};
}

} // namespace

V516C001Widgets::V516C001Widgets(CvnModel *model, QObject *parent) : CvnProductWidgets(model, parent)
{
    const auto *v516Model = qobject_cast<const V516C001Model *>(model);
    // Declared outside both loops so that it counts on across the RT lines: if the first line ends
    // at Rt4, the next starts at Rt5. A row whose control is not created still uses up its number.
    int selectorNumber = 1;
    for (const V516ControlLine &line : v516ControlLines) {
        for (const int row : v516LineRows(line, v516Model)) {
            QString name = QString::fromLatin1(line.name);
            if (line.settings & V516Numbered)
                name = name.arg(selectorNumber++);
            CvnWidget *control = createWidget(line.kind, row, name, nullptr);
            if (!control)
                continue;
            // The types that picked the rows also become the filter, so a selector made for the
            // Receivers rows is filtered by Receivers. The cast gives null for other kinds of
            // control.
            if (auto *box = qobject_cast<CvnRtComboBox *>(control))
                box->setFilter(Rt::RtTypes(line.value));
            if (line.settings & V516ShowName2) {
                // Only direct children are searched, so a label of the same name deeper inside the
                // control stays untouched.
                if (auto *name2 = control->findChild<QLabel *>(QStringLiteral("name2label"),
                                                               Qt::FindDirectChildrenOnly))
                    name2->setVisible(true);
            }
            auto *slider = qobject_cast<CvnSlider *>(control);
            if (slider && (line.settings & V516DefaultButton))
                slider->showDefaultButton = true;
            // Straight on the inner slider: the range createWidget gave it is replaced.
            if (slider && (line.settings & V516PercentRange))
                slider->slider->setMaximum(V516MusicInputSliderMaximum);
            auto *legend = qobject_cast<CvnButtonLegend *>(control);
            // The items are read from the model here, once per legend. The model needs no null
            // check, because legend rows exist only if the cast at the top succeeded.
            if (legend && (line.settings & V516LegendItems))
                legend->setItems(model->data(model->index(row, CvnModel::CurrentValueColumn),
                                             CvnModel::LookupValuesRole)
                                     .toStringList());
        }
    }
}

V516C001Widgets::~V516C001Widgets() = default;

void V516C001Widgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // An invalid index has no model, and the loop below calls through topLeft.model().
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    // Only a range that starts and ends in the value column is split by row; any other goes to the
    // base in one piece.
    if (topLeft.column() != CvnModel::CurrentValueColumn || bottomRight.column() != CvnModel::CurrentValueColumn) {
        CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
        return;
    }
    // The music input levels have no place in their one-entry level list: the base would find
    // none and leave the slider where it was.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // Each row is passed on as a range of one cell. With the music input sliders on rows 82
        // and 83, a change of rows 81 to 84 reaches the base for 81 and 84 only.
        const QModelIndex index = topLeft.model()->index(row, CvnModel::CurrentValueColumn);
        if (v516IsMusicInputRow(row))
            showFractionOnSlider(row);
        else
            CvnProductWidgets::onModelDataChanged(index, index);
    }
}

void V516C001Widgets::onWidgetValueChanged(const int &row)
{
    // A percent position is no level of the row's list: writing it back would store a wrong value.
    if (v516IsMusicInputRow(row))
        return;
    CvnProductWidgets::onWidgetValueChanged(row);
}
