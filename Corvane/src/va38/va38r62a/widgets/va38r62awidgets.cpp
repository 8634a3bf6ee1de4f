/*
 * Creates the row-bound controls for one model, all in the constructor, so they can be fetched by
 * row as soon as it returns. Rows outside the ranges made here get no control.
 */
#include "va38r62awidgets.h"

#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "rt.h"
#include "va38r62amodel.h"

#include <QLabel>

Va38R62AWidgets::Va38R62AWidgets(CvnModel *model, QObject *parent) : CvnProductWidgets(model, parent)
{
    createWidget(TextEditWidget, Va38R62AModel::CommentsRow, QStringLiteral("commentsTextEdit"), nullptr);
    // Any mixer input takes a transceiver or a receiver.
    const Rt::RtTypes mixerRadios = Rt::RtTypes(Rt::Transceiver) | Rt::Receiver;
    for (int row = Va38R62AModel::FirstMixer1RadioRow; row <= Va38R62AModel::LastRadioRow; ++row) {
        // The name counts from the first radio row, so that row is Rt0. The cast gives null if the
        // control is not a radio selector, and the filter is then skipped.
        auto *box = qobject_cast<CvnRtComboBox *>(
            createWidget(RtComboBoxWidget, row, QStringLiteral("Rt%1").arg(row - Va38R62AModel::FirstMixer1RadioRow), nullptr));
        if (box)
            box->setFilter(mixerRadios);
    }
    for (int row = Va38R62AModel::FirstMixerInputLevelRow; row <= Va38R62AModel::LastMixerInputLevelRow; ++row) {
        auto *slider = qobject_cast<CvnSlider *>(createWidget(SliderWidget, row, QStringLiteral("rxInputLevelSlider"), nullptr));
        if (!slider)
            continue;
        // The second name shows the radio assigned to the input.
        if (auto *name2 = slider->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly))
            name2->setVisible(true);
        // Only the input levels get the default button and the second name; the output sliders
        // below keep their initial settings.
        slider->showDefaultButton = true;
    }
    for (int row = Va38R62AModel::FirstMixer3OutputLevelRow; row <= Va38R62AModel::LastMixer3OutputLevelRow; ++row)
        createWidget(SliderWidget, row, QStringLiteral("rxCompositeOutputSlider"), nullptr);
}

Va38R62AWidgets::~Va38R62AWidgets() = default;

// Passes the change on to the base class unaltered and adds nothing of its own.
void Va38R62AWidgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
}
