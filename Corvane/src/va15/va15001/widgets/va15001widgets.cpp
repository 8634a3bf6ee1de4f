/*
 * Creates the controls for the VA15-001's rows and keeps the microphone level slider in step with
 * the mic impedance. The constructor makes the controls by row, so that others can find them
 * through widget(row). When a change takes in the impedance row, onModelDataChanged() reads the
 * level row's limits and lookup values afresh from the model and passes them to the slider. The
 * level's range thus comes from the model and is not held here.
 */
#include "va15001widgets.h"

#include "cvnmodel.h"
#include "cvnslider.h"
#include "va15001model.h"

#include <QLabel>

Va15001Widgets::Va15001Widgets(CvnModel *model, QObject *parent)
    : CvnProductWidgets(model, parent)
{
    createWidget(TextEditWidget, Va15001Model::CommentsRow, QStringLiteral("commentsTextEdit"), nullptr);
    createSliderWithDefault(Va15001Model::MicAttenuatePlusRow, QStringLiteral("va15001micLevelSlider"));
    createSliderWithDefault(Va15001Model::SidetonePlusRow, QStringLiteral("va15001sideToneLevelSlider"));
    createSliderWithDefault(Va15001Model::RxAttenuatePlusRow, QStringLiteral("va15001rxAttenuateLevelSlider"));
    createWidget(RadioButtonWidget, Va15001Model::MicBiasRow, QStringLiteral("va15001micBiasButton"), nullptr);
    createWidget(RadioButtonWidget, Va15001Model::MicImpedanceRow, QStringLiteral("va15001micImpedanceButton"), nullptr);
    createWidget(RadioButtonWidget, Va15001Model::SidetoneEnabledRow, QStringLiteral("va15001sidetoneEnabledButton"),
                 nullptr);
    createWidget(AudioSystemsComboBoxWidget, Va15001Model::AudioSystemRow, QStringLiteral("va15aircraftAudioSystemWidget"),
                 nullptr);
    createWidget(LabelWidget, Va15001Model::AudioMicOutputRow, QStringLiteral("va15001aircraftAudioSystemMicOutputWidget"),
                 nullptr);
    createWidget(LabelWidget, Va15001Model::AudioMicBiasRequiredRow,
                 QStringLiteral("va15001aircraftAudioSystemMicBiasRequiredWidget"), nullptr);
    createWidget(LabelWidget, Va15001Model::AudioRxInputRow,
                 QStringLiteral("va15001aircraftAudioSystemReceiveInputLevelWidget"), nullptr);
    createWidget(NonAircraftRadiosComboBoxWidget, Va15001Model::RadioRow, QStringLiteral("va15nonaircraftRadioWidget"),
                 nullptr);
    createRadioLabel(Va15001Model::RadioRxOutputRow, QStringLiteral("va15001radioReceiveOutputWidget"));
    createRadioLabel(Va15001Model::RadioMicInputRow, QStringLiteral("va15001radioMicInputWidget"));
    createRadioLabel(Va15001Model::RadioMicImpedanceRow, QStringLiteral("va15001radioMicOutputImpedanceWidget"));
    createRadioLabel(Va15001Model::RadioSidetoneRequiredRow, QStringLiteral("va15001radioSidetoneRequiredWidget"));
}

Va15001Widgets::~Va15001Widgets() = default;

// Makes a two-row slider with its default button turned on. If the widget created is not a
// CvnSlider, the cast gives null and these settings are left out.
void Va15001Widgets::createSliderWithDefault(int row, const QString &name)
{
    if (auto *slider = qobject_cast<CvnSlider *>(createWidget(TwoRowSliderWidget, row, name, nullptr))) {
        slider->showDefaultButton = true;
        slider->setControlVisibility(true);
    }
}

// Makes a label with its value set to the right. Only a direct child named "valuelabel" is taken,
// so a label of that name deeper inside is left alone; without one the alignment stays as it was.
void Va15001Widgets::createRadioLabel(int row, const QString &name)
{
    CvnWidget *label = createWidget(LabelWidget, row, name, nullptr);
    if (auto *value = label ? label->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly) : nullptr)
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void Va15001Widgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // The base class handles every change first; the returns below skip only the extra work for
    // the slider.
    CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
    // Both corners have to lie in the current value column. A change that spans further columns
    // leaves the slider as it is.
    if (!model || !topLeft.isValid() || !bottomRight.isValid() || topLeft.column() != CvnModel::CurrentValueColumn
        || bottomRight.column() != CvnModel::CurrentValueColumn)
        return;
    // Leaves when the impedance row is outside the changed range. That row is 3, so a change of
    // rows 0 to 19 goes on and one of row 4 alone stops here.
    if (Va15001Model::MicImpedanceRow < topLeft.row() || Va15001Model::MicImpedanceRow > bottomRight.row())
        return;
    auto *slider = qobject_cast<CvnSlider *>(widget(Va15001Model::MicAttenuatePlusRow));
    if (!slider)
        return;
    const QModelIndex level = model->index(Va15001Model::MicAttenuatePlusRow, CvnModel::CurrentValueColumn);
    slider->setMinimumValueLabelText(model->data(level, CvnModel::MinimumValueDisplayRole).toString());
    slider->setMaximumValueLabelText(model->data(level, CvnModel::MaximumValueDisplayRole).toString());
    // The slider counts places in the lookup list from 0, so a list of 20 levels gives a maximum
    // of 19.
    slider->setMaximum(model->data(level, CvnModel::LookupValuesRole).toStringList().size() - 1);
}
