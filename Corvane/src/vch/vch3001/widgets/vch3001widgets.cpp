/*
 * Makes one control for each of a run of model rows, and all of the work happens in the
 * constructor. Controls get no parent widget, and indexed names count from 0 within their group,
 * so the first volume knob is volumeKnob0 whatever its row number. The legends also get their list
 * of choices here, read once from the model.
 */
#include "vch3001widgets.h"

#include "cvnbuttonlegend.h"
#include "vch3001model.h"

Vch3001Widgets::Vch3001Widgets(CvnModel *model, QObject *parent)
    : CvnProductWidgets(model, parent)
{
    createWidget(TextEditWidget, Vch3001Model::CommentsRow, QStringLiteral("commentsTextEdit"), nullptr);
    for (int row = Vch3001Model::FirstLegendRow; row <= Vch3001Model::LastLegendRow; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(createWidget(
            ButtonLegendWidget, row, QStringLiteral("buttonLegend%1").arg(row - Vch3001Model::FirstLegendRow), nullptr));
        // Without a model there is nothing to ask, and the cast yields null for a widget of
        // another class; the legend's items are then left alone.
        if (legend && model)
            legend->setItems(
                model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole).toStringList());
    }
    for (int row = Vch3001Model::FirstComToggleRow; row <= Vch3001Model::XmitToggleRow; ++row)
        createWidget(ToggleSwitchWidget, row,
                     QStringLiteral("toggleSwitch%1").arg(row - Vch3001Model::FirstComToggleRow), nullptr);
    for (int row = Vch3001Model::RxVolumeKnobRow; row <= Vch3001Model::VoxVolumeKnobRow; ++row)
        createWidget(KnobWidget, row, QStringLiteral("volumeKnob%1").arg(row - Vch3001Model::RxVolumeKnobRow), nullptr);
    createWidget(RotaryKnobWidget, Vch3001Model::TxRotaryKnobRow, QStringLiteral("txRotaryKnob"), nullptr);
    createWidget(CheckBoxWidget, Vch3001Model::LockButtonLegendsRow, QStringLiteral("lockButtonLegends"), nullptr);
    createWidget(FileChooserWidget, Vch3001Model::ConfigurationFileRow, QStringLiteral("configurationFileChooser"),
                 nullptr);
}

Vch3001Widgets::~Vch3001Widgets() = default;
