/*
 * Creates the controls for the VA15-805 model rows and keeps the two level sliders in step with
 * the tables behind them. The constructor makes one control per row, and the panel later fetches
 * them by that row. When the headset or intercom row changes, onModelDataChanged() asks
 * rangeSlider() to reread the matching level row's limits from the model.
 */
#include "va15805widgets.h"

#include "cvncsvmodelcombobox.h"
#include "cvnheadsetcombobox.h"
#include "cvnmodel.h"
#include "cvnslider.h"
#include "cvnwidget.h"
#include "va15805model.h"

#include <QLabel>

namespace {

// The intercom's facts, right-aligned beside the diagram's right edge.
const int va15805RightAlignedRows[] = {Va15805Model::IntercomPhonesOutputRow, Va15805Model::IntercomMicInputRow,
                                       Va15805Model::IntercomMicImpedanceRow};

} // namespace

Va15805Widgets::Va15805Widgets(CvnModel *model, QObject *parent)
    : CvnProductWidgets(model, parent)
{
    createWidget(TextEditWidget, Va15805Model::CommentsRow, QStringLiteral("commentsTextEdit"), nullptr);
    createWidget(HeadSetComboBoxWidget, Va15805Model::HeadsetRow, QStringLiteral("Va15805HeadsetSelectComboBox"), nullptr);
    createWidget(LowImpedanceIntercomsComboBoxWidget, Va15805Model::IntercomRow,
                 QStringLiteral("Va15805IntercomSelectComboBox"), nullptr);
    createSliderWithDefault(Va15805Model::PhonesLevelPlusRow, QStringLiteral("va15001rxAttenuateLevelSlider"));
    createSliderWithDefault(Va15805Model::MicLevelPlusRow, QStringLiteral("va15001micLevelSlider"));
    createWidget(RadioButtonWidget, Va15805Model::MicBiasRow, QStringLiteral("va15001micBiasButton"), nullptr);
    createWidget(LabelWidget, Va15805Model::HeadsetMicOutputRow,
                 QStringLiteral("va15001aircraftAudioSystemMicOutputWidget"), nullptr);
    createWidget(LabelWidget, Va15805Model::HeadsetPhonesInputRow,
                 QStringLiteral("va15001aircraftAudioSystemReceiveInputLevelWidget"), nullptr);
    createWidget(LabelWidget, Va15805Model::IntercomPhonesOutputRow, QStringLiteral("va15001radioReceiveOutputWidget"),
                 nullptr);
    createWidget(LabelWidget, Va15805Model::IntercomMicInputRow, QStringLiteral("va15001radioMicInputWidget"), nullptr);
    createWidget(LabelWidget, Va15805Model::IntercomMicImpedanceRow,
                 QStringLiteral("va15001radioMicOutputImpedanceWidget"), nullptr);
    // Runs after the controls exist, since widget() finds them by row. The label is looked up by
    // its object name, and a row without such a label keeps its alignment.
    for (int row : va15805RightAlignedRows) {
        CvnWidget *control = widget(row);
        if (auto *value = control ? control->findChild<QLabel *>(QStringLiteral("valuelabel")) : nullptr)
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

Va15805Widgets::~Va15805Widgets() = default;

void Va15805Widgets::createSliderWithDefault(int row, const QString &name)
{
    // The cast yields null if the created control is not a CvnSlider, and the default button is
    // then left out.
    if (auto *slider = qobject_cast<CvnSlider *>(createWidget(TwoRowSliderWidget, row, name, nullptr))) {
        slider->showDefaultButton = true;
        slider->setControlVisibility(true);
    }
}

// Takes everything from the level row's current value cell: the end labels from its minimum and
// maximum display roles, the range from its lookup list. It changes the slider's limits and does
// not set its position itself.
void Va15805Widgets::rangeSlider(int levelRow)
{
    auto *slider = qobject_cast<CvnSlider *>(widget(levelRow));
    if (!slider || !model)
        return;
    const QModelIndex level = model->index(levelRow, CvnModel::CurrentValueColumn);
    slider->setMinimumValueLabelText(model->data(level, CvnModel::MinimumValueDisplayRole).toString());
    slider->setMaximumValueLabelText(model->data(level, CvnModel::MaximumValueDisplayRole).toString());
    // A slider position is an index into the level table, counted from 0, so a table of 16 levels
    // gives a maximum of 15.
    slider->setMaximum(model->data(level, CvnModel::LookupValuesRole).toStringList().size() - 1);
}

// The base class handles the change first; the sliders are ranged afterwards. Only a change lying
// wholly in the current value column goes on, so updates to other columns leave the ranges alone.
void Va15805Widgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.column() != CvnModel::CurrentValueColumn
        || bottomRight.column() != CvnModel::CurrentValueColumn)
        return;
    // One signal can cover several rows, so each is checked: a range that includes both selectors
    // re-ranges both sliders. The headset decides the phones level and the intercom the mic level.
    // The casts make sure that the selector exists and is of the expected kind.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // Another headset or intercom may have chosen another level table.
        if (row == Va15805Model::HeadsetRow && qobject_cast<CvnHeadSetComboBox *>(widget(Va15805Model::HeadsetRow)))
            rangeSlider(Va15805Model::PhonesLevelPlusRow);
        else if (row == Va15805Model::IntercomRow
                 && qobject_cast<CvnCsvModelComboBox *>(widget(Va15805Model::IntercomRow)))
            rangeSlider(Va15805Model::MicLevelPlusRow);
    }
}
