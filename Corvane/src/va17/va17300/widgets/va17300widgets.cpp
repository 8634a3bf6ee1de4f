/*
 * Creates the controls for the sensor, analog trigger, priority and threshold rows, and keeps each
 * message's level slider in step with its sensor. The constructor fills the choice boxes once from
 * the model's lookup values. Afterwards a change to a sensor type row makes the slot read the
 * limits of that message's level row again, put them on the slider and then pass the level row
 * through the base handler once more.
 */
#include "va17300widgets.h"

#include "cvncombobox.h"
#include "cvnslider.h"
#include "va17300model.h"

#include <QLabel>

namespace {

// Looks among the control's direct children only, so a label nested deeper keeps its state. A null
// control is accepted, which lets callers pass in the result of createWidget unchecked.
void va17300HideLabel(CvnWidget *control, const char *name)
{
    if (!control)
        return;
    if (auto *label = control->findChild<QLabel *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        label->setVisible(false);
}

} // namespace

Va17300Widgets::Va17300Widgets(CvnModel *model, QObject *parent) : Va17001Widgets(model, parent)
{
    // The choices say what they are: no value beside them.
    const auto addChoices = [this](int first, int last, const QString &name) {
        for (const int row : CvnModel::rowRange(first, last)) {
            auto *box = qobject_cast<CvnComboBox *>(createWidget(ComboBoxWidget, row, name, nullptr));
            if (!box)
                continue;
            // The member has to be named through this: a plain model would mean the constructor's
            // parameter, which the lambda does not capture.
            if (this->model)
                box->addItems(this->model->data(this->model->index(row, CvnModel::CurrentValueColumn),
                                                CvnModel::LookupValuesRole)
                                  .toStringList());
            va17300HideLabel(box, "valuelabel");
        }
    };
    addChoices(Va17300Model::FirstSensorTypeRow, Va17300Model::LastSensorTypeRow,
               QStringLiteral("messageSensorTypeComboBox"));
    addChoices(Va17300Model::FirstAnalogTriggerRow, Va17300Model::LastAnalogTriggerRow,
               QStringLiteral("messageAnalogTriggerComboBox"));
    for (const int row : CvnModel::rowRange(Va17300Model::FirstTriggerPriorityRow, Va17300Model::LastTriggerPriorityRow))
        createWidget(LabelWidget, row, QStringLiteral("messageDiscreteTriggerLabel"), nullptr);
    // The sliders stand beside the rows that name them.
    const auto addSliders = [this](int first, int last, const QString &name) {
        for (const int row : CvnModel::rowRange(first, last))
            va17300HideLabel(createWidget(SliderWidget, row, name, nullptr), "namelabel");
    };
    addSliders(Va17300Model::FirstAnalogTriggerValueRow, Va17300Model::LastAnalogTriggerValueRow,
               QStringLiteral("messageAnalogTriggerSlider"));
    addSliders(Va17300Model::FirstDiscreteValueRow, Va17300Model::LastDiscreteValueRow,
               QStringLiteral("messageDiscreteTriggerSlider"));
}

void Va17300Widgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // The base handler runs first, over the whole range and with the old slider limits, which is
    // why a level row may need the second pass at the end of the loop.
    CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
    const auto *va17Model = qobject_cast<const Va17300Model *>(model);
    // Both corners must lie in the current value column, so a change that spans further columns
    // leaves the slider limits as they are.
    if (!va17Model || !topLeft.isValid() || !bottomRight.isValid()
        || topLeft.column() != CvnModel::CurrentValueColumn || bottomRight.column() != CvnModel::CurrentValueColumn
        || topLeft.row() > bottomRight.row())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (!CvnModel::rowInRange(row, Va17300Model::FirstSensorTypeRow, Va17300Model::LastSensorTypeRow))
            continue;
        // The message number serves as an offset from the first level row, unlike the connector
        // panel's message numbers, which start at 1.
        const int valueRow = Va17300Model::FirstAnalogTriggerValueRow + va17Model->messageNumberFromRow(row);
        auto *slider = qobject_cast<CvnSlider *>(widget(valueRow));
        if (!slider)
            continue;
        // The limits and their labels all come from this cell under different roles. Where the
        // slider runs over a table its position is an index from 0, so 40 entries give a maximum
        // of 39.
        const QModelIndex value = model->index(valueRow, CvnModel::CurrentValueColumn);
        // A thermocouple's slider runs over its table's entries, a tachometer's from its least
        // level.
        if (va17Model->triggerType(row) == Va17300Model::ThirdSensor && row != Va17300Model::LastSensorTypeRow)
            slider->setMaximum(model->data(value, CvnModel::LookupValuesRole).toStringList().size() - 1);
        else
            slider->setMaximum(model->data(value, CvnModel::MaximumValueRole).toInt());
        // Other sensors start at 0, whatever minimum the model reports for the row.
        slider->setMinimum(va17Model->triggerType(row) == Va17300Model::TachometerSensor
                               ? model->data(value, CvnModel::MinimumValueRole).toInt()
                               : 0);
        slider->setMinimumValueLabelText(model->data(value, CvnModel::MinimumValueDisplayRole).toString());
        slider->setMaximumValueLabelText(model->data(value, CvnModel::MaximumValueDisplayRole).toString());
        // The slider took the level before its range was the sensor's, which may have cut it.
        CvnProductWidgets::onModelDataChanged(value, value);
    }
}
