/*
 * Creates the controls for the comment, the headset and the two plus-leg levels, and keeps the
 * phones controls in step with the assigned headset. When the headset's value changes,
 * onModelDataChanged() rewrites the rating label and gives the phones slider the ends and length
 * of the table now in use. The label starts without a parent and belongs to this object until a
 * panel places it.
 */
#include "va19001widgets.h"

#include "cvnheadsetcombobox.h"
#include "cvnmodel.h"
#include "cvnslider.h"
#include "va19001model.h"

#include <QLabel>

Va19001Widgets::Va19001Widgets(CvnModel *model, QObject *parent)
    : CvnProductWidgets(model, parent)
{
    createWidget(TextEditWidget, Va19001Model::CommentsRow, QStringLiteral("commentsTextEdit"), nullptr);
    createWidget(HeadSetComboBoxWidget, Va19001Model::EquipmentRow, QStringLiteral("Headset"), nullptr);
    createWidget(SliderWidget, Va19001Model::MicLevelRow, QStringLiteral("micLevelSlider"), nullptr);
    createWidget(SliderWidget, Va19001Model::PhonesLevelRow, QStringLiteral("phonesLevelSlider"), nullptr);
    ratedLevelLabel = new QLabel;
    ratedLevelLabel->setObjectName(QStringLiteral("ratedlevelLabel"));
}

Va19001Widgets::~Va19001Widgets()
{
    // Left over when no panel took it.
    if (ratedLevelLabel && !ratedLevelLabel->parent())
        delete ratedLevelLabel;
}

void Va19001Widgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
    // Only changes within the value column matter here. The model's signal for the level rows'
    // names is in another column and stops at this test.
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.column() != CvnModel::CurrentValueColumn
        || bottomRight.column() != CvnModel::CurrentValueColumn)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (row != Va19001Model::EquipmentRow)
            continue;
        // Another headset may bring another impedance class, and so another phones table.
        auto *box = qobject_cast<CvnHeadSetComboBox *>(widget(Va19001Model::EquipmentRow));
        if (box && ratedLevelLabel)
            ratedLevelLabel->setText(QStringLiteral("Rated Load Impedance = %1").arg(box->phonesImpedance()));
        if (auto *slider = qobject_cast<CvnSlider *>(widget(Va19001Model::PhonesLevelRow))) {
            // The phones row is asked, not the headset row, because its limits come from the table
            // lookupTable() picks for the new impedance. End labels and maximum are renewed
            // together so that they describe the same table.
            const QModelIndex phones = model->index(Va19001Model::PhonesLevelRow, CvnModel::CurrentValueColumn);
            slider->setMinimumValueLabelText(model->data(phones, CvnModel::MinimumValueDisplayRole).toString());
            slider->setMaximumValueLabelText(model->data(phones, CvnModel::MaximumValueDisplayRole).toString());
            // Positions count table entries from 0, so a table of 20 entries gives a maximum of
            // 19.
            slider->setMaximum(model->data(phones, CvnModel::LookupValuesRole).toStringList().size() - 1);
        }
    }
}
